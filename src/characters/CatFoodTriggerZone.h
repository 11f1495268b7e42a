#pragma once
// The cat's food bowl at home: an object of the bowl's colour thrown into it pleases the cat, which
// walks over to the bowl; anything else makes it grumble where it is.
#include <string>
#include <vector>

#include "characters/CatController.h"
#include "characters/ObjectHomeEmoji.h"
#include "foundation/ObjectColor.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/RoutineHandle.h"

class IColoredObject;

class CatFoodTriggerZone : public engine::Behaviour {
public:
    // Set in the scene.
    ::ObjectColor _color = ::ObjectColor::None;
    engine::Ref<ObjectHomeEmoji> _objectHomeEmoji;
    engine::Ref<CatController> _catController;
    std::vector<int> _positiveReactions;
    std::vector<int> _negativeReactions;

    // The cat's walk to the bowl, at this speed.
    static constexpr float kCatSpeed = 1;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::json::Members<CatFoodTriggerZone>& m);
    static std::vector<std::string> RequiredReferences() { return {"_objectHomeEmoji", "_catController"}; }

protected:
    // An object that carries the zone's colour on the collider's own object.
    bool IsValid(const IColoredObject* object) const;
    void ShowReaction(const std::vector<int>& reactions);
    // Walks the cat to `point`; a walk this zone started before is cut short, so that the cat never
    // follows two at once.
    void MoveCat(engine::Vector3 point, float speed, std::function<void()> callback);

private:
    engine::RoutineHandle _catMove;
};
