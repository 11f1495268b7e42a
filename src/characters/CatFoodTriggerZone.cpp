/*
 * Tests what enters the trigger for a coloured object, shows a reaction and, on a match, sends the
 * cat to the zone's own position in a coroutine. The colour test, the reaction and the walk are
 * separate protected steps, so that a derived zone can combine them in its own trigger handler.
 */
#include "characters/CatFoodTriggerZone.h"

#include "characters/CatActions.h"
#include "level/IColoredObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(CatFoodTriggerZone);

void CatFoodTriggerZone::Describe(engine::json::Members<CatFoodTriggerZone>& m) {
    m.Field("_color", &CatFoodTriggerZone::_color)
        .Field("_objectHomeEmoji", &CatFoodTriggerZone::_objectHomeEmoji)
        .Field("_catController", &CatFoodTriggerZone::_catController)
        .Field("_positiveReactions", &CatFoodTriggerZone::_positiveReactions)
        .Field("_negativeReactions", &CatFoodTriggerZone::_negativeReactions);
}

bool CatFoodTriggerZone::IsValid(const IColoredObject* object) const {
    // An object without an IColoredObject component arrives as null and counts as a mismatch.
    return object && object->ObjectColor() == _color;
}

void CatFoodTriggerZone::ShowReaction(const std::vector<int>& reactions) {
    if (_objectHomeEmoji) _objectHomeEmoji->CreateReaction(&reactions);
}

void CatFoodTriggerZone::MoveCat(engine::Vector3 point, float speed, std::function<void()> callback) {
    if (!_catController) return;
    engine::StopCoroutine(_catMove);
    _catMove =
        engine::StartCoroutine(this, CatActions::Move(_catController, point, speed, std::move(callback)));
}

void CatFoodTriggerZone::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (!IsValid(other->gameObject()->GetComponent<IColoredObject>())) {
        ShowReaction(_negativeReactions);
        return;
    }
    ShowReaction(_positiveReactions);
    // The callback is empty because the reaction is already shown on entry; nothing waits for the
    // cat to arrive.
    MoveCat(transform()->position(), kCatSpeed, {});
}
