#pragma once
// The scenario action that waits for the player to tap a floating button.
#include "platform/routines/Routine.h"

class ScenariosManager;
class ScenarioSimpleButtonHolder;

class ScenarioSimpleButtonHolderExtensions {
public:
    // Lets the player touch the button alone (the rest of the home stays behind the overlay's
    // blocker), shows it and waits for a tap. Then touch is as it was, the home's HUD takes touch
    // again and a button that was hidden before hides again; also when the runner stops the scene
    // half-way. Without a runner, holder or button it ends at once.
    static engine::Routine WaitForButtonClick(ScenariosManager* runner,
                                              ScenarioSimpleButtonHolder* buttonHolder);
};
