/*
 * Answers how an advertisement behaves by laying a placement's partial override over the defaults
 * of its kind. The table is filled by the setters and by Apply, which reads a JSON object; both
 * change what is already there, so for each part the later call wins. For merges afresh on each
 * call, so a new default for a kind also reaches the placements that leave that part unset.
 */
#include "platform/sdk/AdPlacements.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

// `where` is the path below "ads": "rewarded.outcome" is logged as "ads.rewarded.outcome", and an
// empty path means the ads object itself.
void Refuse(const std::string& where, const json::Node& value, const char* expected) {
    Log::Warning("The remote configuration's ads" + (where.empty() ? "" : "." + where) + " is " +
                 json::Summarize(value) + ", not " + expected + "; it is ignored");
}

// Reads "available" and "outcome" of one object into the override; the rest is ignored.
AdPlacementOverride ReadOverride(const std::string& where, const json::Node& node) {
    // Both parts start unset, so a refused or absent value changes nothing once merged:
    // {"available": "no", "outcome": "failed"} alters the outcome alone.
    AdPlacementOverride change;
    if (node.kind != json::Node::Kind::Object) {
        Refuse(where, node, "an object");
        return change;
    }
    for (const auto& [key, value] : node.members) {
        if (key == "available") {
            if (value.kind == json::Node::Kind::Boolean) {
                change.available = value.boolean;
            } else {
                Refuse(where + ".available", value, "true or false");
            }
        } else if (key == "outcome") {
            if (value.kind == json::Node::Kind::String && value.text == "completed") {
                change.outcome = AdOutcome::Completed;
            } else if (value.kind == json::Node::Kind::String && value.text == "failed") {
                change.outcome = AdOutcome::Failed;
            } else {
                Refuse(where + ".outcome", value, "\"completed\" or \"failed\"");
            }
        }
    }
    return change;
}

// An override holding only available = false turns {true, Failed} into {false, Failed}.
AdBehaviour Merge(AdBehaviour behaviour, const AdPlacementOverride& change) {
    if (change.available) behaviour.available = *change.available;
    if (change.outcome) behaviour.outcome = *change.outcome;
    return behaviour;
}

}  // namespace

AdBehaviour AdPlacements::For(AdKind kind, const std::string& placement) const {
    AdBehaviour behaviour = kind == AdKind::Interstitial ? _interstitial : _rewarded;
    auto it = _placements.find(placement);
    return it == _placements.end() ? behaviour : Merge(behaviour, it->second);
}

void AdPlacements::SetDefault(AdKind kind, AdBehaviour behaviour) {
    (kind == AdKind::Interstitial ? _interstitial : _rewarded) = behaviour;
}

void AdPlacements::SetPlacement(const std::string& placement, AdPlacementOverride change) {
    // A new placement starts with an empty override, which For treats the same as no entry.
    AdPlacementOverride& current = _placements[placement];
    if (change.available) current.available = change.available;
    if (change.outcome) current.outcome = change.outcome;
}

void AdPlacements::SetShowFrames(int frames) {
    _showFrames = std::clamp(frames, 1, MaxShowFrames);
}

void AdPlacements::Apply(const json::Node& ads) {
    if (ads.kind != json::Node::Kind::Object) {
        Refuse("", ads, "an object");
        return;
    }
    for (const auto& [key, value] : ads.members) {
        if (key == "frames") {
            // Unlike SetShowFrames, a number out of range is refused, not clamped: 0 leaves the
            // earlier count in place. The range is tested before the cast, so narrowing to int
            // loses nothing.
            if (value.kind == json::Node::Kind::Integer && value.integer >= 1 &&
                value.integer <= MaxShowFrames) {
                _showFrames = static_cast<int>(value.integer);
            } else {
                Refuse(key, value,
                       ("a whole number of frames from 1 to " + std::to_string(MaxShowFrames)).c_str());
            }
        } else if (key == "interstitial") {
            // Merged over the present default, so a part the object leaves out keeps what
            // SetDefault gave it.
            _interstitial = Merge(_interstitial, ReadOverride(key, value));
        } else if (key == "rewarded") {
            _rewarded = Merge(_rewarded, ReadOverride(key, value));
        } else if (key == "placements") {
            if (value.kind != json::Node::Kind::Object) {
                Refuse(key, value, "an object");
                continue;
            }
            for (const auto& [placement, setup] : value.members) {
                // An override is stored by placement name alone, so it applies to whichever kind
                // is asked for under that name.
                SetPlacement(placement, ReadOverride(key + "." + placement, setup));
            }
        }
    }
}

}  // namespace engine
