#pragma once
// The audio mixer asset: a tree of groups, each with a volume in decibels, further effect properties
// (a low-pass cutoff, say), parameters exposed to scripts by name, and snapshots that move properties to
// their values over a given time. Transitions run on game time. A property written through an exposed
// parameter is the script's from then on: snapshots no longer move it.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A named set of property values that the mixer can move to.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::map<std::string, float> values)
        : _name(std::move(name)), _values(std::move(values)) {}

    const std::string& name() const { return _name; }
    const std::map<std::string, float>& values() const { return _values; }

private:
    std::string _name;
    std::map<std::string, float> _values;
};

class AudioMixer {
public:
    // Silence: no group is quieter than this.
    static constexpr float kSilenceDb = -80.0f;

    struct Transition {
        std::string snapshot;
        float seconds = 0;
        float startTime = 0;
    };

    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Authoring. A group's volume is the property "<group>.Volume", 0 dB to begin with.
    void AddGroup(const std::string& group, const std::string& parent = {});
    void AddProperty(const std::string& property, float initialValue);
    void ExposeParameter(const std::string& parameter, const std::string& property);
    void AddSnapshot(const std::string& name, std::map<std::string, float> values);

    bool HasGroup(const std::string& group) const { return _groups.count(group) != 0; }
    // False (and nothing written) when no parameter has that name.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;

    std::shared_ptr<const AudioMixerSnapshot> FindSnapshot(const std::string& name) const;
    // Moves the snapshot's properties from where they are now to its values, linearly over `seconds`.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    // The most recent transition asked for; empty snapshot name before the first.
    const Transition& LastTransition() const { return _lastTransition; }

    // A property's value at the current game time; NaN for an unknown property.
    float PropertyValue(const std::string& property) const;
    // A group's level after its own volume and its ancestors', never below silence; silence for an
    // unknown group.
    float GroupLevelDb(const std::string& group) const;

private:
    struct Property {
        float from = 0;
        float to = 0;
        float startTime = 0;
        float seconds = 0;
        bool setByScript = false;
    };

    static std::string VolumeProperty(const std::string& group) { return group + ".Volume"; }
    float Evaluate(const Property& property) const;

    std::string _name;
    std::unordered_map<std::string, std::string> _groups;  // group -> parent ("" at the root)
    std::unordered_map<std::string, Property> _properties;
    std::unordered_map<std::string, std::string> _exposed;  // parameter -> property
    std::vector<std::shared_ptr<const AudioMixerSnapshot>> _snapshots;
    Transition _lastTransition;
};

}  // namespace engine
