/*
 * Builds a level goal from what the scene contains, then adds up the counts the zones report until
 * the needed number is reached. Awake must visit the zones before the objects, because their
 * colours and tags decide which objects are targets. Later reports arrive through OnZoneUpdated,
 * which updates the HUD and ends the level once.
 */
#include "level/ObjectTrigger.h"

#include <set>
#include <string>

#include "level/GameState.h"
#include "level/GameplayCameraServices.h"
#include "level/ObjectTriggerZone.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ObjectTrigger);

void ObjectTrigger::Describe(engine::json::Members<ObjectTrigger>& m) {
    m.Inherit<QuestTrigger>()
        .Field("_destinationCount", &ObjectTrigger::_destinationCount)
        .Field("_customCameraTarget", &ObjectTrigger::_customCameraTarget);
}

void ObjectTrigger::Awake() {
    QuestTrigger::Awake();
    std::set<::ObjectColor> colors;
    std::set<std::string> tags;
    for (ObjectTriggerZone* zone : engine::FindObjectsOfType<ObjectTriggerZone>()) {
        _zoneSubscriptions.push_back(zone->StateUpdated.Subscribe(
            [this](ObjectTriggerZone* updated, int count) { OnZoneUpdated(updated, count); }));
        colors.insert(zone->Color());
        tags.insert(zone->gameObject()->tag());
    }
    int found = 0;
    for (IColoredObject* object : engine::FindObjectsOfType<IColoredObject>()) {
        // The tag belongs to the game object, so a coloured object that is no component cannot be
        // matched and is skipped.
        auto* component = dynamic_cast<engine::Component*>(object);
        if (!component || !tags.contains(component->gameObject()->tag())) continue;
        if (!colors.contains(object->ObjectColor())) continue;
        _targetObjects.emplace_back(object);
        ++found;
    }
    _factDestinationCount = found;
    // The getter reads this same field, so the found number has to be stored first. With a maximum
    // of 5, 8 found become 5, while 3 found stay 3.
    _factDestinationCount = GetDestinationCount();
    UpdateHUDProgressView(HUDManagerServices::ProgressType::Number, 0, _factDestinationCount, std::nullopt);
}

void ObjectTrigger::OnDestroy() {
    _zoneSubscriptions.clear();
    QuestTrigger::OnDestroy();
}

void ObjectTrigger::OnZoneUpdated(ObjectTriggerZone* zone, int count) {
    if (_completed) return;
    _progress.Set(zone, count);
    int sum = _progress.Sum();
    UpdateHUDProgressView(HUDManagerServices::ProgressType::Number, sum, _factDestinationCount, std::nullopt);
    if (sum < _factDestinationCount) return;
    // Set before the calls below, so a zone report raised during them returns at the top and
    // cannot complete the level twice.
    _completed = true;
    if (GameState* session = GameState::Instance()) {
        session->CompleteScene(_completeSceneDelay);
    } else {
        engine::Log::Error(gameObject()->name() + ": the goal is reached but there is no level session.");
    }
    if (_customCameraTarget) {
        if (GameplayCameraServices* camera = GameplayCameraServices::Instance())
            camera->SetTarget(_customCameraTarget.get());
    }
}
