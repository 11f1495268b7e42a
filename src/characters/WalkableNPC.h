#pragma once
// A bystander that walks an authored path when it cheers, facing the way it moves, and cheers at the
// path's end. It never steps aside when bumped.
#include "characters/NPC.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/tween/TweenPathComponent.h"

class WalkableNPC : public NPC {
public:
    WalkableNPC() = default;
    // A copy (from a template) has its path and has not moved yet.
    WalkableNPC(const WalkableNPC& other) : NPC(other), _path(other._path) {}

    // Set in the scene: the path on the bystander's own object (that one when left unset).
    engine::Ref<engine::TweenPathComponent> _path;

    void GoReaction() override {}
    // Walks the path, then cheers as every bystander does.
    void SetPositiveReactionAnimation() override;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::json::Members<WalkableNPC>& m);

private:
    engine::Vector3 _previousPosition;
};
