#pragma once
// A sound asset: a name the game loads it by and a length. The headless back end has no samples; the
// length is what decides when a source that plays the clip once falls silent.
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : _name(std::move(name)), _length(lengthSeconds) {}

    const std::string& name() const { return _name; }
    float length() const { return _length; }

private:
    std::string _name;
    float _length;
};

// Clips are immutable assets shared by whoever plays them; one registered name is one clip object.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
