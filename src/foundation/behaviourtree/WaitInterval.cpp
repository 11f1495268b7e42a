/*
 * Draws the length from the engine's shared generator, not from Tools::random().
 */
#include "foundation/behaviourtree/WaitInterval.h"

#include "platform/Random.h"

namespace BehaviourTree {

WaitInterval::WaitInterval(float minTime, float maxTime) : Wait(engine::Random::Range(minTime, maxTime)) {}

}  // namespace BehaviourTree
