/*
 * Drives the pick-up hint from what the hero's hands hold. Awake gathers the plugs once, and
 * UpdateHintState then compares the held object with that list by identity, after the hero and
 * empty-hand cases have returned early.
 */
#include "level/ConnectionQuestHelper.h"

#include <algorithm>

#include "level/Plug.h"
#include "level/PortableObjectReciever.h"
#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ConnectionQuestHelper);

void ConnectionQuestHelper::Describe(engine::json::Members<ConnectionQuestHelper>& m) {
    m.Inherit<QuestHelper>().Field("_playerCharacter", &ConnectionQuestHelper::_playerCharacter);
}

void ConnectionQuestHelper::Awake() {
    QuestHelper::Awake();
    for (Plug* plug : engine::FindObjectsOfType<Plug>()) _plugs.emplace_back(plug);
}

void ConnectionQuestHelper::UpdateHintState() {
    // Without the hero there is nothing to decide on.
    if (!_playerCharacter) return;
    PortableObject* held = _playerCharacter->TakenObject();
    if (!held) {
        SetIsHintActive(true);
        return;
    }
    // `held` is not null here, so an entry whose plug has since been destroyed cannot match it.
    bool counts = std::any_of(_plugs.begin(), _plugs.end(),
                              [held](const engine::Ref<PortableObject>& plug) { return plug.get() == held; });
    if (counts) SetIsHintActive(false);
}
