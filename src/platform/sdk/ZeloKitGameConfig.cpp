/*
 * Holds the remote tuning block and answers questions about it. FromGameBlock starts from the
 * defaults and overwrites the fields whose keys are listed in Describe, so one bad value does not
 * cost the others. The placement list is parsed lazily into a set kept in the object, while the
 * settings override is used up by ApplyGameSettings through a process-wide applier that must be
 * installed beforehand.
 */
#include "platform/sdk/ZeloKitGameConfig.h"

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/json/ValueTraits.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the applier can be installed whatever the
// initialisation order of other globals.
ZeloKitGameConfig::GameSettingsApplier& Applier() {
    static ZeloKitGameConfig::GameSettingsApplier applier;
    return applier;
}

}  // namespace

// FromGameBlock matches incoming keys against these names, so a field left out here cannot be set
// remotely.
void ZeloKitGameConfig::Describe(json::Members<ZeloKitGameConfig>& m) {
    m.Field("BannerEnabled", &ZeloKitGameConfig::BannerEnabled)
        .Field("ThirdHomeItemForAds", &ZeloKitGameConfig::ThirdHomeItemForAds)
        .Field("SkipLevelTimer", &ZeloKitGameConfig::SkipLevelTimer)
        .Field("RateUsLevel", &ZeloKitGameConfig::RateUsLevel)
        .Field("StartInterstitialLevel", &ZeloKitGameConfig::StartInterstitialLevel)
        .Field("GoHomeMode", &ZeloKitGameConfig::GoHomeMode)
        .Field("HomeInterstitialEnabled", &ZeloKitGameConfig::HomeInterstitialEnabled)
        .Field("RewardedVideoEnabledPlacements", &ZeloKitGameConfig::RewardedVideoEnabledPlacements)
        .Field("GameSettingsJson", &ZeloKitGameConfig::GameSettingsJson);
}

bool ZeloKitGameConfig::IsRewardedVideoPlacementEnabled(const std::string& placement) {
    if (!RewardedVideoEnabledPlacements || RewardedVideoEnabledPlacements->empty()) return true;
    // The set is built once per object; changing the list string afterwards does not change the
    // answers.
    if (!_rewardedVideoPlacements) {
        std::unordered_set<std::string> names;
        std::string name;
        // The extra comma ends the last name, so no flush is needed after the loop. "a, b;c"
        // yields a, b and c; the space after the comma meets an empty name and adds nothing.
        for (char c : *RewardedVideoEnabledPlacements + ',') {
            if (c == ',' || c == ';' || c == ' ') {
                if (!name.empty()) names.insert(std::exchange(name, {}));
            } else {
                name += c;
            }
        }
        _rewardedVideoPlacements = std::move(names);
    }
    return _rewardedVideoPlacements->count(placement) != 0;
}

void ZeloKitGameConfig::ApplyGameSettings() {
    if (!GameSettingsJson || GameSettingsJson->empty()) return;
    // Cleared before it is applied, so that nothing can apply the same text twice.
    std::string text = std::move(*GameSettingsJson);
    // Moving the string out leaves the optional engaged, so it has to be reset explicitly to read
    // as absent.
    GameSettingsJson.reset();
    if (!Applier()) {
        Log::Warning("The remote settings override was dropped: nothing applies it");
        return;
    }
    Applier()(text);
}

void ZeloKitGameConfig::SetGameSettingsApplier(GameSettingsApplier applier) {
    Applier() = std::move(applier);
}

ZeloKitGameConfig ZeloKitGameConfig::FromGameBlock(const json::Node& block) {
    ZeloKitGameConfig config;
    if (block.kind != json::Node::Kind::Object) {
        Log::Warning("The remote game block is " + json::Summarize(block) +
                     ", not an object; defaults apply");
        return config;
    }
    const auto& entries = json::DescriptionOf<ZeloKitGameConfig>().Entries();
    std::string taken;
    // Members are taken in block order, so if a key occurs twice the later valid value wins.
    for (const auto& [key, value] : block.members) {
        for (const auto& entry : entries) {
            if (entry.name != key) continue;
            json::Reader reader;
            auto step = reader.Member(key);
            if (entry.read(&config, value, reader)) {
                taken += (taken.empty() ? "" : ", ") + key;
            } else {
                Log::Warning("The remote game block's " + reader.Error() + "; the field keeps its value");
            }
            break;
        }
    }
    Log::Info("The remote game block sets " + (taken.empty() ? std::string("nothing") : taken));
    return config;
}

}  // namespace engine
