/*
 * Sells a variant for a watched video, on top of the press and lifetime handling of the base
 * button. Initialising or enabling the button starts a poll that caches whether a video is ready
 * and swaps icon and spinner on a change. A press passes several guards, shows the video, and a
 * watched one turns into a purchase on the owning cell.
 */
#include "screens/SkinAdsButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "screens/SkinElement.h"
#include "services/AdsHelper.h"
#include "ui/UIAlert.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(SkinAdsButton);

namespace {
constexpr float kPollSeconds = 1.0f;
constexpr float kAlertSeconds = 1.0f;
}  // namespace

void SkinAdsButton::Describe(engine::json::Members<SkinAdsButton>& m) {
    m.Inherit<SkinButtonBase>()
        .Field("_buttonIcon", &SkinAdsButton::_buttonIcon)
        .Field("_loadingIcon", &SkinAdsButton::_loadingIcon);
}

std::vector<std::string> SkinAdsButton::RequiredReferences() {
    std::vector<std::string> references = SkinButtonBase::RequiredReferences();
    references.insert(references.end(), {"_buttonIcon", "_loadingIcon"});
    return references;
}

void SkinAdsButton::Initialize(SkinElement* element, PaidProductDescriptor descriptor,
                               std::string buttonPlacement) {
    SkinButtonBase::Initialize(element, std::move(descriptor), std::move(buttonPlacement));
    // Needs the descriptor stored by the base call above. The poll redraws on a change alone, so
    // if the first answer is false, like the initial flag, this call is what sets the icon and
    // spinner.
    UpdateReadyView();
    StartPoll();
}

bool SkinAdsButton::PaidByAds() const {
    return SkinElement::CurrencyOf(paidProductDescriptor) == CurrencyType::Ads;
}

void SkinAdsButton::OnPostEnable() {
    if (PaidByAds()) StartPoll();
}

void SkinAdsButton::OnPostDisable() {
    StopPoll();
}

void SkinAdsButton::StartPoll() {
    // A button initialised while its object is inactive gets no poll here; OnPostEnable starts it
    // once the object is switched on.
    if (_pollRoutine.IsRunning() || !gameObject()->activeInHierarchy()) return;
    _pollRoutine = engine::StartCoroutine(this, Poll(this));
}

void SkinAdsButton::StopPoll() {
    engine::StopCoroutine(_pollRoutine);
    _pollRoutine = engine::RoutineHandle();
}

engine::Routine SkinAdsButton::Poll(Ref<SkinAdsButton> self) {
    while (self) {
        // Asked before the first wait, so a fresh poll corrects the view without a second's delay.
        // The loop condition tests the handle again after each wait.
        const bool available = AdsHelper::IsRewardedVideoAvailable(Placement);
        if (available != self->_isAdsAvailable) {
            self->_isAdsAvailable = available;
            self->UpdateReadyView();
        }
        co_yield engine::WaitForSecondsRealtime(kPollSeconds);
    }
}

void SkinAdsButton::UpdateReadyView() {
    if (!PaidByAds()) return;
    if (_buttonIcon) _buttonIcon->gameObject()->SetActive(_isAdsAvailable);
    if (_loadingIcon) _loadingIcon->SetVisible(!_isAdsAvailable);
}

void SkinAdsButton::ButtonWasPressed() {
    SkinElement* element = Element();
    // A press is dropped while a purchase is under way or a video is still awaited, so one variant
    // does not ask for two videos.
    if (!element || element->PurchaseStarted() || _isShowingVideo) return;
    if (!_isAdsAvailable) {
        UIAlert::Show("Video is not yet available. Try again later...", kAlertSeconds);
        return;
    }
    // Set before the request, so that an answer arriving at once clears it afterwards and not the
    // other way round.
    _isShowingVideo = true;
    Ref<SkinAdsButton> self = this;
    AdsHelper::ShowRewardedVideo(Placement, [self](bool watched) {
        // The panel may have closed while the video played: then there is no cell left to buy for.
        if (self) self->OnVideoEnded(watched);
    });
}

void SkinAdsButton::OnVideoEnded(bool watched) {
    // Cleared for either answer; otherwise a video broken off early would leave the button deaf to
    // later presses.
    _isShowingVideo = false;
    if (!watched) return;
    StopPoll();
    SkinElement* element = Element();
    // The cell hears of the change only if it accepts the purchase, so a refused one reports
    // nothing.
    if (element && element->BeginPurchase()) element->StateWasChanged(engine::ZeloKitItemSource::Ads);
}
