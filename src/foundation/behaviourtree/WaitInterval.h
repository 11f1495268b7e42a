#pragma once
// A wait whose length is drawn once, when it is built, between two bounds; every later run of the
// task waits that same time.
#include "foundation/behaviourtree/Wait.h"

namespace BehaviourTree {

class WaitInterval : public Wait {
public:
    WaitInterval(float minTime, float maxTime);
};

}  // namespace BehaviourTree
