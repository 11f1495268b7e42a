#include "home/CommonActions.h"

#include "platform/Time.h"

// Counts the game time of the frames it has waited, from its first step on (not the frame before
// it started), so that Delay(0) is one frame whatever the last frame was.
engine::Routine CommonActions::Delay(float delay) {
    for (float elapsed = 0; elapsed <= delay; elapsed += engine::Time::deltaTime()) co_yield nullptr;
}
