#pragma once
// The button of a variant paid with one watched rewarded advertisement: it asks once a second of real
// time whether a video is ready, shows its icon while one is and a spinner while none is, and a
// watched video buys the variant. A tap without a video says so and does nothing else.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Image.h"
#include "screens/SkinButtonBase.h"
#include "ui/LoadingIcon.h"

class SkinAdsButton : public SkinButtonBase {
public:
    inline static const std::string Placement = "ad_rewarded_home_upgrade";

    // Set in the template.
    engine::Ref<engine::Image> _buttonIcon;
    engine::Ref<LoadingIcon> _loadingIcon;

    bool IsAdsAvailable() const { return _isAdsAvailable; }

    void Initialize(SkinElement* skinElement, PaidProductDescriptor paidProductDescriptor,
                    std::string placement) override;

    static void Describe(engine::json::Members<SkinAdsButton>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnPostEnable() override;
    void OnPostDisable() override;
    void ButtonWasPressed() override;

private:
    bool PaidByAds() const;
    void UpdateReadyView();
    void StartPoll();
    void StopPoll();
    static engine::Routine Poll(engine::Ref<SkinAdsButton> self);
    void OnVideoEnded(bool watched);

    bool _isAdsAvailable = false;
    // A video asked for and not yet ended: presses meanwhile ask for no second one.
    bool _isShowingVideo = false;
    engine::RoutineHandle _pollRoutine;
};
