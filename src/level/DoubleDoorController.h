#pragma once
// Two leaves that swing a quarter turn about the up axis, away from the side the agent came from; the
// collider that blocks the doorway is off while the door is open.

#include "level/DoorController.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/physics/Collider.h"

class DoubleDoorController : public DoorController {
public:
    // Set by the scene; either leaf may be missing.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;

    void Open(float direction) override;
    void Close() override;

    static void Describe(engine::json::Members<DoubleDoorController>& m);
};
