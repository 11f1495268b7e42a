#pragma once
// The game's advertisements by placement name: interstitials only from a level on (the remote
// StartInterstitialLevel), and no touch on the interface while one is on screen. A show always
// calls back exactly once, and touch comes back exactly once for every show that switched it off.
#include <functional>
#include <string>

class AdsHelper {
public:
    static bool IsInterstitialAvailable(const std::string& placement, int level);
    // Without an interstitial to show, the callback runs at once and touch is left alone.
    static void ShowInterstitial(const std::string& placement, int level, std::function<void()> callback);
    static bool IsRewardedVideoAvailable(const std::string& placement);
    // callback(true) when the reward is earned; callback(false) at once when nothing can show.
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback);
    static bool IsRewardedVideoAvailableInConfig(const std::string& placement);
    // The game shows no banners.
    static bool IsBannerAllowed(int level);
    static void ShowBanner(int level);
    static void HideBanner();
    // Tells the publisher whether a rewarded video was ready where the player could ask for one.
    static void TrackRewardedVideoState(const std::string& placement);

    // The level session's touch switch (its IsTouchActive), installed by the session when it is
    // created; an empty one while there is none.
    static void SetTouchInputSwitch(std::function<void(bool active)> touchSwitch);
};
