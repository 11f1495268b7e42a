/*
 * Gives each object its own id and shared life record, and empties that record when the object is
 * destroyed.
 */
#include "platform/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++), _life(std::make_shared<detail::Life>()) {
    _life->object = this;
}

Object::Object(const Object& other) : Object() {
    _name = other._name;
}

Object::~Object() {
    _life->object = nullptr;
}

}  // namespace engine
