/*
 * Passes tutorial steps to Analytics directly, by looking up a count, or on the first stick
 * movement; all these routes end in Send.
 */
#include "level/FunnelSteps.h"

#include "level/JoystickServices.h"
#include "platform/Vector.h"
#include "services/Analytics.h"

namespace FunnelSteps {

void Send(int step) {
    Analytics::TrackTutorialEvent(step, "", false);
}

void SendFor(const StepByCount& steps, int count) {
    auto it = steps.find(count);
    if (it != steps.end()) Send(it->second);
}

void SendForRise(const StepByCount& steps, int& reached, int count) {
    if (count <= reached) return;
    reached = count;
    SendFor(steps, count);
}

void SendAtFirstMovement(engine::Subscription& subscription, int step) {
    JoystickServices* stick = JoystickServices::Instance();
    if (!stick) return;
    // The handler refers to the caller's subscription, which must therefore stay at the same
    // address while listening. Zero directions leave it waiting.
    subscription = stick->DirectionUpdated.Subscribe([&subscription, step](engine::Vector2 direction) {
        if (direction == engine::Vector2::zero()) return;
        subscription.Reset();
        Send(step);
    });
}

}  // namespace FunnelSteps
