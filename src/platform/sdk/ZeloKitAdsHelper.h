#pragma once
// The publisher SDK's advertisements by placement name. Readiness checks have no side effects;
// a show calls back exactly once, on the main thread: at once when nothing is ready or another
// advertisement is on screen, otherwise when it has closed.
#include <functional>
#include <string>

namespace engine {

class ZeloKitAdsHelper {
public:
    static bool IsInterstitialAvailable(const std::string& placement);
    static bool IsRewardedVideoAvailable(const std::string& placement);
    static void ShowInterstitial(const std::string& placement, std::function<void()> callback);
    // callback(true) when the reward is earned, callback(false) otherwise.
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback);
};

}  // namespace engine
