/*
 * Maps placement-based ad calls onto SdkStandIn, with AdKind separating interstitials from
 * rewarded videos.
 */
#include "platform/sdk/ZeloKitAdsHelper.h"

#include <utility>

#include "platform/sdk/SdkStandIn.h"

namespace engine {

bool ZeloKitAdsHelper::IsInterstitialAvailable(const std::string& placement) {
    return SdkStandIn::IsAdAvailable(AdKind::Interstitial, placement);
}

bool ZeloKitAdsHelper::IsRewardedVideoAvailable(const std::string& placement) {
    return SdkStandIn::IsAdAvailable(AdKind::Rewarded, placement);
}

void ZeloKitAdsHelper::ShowInterstitial(const std::string& placement, std::function<void()> callback) {
    // ShowAd reports a bool for both kinds; an interstitial has no reward, so the result is
    // dropped. The check lets callers pass an empty function, which would throw if called.
    SdkStandIn::ShowAd(AdKind::Interstitial, placement, [callback = std::move(callback)](bool) {
        if (callback) callback();
    });
}

void ZeloKitAdsHelper::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    SdkStandIn::ShowAd(AdKind::Rewarded, placement, std::move(callback));
}

}  // namespace engine
