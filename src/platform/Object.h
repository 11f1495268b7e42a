#pragma once
// Base of everything the engine owns and the game can hold weakly: a process-unique instance id,
// a name, and a life record that weak handles read.
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and all weak handles to it; `object` reads null once the object is gone.
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: a new id and a new life, the same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return _instanceId; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::shared_ptr<detail::Life>& Life() const { return _life; }

private:
    int _instanceId;
    std::string _name;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
