#pragma once
// How the SDK stand-in's advertisements behave: whether one is ready and how it ends, per kind
// with overrides per placement, and how many frames one stays on screen. Set from the remote
// configuration's "ads" object and by tests.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/json/Node.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };
// Completed: watched to the end (a rewarded video earns its reward). Failed: it broke off.
enum class AdOutcome { Completed, Failed };

struct AdBehaviour {
    bool available = true;
    AdOutcome outcome = AdOutcome::Completed;
};

// What a placement changes of its kind's behaviour; unset parts follow the kind.
struct AdPlacementOverride {
    std::optional<bool> available;
    std::optional<AdOutcome> outcome;
};

class AdPlacements {
public:
    static constexpr int DefaultShowFrames = 3;
    static constexpr int MaxShowFrames = 60 * 60 * 10;

    AdBehaviour For(AdKind kind, const std::string& placement) const;
    void SetDefault(AdKind kind, AdBehaviour behaviour);
    // Merges into what the placement already overrides.
    void SetPlacement(const std::string& placement, AdPlacementOverride change);
    int ShowFrames() const { return _showFrames; }
    // Clamped to 1..MaxShowFrames: a shown advertisement always ends on a later frame.
    void SetShowFrames(int frames);

    // Takes what a well-formed "ads" object says; values that do not fit are reported and skipped:
    //   {"frames": 3, "interstitial": {"available": true, "outcome": "completed"},
    //    "rewarded": {...}, "placements": {"ad_rewarded_result_chest": {"outcome": "failed"}}}
    void Apply(const json::Node& ads);

private:
    AdBehaviour _interstitial;
    AdBehaviour _rewarded;
    std::unordered_map<std::string, AdPlacementOverride> _placements;
    int _showFrames = DefaultShowFrames;
};

}  // namespace engine
