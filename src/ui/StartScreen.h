#pragma once
// The title screen, in a scene of its own named "StartScreen": the logo pops in, the "tap to play"
// text below it pulses, and a press anywhere plays both out and closes the screen. Presses count from
// 1.0 s after loading (the waits of the show), and once only: a press while it closes does nothing.
// All its animations run on unscaled time and its waits on real time. No flow of the game opens it
// (start-up goes from the splash to the home); opened, it feeds the onboarding funnel's steps 2 and 3.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIScreen.h"

class StartScreen : public UIScreen<StartScreen, std::nullptr_t, std::nullptr_t>,
                    public engine::IPointerDownHandler {
public:
    // Set in the scene. The canvas group is not animated.
    engine::Ref<engine::Image> _logo;
    engine::Ref<engine::Text> _tapToPlay;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    // The ease of each beat of the text's pulse.
    engine::AnimationCurve _tapToPlayCurve = engine::AnimationCurve::Linear();

    // A press anywhere on the screen, once it has shown itself.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Plays the logo and the text out, then closes.
    void CloseWithAnimations();
    bool IsTouchEnabled() const { return _isTouchEnabled; }

    void OnDisable() override;

    static void Describe(engine::json::Members<StartScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(std::nullptr_t parameters) override;

private:
    void BeginPulse();
    static engine::Routine ShowRoutine(engine::Ref<StartScreen> self);
    static engine::Routine CloseRoutine(engine::Ref<StartScreen> self);

    bool _isTouchEnabled = false;
    engine::Tween _tapToPlayAnimation;
};
