/*
 * Switches the pick-up hint by comparing what the hero holds with the targets of the collect goal.
 * Awake finds the goal once, while UpdateHintState fetches the target list at each call, so the
 * goal may fill it after this component has woken.
 */
#include "level/ObjectQuestHelper.h"

#include <algorithm>

#include "level/ObjectTrigger.h"
#include "level/PortableObject.h"
#include "level/PortableObjectReciever.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ObjectQuestHelper);

void ObjectQuestHelper::Describe(engine::json::Members<ObjectQuestHelper>& m) {
    m.Inherit<QuestHelper>().Field("_playerCharacter", &ObjectQuestHelper::_playerCharacter);
}

void ObjectQuestHelper::Awake() {
    QuestHelper::Awake();
    _objectTrigger = GetComponent<ObjectTrigger>();
    if (!_objectTrigger)
        engine::Log::Error(gameObject()->name() +
                           ": no collect goal on this object, so no object stops the hint.");
}

void ObjectQuestHelper::UpdateHintState() {
    // Without the hero there is nothing to decide on.
    if (!_playerCharacter) return;
    PortableObject* held = _playerCharacter->TakenObject();
    if (!held) {
        // Decided before the goal is needed, so the reminder also works on an object without one.
        SetIsHintActive(true);
        return;
    }
    if (!_objectTrigger) return;
    const auto& targets = _objectTrigger->TargetObjects();
    // The targets are held by this base type, so the held object is converted to it before the
    // pointers are compared for identity.
    const IColoredObject* colored = held;
    bool counts =
        std::any_of(targets.begin(), targets.end(),
                    [colored](const engine::Ref<IColoredObject>& target) { return target.get() == colored; });
    if (counts) SetIsHintActive(false);
}
