#pragma once
// Two leaves that slide along their local x: both to the open offset, whichever side the agent came
// from, and back to their own closed offsets; the collider that blocks the doorway is off while the
// door is open.

#include "level/DoorController.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/physics/Collider.h"

class SlideDoorController : public DoorController {
public:
    // Set by the scene; either leaf may be missing.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;
    // Local x of both leaves when open, and of each when closed.
    float _offset = 0;
    float _leftClosedOffset = 0;
    float _rightClosedOffset = 0;

    void Open(float direction) override;
    void Close() override;

    static void Describe(engine::json::Members<SlideDoorController>& m);
};
