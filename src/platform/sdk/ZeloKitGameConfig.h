#pragma once
// The game's block of the remote configuration ("game_settings"): numbers that tune
// advertisements, the rate prompt, the skip button and the way home after a level, and a JSON text
// that replaces sections of the settings asset. Fields missing from the block keep the defaults
// below; the SDK replaces the whole block whenever it loads a newer configuration.
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/json/Members.h"
#include "platform/json/Node.h"

namespace engine {

class ZeloKitGameConfig {
public:
    int BannerEnabled = 0;
    int ThirdHomeItemForAds = 1;
    int SkipLevelTimer = 20;
    int RateUsLevel = 1;
    int StartInterstitialLevel = 2;
    int GoHomeMode = 0;
    int HomeInterstitialEnabled = 1;
    // Rewarded placements that may show, separated by commas, semicolons or spaces; none means all.
    std::optional<std::string> RewardedVideoEnabledPlacements;
    // Replaces sections of the settings asset; cleared once it has been looked at.
    std::optional<std::string> GameSettingsJson;

    bool IsBannerEnabled() const { return BannerEnabled > 0; }
    bool IsThirdHomeItemForAds() const { return ThirdHomeItemForAds > 0; }
    bool IsHomeInterstitialEnabled() const { return HomeInterstitialEnabled > 0; }
    // Case-sensitive membership in the placement list, split once on first use.
    bool IsRewardedVideoPlacementEnabled(const std::string& placement);

    // Hands GameSettingsJson to the settings override (once) and clears it.
    void ApplyGameSettings();

    // What applies the override text to the settings asset. The settings live above the engine,
    // so the game installs this at start-up; without it the text is dropped with a warning.
    using GameSettingsApplier = std::function<void(const std::string& json)>;
    static void SetGameSettingsApplier(GameSettingsApplier applier);

    // The block as the SDK fills it: keys matched to field names exactly (case included); a value
    // that does not fit its field is reported and leaves the default.
    static ZeloKitGameConfig FromGameBlock(const json::Node& block);

    static void Describe(json::Members<ZeloKitGameConfig>& m);

private:
    std::optional<std::unordered_set<std::string>> _rewardedVideoPlacements;
};

}  // namespace engine
