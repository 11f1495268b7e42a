/*
 * Keeps a cached answer to whether a video is ready and draws the button from it. Enabling the
 * button asks at once and starts a poll, which redraws on a change; a tap relies on the cached
 * answer, stops the poll and shows the video. The video's end comes back through a callback that
 * may restart the poll and then tells the owner.
 */
#include "screens/RewardedVideoButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/AdsHelper.h"
#include "ui/UIAlert.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(RewardedVideoButton);

namespace {
constexpr float kPollSeconds = 1.0f;
constexpr float kAlertSeconds = 1.0f;
}  // namespace

void RewardedVideoButton::Describe(engine::json::Members<RewardedVideoButton>& m) {
    m.Inherit<AnimatedButton>()
        .Field("_content", &RewardedVideoButton::_content)
        .Field("_loadingIcon", &RewardedVideoButton::_loadingIcon)
        .Field("_placement", &RewardedVideoButton::_placement);
}

std::vector<std::string> RewardedVideoButton::RequiredReferences() {
    // The placement is left out because it is a plain string, not a scene reference, and can be
    // set later from code.
    return {"_content", "_loadingIcon"};
}

void RewardedVideoButton::SetPlacement(const std::string& value) {
    if (value == _placement) return;
    _placement = value;
    RestartAdsStatusUpdater();
}

void RewardedVideoButton::RestartAdsStatusUpdater() {
    // Asked here directly because a new poll waits a full second before its first question.
    _isAdsAvailable = AdsHelper::IsRewardedVideoAvailable(_placement);
    // With no poll running the view stays as it is; enabling the button asks again and redraws it.
    if (!_adsStatusUpdaterCoroutine.IsRunning()) return;
    StopAdsStatusUpdater();
    UpdateView();
    StartAdsStatusUpdater();
}

void RewardedVideoButton::StartAdsStatusUpdater() {
    if (_adsStatusUpdaterCoroutine.IsRunning()) return;
    _adsStatusUpdaterCoroutine = engine::StartCoroutine(this, AdsStatusUpdater(this));
}

void RewardedVideoButton::StopAdsStatusUpdater() {
    engine::StopCoroutine(_adsStatusUpdaterCoroutine);
    // The empty handle lets the next start pass its IsRunning check.
    _adsStatusUpdaterCoroutine = engine::RoutineHandle();
}

engine::Routine RewardedVideoButton::AdsStatusUpdater(Ref<RewardedVideoButton> self) {
    while (self) {
        co_yield engine::WaitForSecondsRealtime(kPollSeconds);
        // The button may have been destroyed during the wait, so the handle is tested again before
        // anything is read through it.
        if (!self) co_return;
        bool available = AdsHelper::IsRewardedVideoAvailable(self->_placement);
        bool changed = available != self->_isAdsAvailable;
        self->_isAdsAvailable = available;
        // Redrawing on a change alone also keeps the "ready" log line from being written every
        // second.
        if (changed) self->UpdateView();
    }
}

void RewardedVideoButton::UpdateView() {
    if (_isAdsAvailable) engine::Log::Info("Rewarded video ready. Placement = '" + _placement + "'.");
    if (_content) _content->SetActive(_isAdsAvailable);
    if (_loadingIcon) _loadingIcon->SetVisible(!_isAdsAvailable);
}

void RewardedVideoButton::SetAdAvailableForDebug() {
    // A poll left running would overwrite the forced value with the real answer within a second.
    StopAdsStatusUpdater();
    _isAdsAvailable = true;
    UpdateView();
}

void RewardedVideoButton::OnEnable() {
    // Nothing polls while the button is off, so the cached answer may be out of date by now.
    _isAdsAvailable = AdsHelper::IsRewardedVideoAvailable(_placement);
    UpdateView();
    StartAdsStatusUpdater();
    AnimatedButton::OnEnable();
}

void RewardedVideoButton::OnDisable() {
    StopAdsStatusUpdater();
    AnimatedButton::OnDisable();
}

void RewardedVideoButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!_isAdsAvailable) {
        UIAlert::Show("Video is not yet available. Try again later...", kAlertSeconds);
        return;
    }
    StopAdsStatusUpdater();
    AnimatedButton::OnPointerClick(eventData);
    // Raised before the video is requested, so listeners hear the start ahead of the completion
    // however soon the answer comes.
    AdImpressionStart.Raise(this);
    Ref<RewardedVideoButton> self = this;
    AdsHelper::ShowRewardedVideo(_placement, [self](bool watched) {
        // The screen that offered the video may have closed while it played: then nobody is left to
        // reward and nothing changes.
        if (self) self->OnVideoEnded(watched);
    });
}

void RewardedVideoButton::OnVideoEnded(bool watched) {
    // A watched video leaves the poll stopped: the owner hides or disables the button now. A button
    // switched off meanwhile starts polling again when it is switched on.
    if (!watched && isActiveAndEnabled()) StartAdsStatusUpdater();
    // Raised after the poll has been restarted, so an owner that switches the button off in its
    // handler also stops that poll through OnDisable.
    AdImpressionComplete.Raise(this, watched);
}
