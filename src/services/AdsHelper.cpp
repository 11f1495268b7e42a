#include "services/AdsHelper.h"

#include <memory>
#include <utility>

#include "platform/Engine.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/sdk/ZeloKitAdsHelper.h"

namespace {

// Shared with the callbacks the SDK holds, which may outlive the engine's services.
struct TouchInput {
    std::function<void(bool)> touchSwitch;
    int advertisementsOnScreen = 0;
};

struct TouchInputService {
    std::shared_ptr<TouchInput> input = std::make_shared<TouchInput>();
};

std::shared_ptr<TouchInput> CurrentTouchInput() {
    return engine::Engine::Current().Service<TouchInputService>().input;
}

// Touch is off from the first advertisement shown until the last one has called back, so a show
// the SDK refuses while another is on screen does not hand touch back early.
class TouchLock {
public:
    TouchLock() : _input(CurrentTouchInput()) {
        if (_input->advertisementsOnScreen++ == 0 && _input->touchSwitch) _input->touchSwitch(false);
    }
    TouchLock(const TouchLock&) = delete;
    TouchLock& operator=(const TouchLock&) = delete;
    // A callback the SDK dropped uncalled (its engine went away) releases quietly.
    ~TouchLock() {
        if (!_released) --_input->advertisementsOnScreen;
    }

    // Returns false when the show was already released: a second callback is not passed on.
    bool Release() {
        if (_released) return false;
        _released = true;
        if (--_input->advertisementsOnScreen == 0 && _input->touchSwitch) _input->touchSwitch(true);
        return true;
    }

private:
    std::shared_ptr<TouchInput> _input;
    bool _released = false;
};

}  // namespace

bool AdsHelper::IsInterstitialAvailable(const std::string& placement, int level) {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    return engine::ZeloKitAdsHelper::IsInterstitialAvailable(placement) && config &&
           level >= config->StartInterstitialLevel;
}

void AdsHelper::ShowInterstitial(const std::string& placement, int level, std::function<void()> callback) {
    if (!IsInterstitialAvailable(placement, level)) {
        if (callback) callback();
        return;
    }
    auto lock = std::make_shared<TouchLock>();
    engine::ZeloKitAdsHelper::ShowInterstitial(placement, [lock, callback = std::move(callback)] {
        if (lock->Release() && callback) callback();
    });
}

bool AdsHelper::IsRewardedVideoAvailable(const std::string& placement) {
    return !placement.empty() && engine::ZeloKitAdsHelper::IsRewardedVideoAvailable(placement);
}

void AdsHelper::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    if (!IsRewardedVideoAvailable(placement)) {
        if (callback) callback(false);
        return;
    }
    auto lock = std::make_shared<TouchLock>();
    engine::ZeloKitAdsHelper::ShowRewardedVideo(placement,
                                                [lock, callback = std::move(callback)](bool result) {
                                                    if (lock->Release() && callback) callback(result);
                                                });
}

bool AdsHelper::IsRewardedVideoAvailableInConfig(const std::string& placement) {
    engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    return config ? config->IsRewardedVideoPlacementEnabled(placement)
                  : engine::ZeloKitGameConfig().IsRewardedVideoPlacementEnabled(placement);
}

bool AdsHelper::IsBannerAllowed(int /*level*/) {
    return false;
}

void AdsHelper::ShowBanner(int /*level*/) {}

void AdsHelper::HideBanner() {
    engine::ZeloKit::hideBanner();
}

void AdsHelper::TrackRewardedVideoState(const std::string& placement) {
    engine::ZeloKit::trackEvent("slot_on_screen", placement,
                                IsRewardedVideoAvailable(placement) ? "available" : "unavailable");
}

void AdsHelper::SetTouchInputSwitch(std::function<void(bool)> touchSwitch) {
    CurrentTouchInput()->touchSwitch = std::move(touchSwitch);
}
