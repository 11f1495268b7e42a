#pragma once
// The level's hint picture, in a scene of its own named "HintScreen": a modal panel that pops in over
// the level and closes at a tap anywhere. Its animations run on unscaled time, so they play while the
// game is paused. A tap while it closes does nothing, so it closes once. The scene holds one picture,
// shown whatever the hint type. Level play opens it through the opener this screen installs; the back
// key is held while it is open.
#include <cstddef>
#include <string>
#include <vector>

#include "level/HintScreenServices.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIScreen.h"

class HintScreen : public UIScreen<HintScreen, HintScreenServices::Parameters, std::nullptr_t> {
public:
    using HintType = HintScreenServices::HintType;

    // Set in the scene: the panel that fades and scales, and the full-screen button over it.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _touchBlocker;

    // What the screen was opened with.
    const Parameters& OpenedWith() const { return _parameters; }

    void Awake() override;

    static void Describe(engine::json::Members<HintScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(Parameters parameters) override;

private:
    // A tap on the touch blocker: the first one plays the panel out and closes the screen.
    void CloseHint();
    static engine::Routine ShowPanel(engine::Ref<HintScreen> self);
    static engine::Routine HidePanel(engine::Ref<HintScreen> self);

    Parameters _parameters;
    engine::Subscription _touch;
    engine::RoutineHandle _showRoutine;
};
