/*
 * Uses the food zone's colour test, walk and reaction in another order: the prop goes first, and
 * the positive reaction waits for the walk's callback.
 */
#include "characters/CatToiletTriggerZone.h"

#include "level/IColoredObject.h"
#include "level/Vfx.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Collider.h"

HOUSEDAYS_COMPONENT(CatToiletTriggerZone);

void CatToiletTriggerZone::Describe(engine::json::Members<CatToiletTriggerZone>& m) {
    m.Inherit<CatFoodTriggerZone>()
        .Field("_catToilet", &CatToiletTriggerZone::_catToilet)
        .Field("_catTarget", &CatToiletTriggerZone::_catTarget);
}

void CatToiletTriggerZone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !IsValid(other->gameObject()->GetComponent<IColoredObject>())) return;
    if (_catToilet) {
        _catToilet->gameObject()->SetActive(false);
        Vfx::CreateExplosion(_catToilet->transform()->position());
    }
    if (!_catTarget) return;
    // The callback can outlive this zone, so it goes through a checked Ref.
    engine::Ref<CatToiletTriggerZone> self = this;
    // This is the class's own kCatSpeed of 3, which hides the base zone's 1.
    MoveCat(_catTarget->position(), kCatSpeed, [self] {
        if (self) self->ShowReaction(self->_positiveReactions);
    });
}
