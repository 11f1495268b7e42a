#pragma once
// A picture that interface images show, known by its name, with its size in pixels and its pivot.
#include <memory>
#include <string>

#include "platform/Vector.h"

namespace engine {

struct Sprite {
    std::string name;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};

    static std::shared_ptr<const Sprite> Create(std::string name, Vector2 size) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), size});
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
