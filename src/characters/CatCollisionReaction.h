#pragma once
// Something at home that the cat cares about when it is hit by an object of one colour: it shows an
// emoji over it.
#include <vector>

#include "characters/ObjectHomeEmoji.h"
#include "foundation/ObjectColor.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class CatCollisionReaction : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<ObjectHomeEmoji> _objectHomeEmoji;
    ::ObjectColor _objectColor = ::ObjectColor::None;
    std::vector<int> _reactions;

    // The carryable object of the colliding collider, on it or above it.
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::json::Members<CatCollisionReaction>& m);
    static std::vector<std::string> RequiredReferences() { return {"_objectHomeEmoji"}; }
};
