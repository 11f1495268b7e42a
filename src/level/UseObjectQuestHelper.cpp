/*
 * Awake looks up a finder by `_objectType` and stores what it returns in `objects`;
 * UpdateHintState then compares the hero's held object with that list. CheckPlacement reads the
 * same finder table, so a kind added there is both accepted by the check and searched for at
 * creation.
 */
#include "level/UseObjectQuestHelper.h"

#include <algorithm>
#include <functional>
#include <map>

#include "level/FireExtinguisher.h"
#include "level/InteriorPortableObject.h"
#include "level/PortableObjectReciever.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(UseObjectQuestHelper);

namespace {

using Finder = std::function<std::vector<PortableObject*>()>;

std::vector<PortableObject*> FurnitureOf(InteriorPortableObjectType type) {
    std::vector<PortableObject*> found;
    for (InteriorPortableObject* furniture : engine::FindObjectsOfType<InteriorPortableObject>()) {
        if (furniture->ObjectType() == type) found.push_back(furniture);
    }
    return found;
}

// None has no finder: a helper of no kind is refused by the content check and counts nothing.
const std::map<UseObjectQuestHelper::ObjectType, Finder>& Finders() {
    using Type = UseObjectQuestHelper::ObjectType;
    // Built on the first call and shared afterwards, so the iterators that Awake compares, taken
    // from two calls, belong to one map.
    static const std::map<Type, Finder> finders = {
        {Type::Extinguisher,
         [] {
             // Filled one by one because a vector of FireExtinguisher pointers does not convert to
             // a vector of PortableObject pointers.
             std::vector<PortableObject*> found;
             for (FireExtinguisher* extinguisher : engine::FindObjectsOfType<FireExtinguisher>())
                 found.push_back(extinguisher);
             return found;
         }},
        {Type::Chair, [] { return FurnitureOf(InteriorPortableObjectType::Chair); }},
        {Type::Trolley, [] { return FurnitureOf(InteriorPortableObjectType::Trolley); }},
    };
    return finders;
}

}  // namespace

void UseObjectQuestHelper::Describe(engine::json::Members<UseObjectQuestHelper>& m) {
    m.Inherit<QuestHelper>()
        .Field("_objectType", &UseObjectQuestHelper::_objectType)
        .Field("_playerCharacter", &UseObjectQuestHelper::_playerCharacter);
}

void UseObjectQuestHelper::CheckPlacement(const UseObjectQuestHelper& helper,
                                          engine::ContentCheckReport& report) {
    if (!Finders().contains(helper._objectType))
        report.Error("_objectType",
                     "names no kind of object (Extinguisher 1, Chair 2 or Trolley 3); no object would "
                     "ever stop the hint");
}

void UseObjectQuestHelper::Awake() {
    QuestHelper::Awake();
    auto finder = Finders().find(_objectType);
    if (finder == Finders().end()) {
        engine::Log::Error(gameObject()->name() + ": the hint names no kind of object (" +
                           std::to_string(static_cast<int>(_objectType)) + "); no object stops it.");
        // `objects` stays empty here, so UpdateHintState can still switch the hint on but finds no
        // match to switch it off.
        return;
    }
    for (PortableObject* object : finder->second()) objects.emplace_back(object);
}

void UseObjectQuestHelper::UpdateHintState() {
    // Without the hero there is nothing to decide on.
    if (!_playerCharacter) return;
    PortableObject* held = _playerCharacter->TakenObject();
    if (!held) {
        SetIsHintActive(true);
        return;
    }
    // Compares identity, not kind: a chair made after Awake is missing from the list, so holding
    // it does not count. An empty list gives false.
    bool counts =
        std::any_of(objects.begin(), objects.end(),
                    [held](const engine::Ref<PortableObject>& object) { return object.get() == held; });
    // There is deliberately no else branch: with an uncounted object in hand, a hint already
    // showing stays and a hidden one stays hidden.
    if (counts) SetIsHintActive(false);
}
