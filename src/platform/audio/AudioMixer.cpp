/*
 * Computes mixer values on demand instead of updating them each frame. Each property stores a
 * start value, a target, a start time and a duration, and Evaluate interpolates between them at
 * the current game time. Authoring calls build on one another: parents come before child groups,
 * and properties before the parameters and snapshots that name them. Script writes and snapshot
 * transitions then change the same property records.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

// The parent must already exist and a group cannot be added twice, so the tree has no cycles and
// the walk in GroupLevelDb ends at a root.
void AudioMixer::AddGroup(const std::string& group, const std::string& parent) {
    if (group.empty() || HasGroup(group) || (!parent.empty() && !HasGroup(parent))) {
        Log::Error("Audio mixer " + _name + ": cannot add the group \"" + group + "\" under \"" + parent +
                   "\".");
        return;
    }
    _groups[group] = parent;
    AddProperty(VolumeProperty(group), 0.0f);
}

void AudioMixer::AddProperty(const std::string& property, float initialValue) {
    // Both ends get the same value, so Evaluate gives it at any progress.
    Property& added = _properties[property];
    added.from = initialValue;
    added.to = initialValue;
}

void AudioMixer::ExposeParameter(const std::string& parameter, const std::string& property) {
    if (!_properties.count(property)) {
        Log::Error("Audio mixer " + _name + ": the parameter " + parameter + " names no property " +
                   property);
        return;
    }
    _exposed[parameter] = property;
}

void AudioMixer::AddSnapshot(const std::string& name, std::map<std::string, float> values) {
    for (auto it = values.begin(); it != values.end();) {
        // Unknown properties are dropped one by one; the snapshot is still added with the rest.
        if (_properties.count(it->first)) {
            ++it;
        } else {
            Log::Error("Audio mixer " + _name + ": the snapshot " + name + " sets no property " + it->first);
            it = values.erase(it);
        }
    }
    _snapshots.push_back(std::make_shared<AudioMixerSnapshot>(name, std::move(values)));
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto exposed = _exposed.find(parameter);
    if (exposed == _exposed.end()) return false;
    Property& property = _properties[exposed->second];
    property.from = value;
    property.to = value;
    // A zero duration cancels a running transition, so Evaluate returns the new value at once.
    property.seconds = 0;
    property.setByScript = true;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto exposed = _exposed.find(parameter);
    if (exposed == _exposed.end()) return false;
    value = Evaluate(_properties.at(exposed->second));
    return true;
}

std::shared_ptr<const AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : _snapshots) {
        if (snapshot->name() == name) return snapshot;
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    float now = Time::time();
    seconds = std::max(0.0f, seconds);
    for (const auto& [name, target] : snapshot.values()) {
        auto found = _properties.find(name);
        // A property a script has set keeps its value, while the snapshot's other properties still
        // move.
        if (found == _properties.end() || found->second.setByScript) continue;
        Property& property = found->second;
        // Evaluate must run before the target, start time and duration are overwritten. Halfway
        // through a move from 0 to -20 it gives -10, so a new transition starts there without a
        // jump.
        property.from = Evaluate(property);
        property.to = target;
        property.startTime = now;
        property.seconds = seconds;
    }
    _lastTransition = {snapshot.name(), seconds, now};
}

float AudioMixer::Evaluate(const Property& property) const {
    // Also avoids a division by zero for immediate changes and for properties that never moved.
    if (property.seconds <= 0) return property.to;
    float progress = std::clamp((Time::time() - property.startTime) / property.seconds, 0.0f, 1.0f);
    return property.from + (property.to - property.from) * progress;
}

float AudioMixer::PropertyValue(const std::string& property) const {
    auto found = _properties.find(property);
    if (found == _properties.end()) return std::numeric_limits<float>::quiet_NaN();
    return Evaluate(found->second);
}

float AudioMixer::GroupLevelDb(const std::string& group) const {
    if (!HasGroup(group)) return kSilenceDb;
    float level = 0;
    // Decibels add up along the path to the root: a group at -6 under a parent at -4 gives -10.
    // The floor is applied only to the final sum.
    for (std::string at = group; !at.empty(); at = _groups.at(at)) level += PropertyValue(VolumeProperty(at));
    return std::max(kSilenceDb, level);
}

}  // namespace engine
