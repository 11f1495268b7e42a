#pragma once
// What the publisher SDK is started with. The two keys identify the game to the publisher and to
// its attribution service; they are settings (content/settings/sdk.json), never written in code,
// and never logged.
#include <string>

#include "platform/SystemLanguage.h"
#include "platform/json/ValueTraits.h"

namespace engine {

struct ZeloKitConfig {
    std::string appKey;          // 7 lower-case letters
    std::string attributionKey;  // 32 upper-case letters and digits
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    // The language of the SDK's own interface (the rate prompt).
    SystemLanguage languageOverride = SystemLanguage::English;

    // Only the keys come from the settings file; the rest is chosen by the start-up hook.
    static void Describe(json::Members<ZeloKitConfig>& m) {
        m.Field("appKey", &ZeloKitConfig::appKey).Field("attributionKey", &ZeloKitConfig::attributionKey);
    }
};

}  // namespace engine
