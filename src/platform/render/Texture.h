#pragma once
// A picture's identity and size. Headless there are no pixels; render textures with CPU pixel
// buffers build on this.
#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height)
        : _name(std::move(name)), _width(width), _height(height) {}
    virtual ~Texture() = default;

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::string _name;
    int _width;
    int _height;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
