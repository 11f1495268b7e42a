#pragma once
// A scripted scene's spoken lines: they play in the story dialog screen, and the scene waits until the
// player has paged through them and the screen has closed.
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "platform/routines/Routine.h"

class ScenariosManager;

class DialogActionExtensions {
public:
    // Shows the lines in order with touch on for their duration and ends when the screen has closed,
    // putting back the touch flag it found, also when stopped. No lines, no runner or no screen to
    // open: ends at once without showing anything.
    static engine::Routine ShowDialog(ScenariosManager* runner, std::vector<MetaDialogMessage> replicas);
};
