#pragma once
// Weak handles to engine objects. A Ref reads null as soon as its object is destroyed, so code that
// keeps objects across frames never holds a dangling pointer. Refs into an object tree that is being
// cloned are pointed at the matching objects of the clone.
#include <memory>
#include <type_traits>

#include "platform/Object.h"

namespace engine {

namespace detail {

class RefBase;

// Active while Instantiate copies components: maps originals to their copies.
class CloneRemap {
public:
    virtual ~CloneRemap() = default;
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;
    virtual bool Covers(const Object* original) const = 0;

    static CloneRemap* Active();
    static void SetActive(CloneRemap* remap);
};

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : _life(other._life), _raw(other._raw) { TrackIfCloning(); }
    RefBase& operator=(const RefBase& other) {
        _life = other._life;
        _raw = other._raw;
        TrackIfCloning();
        return *this;
    }
    ~RefBase() {
        if (auto* remap = CloneRemap::Active()) remap->Untrack(this);
    }

    Object* object() const { return _life ? _life->object : nullptr; }
    // Whether the handle was ever pointed at an object, which may since have been destroyed.
    bool WasSet() const { return _life != nullptr; }
    void* raw() const { return object() ? _raw : nullptr; }
    // Points this handle at the same sub-object of `target` (same dynamic type as the original).
    void Retarget(Object* target) {
        Object* original = object();
        if (!original || !target) return;
        auto offset = static_cast<char*>(_raw) - reinterpret_cast<char*>(original);
        _life = target->Life();
        _raw = reinterpret_cast<char*>(target) + offset;
    }

protected:
    RefBase(std::shared_ptr<Life> life, void* raw) : _life(std::move(life)), _raw(raw) {}

private:
    void TrackIfCloning() {
        if (auto* remap = CloneRemap::Active(); remap && remap->Covers(object())) remap->Track(this);
    }

    std::shared_ptr<Life> _life;
    void* _raw = nullptr;
};

}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer)
        : RefBase(LifeOf(pointer), static_cast<void*>(const_cast<std::remove_const_t<T>*>(pointer))) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // The same object seen as another type, null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    static std::shared_ptr<detail::Life> LifeOf(T* pointer) {
        if (!pointer) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(pointer)->Life();
        } else {
            auto* object = dynamic_cast<const Object*>(pointer);
            return object ? object->Life() : nullptr;
        }
    }
};

// True when the handle reads null: never set, or its object is destroyed.
template <class T>
bool IsDestroyed(const Ref<T>& ref) {
    return !ref;
}

}  // namespace engine
