#pragma once
// The button behind every offer of a reward for watching an advertisement. It asks once a second of
// real time whether a video is ready for its placement, shows its content while one is and a loading
// icon while none is, and on a tap shows the video and reports whether it was watched to the end. It
// grants nothing itself: its owner listens to AdImpressionComplete. A tap without a video shows an
// alert and nothing else.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/routines/Coroutines.h"
#include "ui/AnimatedButton.h"
#include "ui/LoadingIcon.h"
#include "ui/RewardedVideoButtonServices.h"

class RewardedVideoButton : public AnimatedButton, public RewardedVideoButtonServices {
public:
    // Raised when the video is asked for.
    engine::Event<RewardedVideoButton*> AdImpressionStart;

    // Set in the scene.
    engine::Ref<engine::GameObject> _content;
    engine::Ref<LoadingIcon> _loadingIcon;
    std::string _placement;

    const std::string& Placement() const { return _placement; }
    // A new placement restarts the poll; the same one changes nothing.
    void SetPlacement(const std::string& value) override;
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    engine::GameObject* Content() const { return _content.get(); }

    // Asks again now; a running poll starts over and the view follows.
    void RestartAdsStatusUpdater();
    void StartAdsStatusUpdater();
    void StopAdsStatusUpdater();
    void UpdateView();
    void SetAdAvailableForDebug();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<RewardedVideoButton>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static engine::Routine AdsStatusUpdater(engine::Ref<RewardedVideoButton> self);
    void OnVideoEnded(bool watched);

    bool _isAdsAvailable = false;
    engine::RoutineHandle _adsStatusUpdaterCoroutine;
};
