#pragma once
// How the level analytics send the tutorial funnel: every step on every play, with no description,
// and a count that the level's table has no step for sends nothing.
#include <map>

#include "platform/Event.h"

namespace FunnelSteps {

using StepByCount = std::map<int, int>;

void Send(int step);
void SendFor(const StepByCount& steps, int count);
// A count above `reached` becomes the new `reached` and sends its step; one that fell and rose again
// to a height already reached sends nothing.
void SendForRise(const StepByCount& steps, int& reached, int count);
// Listens to the stick (of the main scene, which outlives the day) until its first movement, which
// sends `step`; the handler lives in `subscription`, so it also goes with the owner of that.
void SendAtFirstMovement(engine::Subscription& subscription, int step);

}  // namespace FunnelSteps
