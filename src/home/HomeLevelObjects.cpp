/*
 * Gives the scripted scenes one place to find the things of the home level. Anchors, vehicles and
 * effects are references set in the scene, while the hero, the girl, the cat and the car are
 * looked up through HomeHandler when asked for. Current() finds the shared instance, which Awake
 * claims if it is still free. Lookups that lead nowhere give null, and points without their object
 * give the origin.
 */
#include "home/HomeLevelObjects.h"

#include "characters/CatController.h"
#include "characters/GameplayCamera.h"
#include "characters/GirlCharacter.h"
#include "characters/NavigationController.h"
#include "characters/PlayerCharacter.h"
#include "foundation/HousePartSetType.h"
#include "home/HomeHandler.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HousePart.h"
#include "home/ScenariosManager.h"
#include "home/UnlockRoomsProgressBar.h"
#include "level/Confetti.h"
#include "level/Door.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/TutorialRectHighlighter.h"

HOUSEDAYS_COMPONENT(HomeLevelObjects);

namespace {

engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& anchor) {
    // A missing anchor gives the origin, which a caller cannot tell from an anchor that really
    // stands there.
    return anchor ? anchor->position() : engine::Vector3::zero();
}

}  // namespace

void HomeLevelObjects::Describe(engine::json::Members<HomeLevelObjects>& m) {
    using H = HomeLevelObjects;
    // The quoted names are the keys under which the scene's data is bound to the fields, so they
    // must match that data letter for letter, odd spellings included.
    m.Field("_levelColliders", &H::_levelColliders)
        .Field("_scenariosManager", &H::_scenariosManager)
        .Field("_navigationController", &H::_navigationController)
        .Field("_tutorialRectHighlighter", &H::_tutorialRectHighlighter)
        .Field("_unlockRoomsProgressBar", &H::_unlockRoomsProgressBar)
        .Field("_homeScreen", &H::_homeScreen)
        .Field("_confetti", &H::_confetti)
        .Field("_overlayRoot", &H::_overlayRoot)
        .Field("_overlayTouchBlocker", &H::_overlayTouchBlocker)
        .Field("_entranceDoor", &H::_entranceDoor)
        .Field("_saleSign", &H::_saleSign)
        .Field("_saleSignPoofRoot", &H::_saleSignPoofRoot)
        .Field("_firstLaneRoadUpPoint", &H::_firstLaneRoadUpPoint)
        .Field("_firstLaneRoadDownPoint", &H::_firstLaneRoadDownPoint)
        .Field("_firstLaneRoadParkingPoint", &H::_firstLaneRoadParkingPoint)
        .Field("_secondLaneRoadUpPoint", &H::_secondLaneRoadUpPoint)
        .Field("_secondLaneRoadDownPoint", &H::_secondLaneRoadDownPoint)
        .Field("_secondLaneRoadParkingPoint", &H::_secondLaneRoadParkingPoint)
        .Field("_taxi", &H::_taxi)
        .Field("_deliveryCar", &H::_deliveryCar)
        .Field("_floversInVase", &H::_floversInVase)
        .Field("_fireAlert", &H::_fireAlert)
        .Field("_waterAccident", &H::_waterAccident)
        .Field("_socketAlert", &H::_socketAlert)
        .Field("_livingRoomSocketAlert", &H::_livingRoomSocketAlert)
        .Field("_oldPlant", &H::_oldPlant)
        .Field("_brokenOldPlant", &H::_brokenOldPlant)
        .Field("_fireplaceSmokeFx", &H::_fireplaceSmokeFx)
        .Field("_fxStench", &H::_fxStench);
}

std::vector<std::string> HomeLevelObjects::RequiredReferences() {
    // Holds the described fields except _homeScreen, which HomeScreen() can find by itself. A new
    // reference that scenes depend on belongs both here and in Describe.
    return {"_levelColliders",
            "_scenariosManager",
            "_navigationController",
            "_tutorialRectHighlighter",
            "_unlockRoomsProgressBar",
            "_confetti",
            "_overlayRoot",
            "_overlayTouchBlocker",
            "_entranceDoor",
            "_saleSign",
            "_saleSignPoofRoot",
            "_firstLaneRoadUpPoint",
            "_firstLaneRoadDownPoint",
            "_firstLaneRoadParkingPoint",
            "_secondLaneRoadUpPoint",
            "_secondLaneRoadDownPoint",
            "_secondLaneRoadParkingPoint",
            "_taxi",
            "_deliveryCar",
            "_floversInVase",
            "_fireAlert",
            "_waterAccident",
            "_socketAlert",
            "_livingRoomSocketAlert",
            "_oldPlant",
            "_brokenOldPlant",
            "_fireplaceSmokeFx",
            "_fxStench"};
}

HomeLevelObjects* HomeLevelObjects::Current() {
    return engine::CachedInstance(_current);
}

void HomeLevelObjects::Awake() {
    if (!_current) _current = this;
    // Compares instead of relying on the line above, because Current() may have cached this object
    // before it woke. A second instance leaves its colliders as they are.
    if (_current == this && _levelColliders) _levelColliders->SetActive(true);
}

HomeScreenSceneServices* HomeLevelObjects::HomeScreen() {
    // The lookup works on the field itself, so a screen set in the scene is used first; this is
    // why the method is not const.
    return engine::CachedInstance(_homeScreen);
}

bool HomeLevelObjects::IsLevelHudTouchEnabled() const {
    // The sense is reversed: touch is on while the blocker is off. Only the blocker's own flag is
    // read, not whether its parents are active. Without a blocker touch counts as on.
    return !_overlayTouchBlocker || !_overlayTouchBlocker->activeSelf();
}

void HomeLevelObjects::SetIsLevelHudTouchEnabled(bool enabled) {
    // Enabling hides the blocker and disabling shows it. Without a blocker this does nothing, and
    // IsLevelHudTouchEnabled goes on answering true.
    if (_overlayTouchBlocker) _overlayTouchBlocker->SetActive(!enabled);
}

engine::Vector3 HomeLevelObjects::EntranceDoorPoint() const {
    // The door points are offsets along the world x axis and do not turn with the door. For a door
    // at x = 10 this one lies at 10.2, the inside point at 11 and the outside point at 8.9.
    return _entranceDoor ? _entranceDoor->transform()->position() + engine::Vector3{0.2f, 0, 0}
                         : engine::Vector3::zero();
}

engine::Vector3 HomeLevelObjects::EntranceDoorInsidePoint() const {
    return _entranceDoor ? _entranceDoor->transform()->position() + engine::Vector3{1, 0, 0}
                         : engine::Vector3::zero();
}

engine::Vector3 HomeLevelObjects::EntranceDoorOutsidePoint() const {
    // Subtracted, unlike the other two: outside is towards smaller x. A walk from here to the
    // inside point covers 1.1 + 1 = 2.1 units.
    return _entranceDoor ? _entranceDoor->transform()->position() - engine::Vector3{1.1f, 0, 0}
                         : engine::Vector3::zero();
}

engine::Vector3 HomeLevelObjects::FirstLaneRoadUpPoint() const {
    // The lane points are read from their anchors at each call, so an anchor moved during play
    // gives its new place.
    return PositionOf(_firstLaneRoadUpPoint);
}

engine::Vector3 HomeLevelObjects::FirstLaneRoadDownPoint() const {
    return PositionOf(_firstLaneRoadDownPoint);
}

engine::Vector3 HomeLevelObjects::FirstLaneRoadParkingPoint() const {
    return PositionOf(_firstLaneRoadParkingPoint);
}

engine::Vector3 HomeLevelObjects::SecondLaneRoadUpPoint() const {
    return PositionOf(_secondLaneRoadUpPoint);
}

engine::Vector3 HomeLevelObjects::SecondLaneRoadDownPoint() const {
    return PositionOf(_secondLaneRoadDownPoint);
}

engine::Vector3 HomeLevelObjects::SecondLaneRoadParkingPoint() const {
    return PositionOf(_secondLaneRoadParkingPoint);
}

::GameplayCamera* HomeLevelObjects::GameplayCamera() const {
    // The leading :: is needed, since inside this class the plain name means this method and not
    // the camera's class.
    return ::GameplayCamera::Instance();
}

::PlayerCharacter* HomeLevelObjects::PlayerCharacter() const {
    HomeHandler* home = HomeHandler::Instance();
    // Gives only a hero who has already been made; unlike the girl's getter below, it does not
    // create him.
    return home ? home->MainCharacter() : nullptr;
}

::GirlCharacter* HomeLevelObjects::GirlCharacter() const {
    HomeHandler* home = HomeHandler::Instance();
    // Although const, this can add a character to the home: GetCharacter makes her on first use,
    // even before her story is completed. The cast turns a failed creation, or a character of
    // another class, into null.
    return home ? dynamic_cast<::GirlCharacter*>(home->GetCharacter(CharacterType::Girl)) : nullptr;
}

CatController* HomeLevelObjects::Cat() const {
    HomeHandler* home = HomeHandler::Instance();
    // The cat is a house part, not one of the handler's characters, so it exists here only while a
    // part of its set is active. When another part becomes active, the next call gives that one's
    // controller, so the pointer should not be kept for long.
    HousePart* part =
        home ? home->HousePartsHandler().GetActiveHousePart(HousePartSetType::General_Cat) : nullptr;
    // Null also when the active part has no CatController on it.
    return part ? part->GetComponent<CatController>() : nullptr;
}

engine::GameObject* HomeLevelObjects::Car() const {
    HomeHandler* home = HomeHandler::Instance();
    // Uses GetHousePart where the cat uses GetActiveHousePart, and gives the object itself, so
    // callers must look up any component they need.
    return home ? home->HousePartsHandler().GetHousePart(HousePartSetType::Street_Car) : nullptr;
}
