#pragma once
// A handle to a loaded scene. It stays a plain value: once its scene is unloaded it is simply invalid.
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : _handle(handle) {}

    int handle() const { return _handle; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    int _handle = 0;
};

}  // namespace engine
