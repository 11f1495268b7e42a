#pragma once
// The cat's toilet at home: the right object thrown in makes the toilet prop vanish in a puff, and
// the cat walks to its spot and is pleased. Anything else shows nothing.
#include "characters/CatFoodTriggerZone.h"
#include "level/PortableObject.h"
#include "platform/Transform.h"

class CatToiletTriggerZone : public CatFoodTriggerZone {
public:
    // Set in the scene.
    engine::Ref<PortableObject> _catToilet;
    engine::Ref<engine::Transform> _catTarget;

    static constexpr float kCatSpeed = 3;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::json::Members<CatToiletTriggerZone>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_objectHomeEmoji", "_catController", "_catToilet", "_catTarget"};
    }
};
