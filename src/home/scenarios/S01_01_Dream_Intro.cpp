/*
 * Plays the dream house scene: the car drives up, the hero gets out, walks to the sale sign and
 * talks, the player's money is raised to the house price, and a button is pointed at and waited
 * for. OnInitialize prepares this by hiding the hero, showing the sign and locking the door, and
 * Play brings the hero back. Between waits Play asks for the registry again and stops when the
 * scene or the registry has gone. A missing prop is reported and in most cases costs only its own
 * step.
 */
#include "home/scenarios/S01_01_Dream_Intro.h"

#include <vector>

#include "characters/PlayerCharacter.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/RestoreOnExit.h"
#include "home/CameraActions.h"
#include "home/CarMoveAction.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenarioSimpleButtonHolderExtensions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/MissingSceneObject.h"
#include "level/Door.h"
#include "level/TutorialBlocker.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"
#include "ui/AnimatedButton.h"
#include "ui/HUDManager.h"

HOUSEDAYS_COMPONENT(S01_01_Dream_Intro);

namespace {

std::vector<MetaDialogMessage> DreamLines() {
    return {MetaDialogMessage::CreateDialogMessage(
                CharacterType::Hero, "That's look like the right adress! Dream house, here I go!"),
            MetaDialogMessage::CreateDialogMessage(
                CharacterType::Hero,
                "Okay! Enough daydreaming! Time to enter the front door and make this dream a reality!")};
}

// Used by HousePurchaseId when no shop step names a product that the economy settings list.
constexpr const char* kLegacyHousePurchaseId = "house_purchase";
constexpr float kCameraSpeed = 5;

// Gives the first entry with this id, or null when there is none, so callers must test the result.
const PaidProductEcomomyDescriptor* EconomyEntry(const std::string& id) {
    for (const PaidProductEcomomyDescriptor& entry : GameSettings::Instance().PaidProductEcomomySettings())
        if (entry.Id() == id) return &entry;
    return nullptr;
}

// The scene must be alive when the routine starts, as self is read before it is first tested.
engine::Routine Play(engine::Ref<S01_01_Dream_Intro> self) {
    HomeLevelObjects* objects = self->LevelObjects();
    if (!IsSceneObjectPresent(*self, objects, "the home scene's registry")) co_return;
    // The hero, hidden since the scene was made, gets out of the car in step 3; a scene stopped before
    // that still gives him back.
    engine::Ref<engine::GameObject> heroObject =
        objects->PlayerCharacter() ? objects->PlayerCharacter()->gameObject() : nullptr;
    // The guard holds its own reference to the hero's object, because it may run when the scene
    // and the registry are already gone. The lambda tests that reference in case the hero has gone
    // too.
    RestoreOnExit heroBack([heroObject] {
        if (heroObject) heroObject->SetActive(true);
    });
    engine::Ref<engine::GameObject> car = objects->Car();
    if (IsSceneObjectPresent(*self, car.get(), "the car"))
        car->transform()->SetPosition(objects->FirstLaneRoadUpPoint());
    if (IsSceneObjectPresent(*self, self->_cameraPosition.get(), "the mark _cameraPosition"))
        co_yield CameraActions::MoveCamera(self->ScenariosManager(), self->_cameraPosition.get(),
                                           kCameraSpeed);
    if (!self) co_return;

    // The registry is held by a plain pointer, which cannot tell whether its target survived a
    // wait, so it is asked for again.
    objects = self->LevelObjects();
    if (!objects) co_return;
    // Tested without a report: a car missing from the start was logged above, and one destroyed
    // during the camera move simply skips the drive.
    if (car) {
        // Kept on this frame: the drive reads it while it runs.
        CarMoveAction drive(car->transform(), objects->FirstLaneRoadUpPoint(),
                            objects->FirstLaneRoadDownPoint(), objects->FirstLaneRoadParkingPoint());
        co_yield drive.RunArrive();
        if (!self) co_return;
        objects = self->LevelObjects();
        if (!objects) co_return;
    }

    ScenariosManager* runner = self->ScenariosManager();
    // Turned off before the hero is moved, so that the camera does not go after him.
    runner->SetIsCameraFollows(false);
    PlayerCharacter* hero = objects->PlayerCharacter();
    if (IsSceneObjectPresent(*self, hero, "the hero")) {
        // The hero gets out 1.4 units along x from the car: with the car at x = 10 he stands at x
        // = 11.4. Without a car he appears where he already was.
        if (car)
            PlayerCharacterActions::SetPlayerCharacterPosition(
                runner, car->transform()->position() + engine::Vector3(1.4f, 0, 0));
        PlayerCharacterActions::SetPlayerCharacterRotation(runner, engine::Vector3(-1, 0, 0));
        // Shows the hero now instead of at the routine's end. It comes after the position and
        // rotation are set, so that he is not seen at his old place first.
        heroBack.Run();
    }
    co_yield engine::WaitForGameSeconds(0.5f);
    if (!self) co_return;

    objects = self->LevelObjects();
    if (!objects) co_return;
    // He stops beside the sign, not on it: a sign at (20, 0, 5) sends him to (19.5, 0, 6).
    if (engine::Transform* sign = objects->SaleSign(); IsSceneObjectPresent(*self, sign, "the sale sign")) {
        co_yield PlayerCharacterActions::MovePlayerCharacter(self->ScenariosManager(),
                                                             sign->position() + engine::Vector3(-0.5f, 0, 1),
                                                             ScenarioBehaviour::CharactersSpeed, false);
        if (!self) co_return;
    }

    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), DreamLines());
    if (!self) co_return;

    // Comes before the checks on the button, so the money is topped up even when the button turns
    // out to be missing.
    S01_01_Dream_Intro::TopUpMoneyForTheHouse();
    engine::Ref<ScenarioSimpleButtonHolder> holder = self->_button;
    if (!IsSceneObjectPresent(*self, holder.get(), "the mark _button")) co_return;
    objects = self->LevelObjects();
    hero = objects ? objects->PlayerCharacter() : nullptr;
    if (hero) holder->transform()->SetPosition(hero->transform()->position() + engine::Vector3(2, 3, 0));
    co_yield engine::WaitForSecondsRealtime(0.1f);
    // The holder has a reference of its own and may go while the scene lives, so both are tested.
    if (!self || !holder) co_return;

    // Must come before the button's position is read below, or the hand could be placed by an
    // outdated one.
    holder->UpdatePosition(true);
    ScenarioSimpleButton* button = holder->Button();
    TutorialBlocker* hand = TutorialBlocker::Instance();
    if (IsSceneObjectPresent(*self, button, "the button of _button") &&
        IsSceneObjectPresent(*self, hand, "the tutorial hand")) {
        engine::Transform* buttonTransform = button->transform();
        // The hand points 30 interface units below the button, whatever the canvas's world scale.
        engine::Transform* overlay = buttonTransform->parent();
        // The 30 units are taken off in the parent's space and then converted to world space:
        // under an unrotated parent with a world scale of 0.5 the hand ends up 15 world units
        // lower. Without a parent the button's own position is used.
        engine::Vector3 below = buttonTransform->localPosition() - engine::Vector3(0, 30, 0);
        hand->Show(button->Button(), buttonTransform, 1, TutorialType::None, "home", true,
                   overlay ? overlay->TransformPoint(below) : buttonTransform->position());
    }
    // Reached without the tutorial hand too, since the hand only points and it is the click that
    // ends the scene.
    co_yield ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(self->ScenariosManager(), holder.get());
}

}  // namespace

void S01_01_Dream_Intro::Describe(engine::json::Members<S01_01_Dream_Intro>& m) {
    m.Field("_button", &S01_01_Dream_Intro::_button)
        .Field("_cameraPosition", &S01_01_Dream_Intro::_cameraPosition);
}

// Each object is checked by itself, so a missing hero does not keep the sign hidden or the door
// unlocked. Only a missing registry stops the whole preparation.
void S01_01_Dream_Intro::OnInitialize() {
    HomeLevelObjects* objects = LevelObjects();
    if (!IsSceneObjectPresent(*this, objects, "the home scene's registry")) return;
    if (PlayerCharacter* hero = objects->PlayerCharacter(); IsSceneObjectPresent(*this, hero, "the hero"))
        hero->gameObject()->SetActive(false);
    if (engine::Transform* sign = objects->SaleSign(); IsSceneObjectPresent(*this, sign, "the sale sign"))
        sign->gameObject()->SetActive(true);
    if (Door* door = objects->EntranceDoor(); IsSceneObjectPresent(*this, door, "the entrance door"))
        door->SetLocked(true);
}

// These names must match the registry's field names, so renaming a field there needs the same
// change here.
std::vector<std::string> S01_01_Dream_Intro::RequiredLevelObjects() const {
    return {"_saleSign", "_entranceDoor", "_firstLaneRoadUpPoint", "_firstLaneRoadDownPoint",
            "_firstLaneRoadParkingPoint"};
}

engine::Routine S01_01_Dream_Intro::Run() {
    return Play(this);
}

std::string S01_01_Dream_Intro::HousePurchaseId() {
    // The story names what it sells in its shop step; older settings named it nowhere.
    if (const MetaStoryData* story =
            GameSettings::Instance().GetMetaStoryByType(MetaStoryType::HouseDreamAndPurchase)) {
        // The first shop step whose id is not empty and has an economy entry wins. A step with an
        // id unknown to the economy is passed over, so the result may still be the fallback.
        for (const MetaStoryStepData& step : story->StorySteps())
            if (step.Type() == MetaStoryStepType::Shop && !step.Id().empty() && EconomyEntry(step.Id()))
                return step.Id();
    }
    return kLegacyHousePurchaseId;
}

void S01_01_Dream_Intro::TopUpMoneyForTheHouse() {
    const PaidProductEcomomyDescriptor* entry = EconomyEntry(HousePurchaseId());
    // The fallback id may have no economy entry either; then there is no price to reach and the
    // money stays as it is.
    if (!entry) return;
    GameStatistics& statistics = GameStatistics::Instance();
    // Money is only raised as far as the price: with 300 held and a price of 1000, 700 is added,
    // and with 1000 or more nothing is. A second call therefore adds nothing while the money is
    // still there.
    if (statistics.Bucks() >= entry->Price()) return;
    const int missing = entry->Price() - statistics.Bucks();
    statistics.IncBucks(missing, std::nullopt);
    // The statistics were credited first, so a missing HUD does not cost the player the money.
    if (HUDManager* hud = HUDManager::Instance()) hud->AddBucks(missing, false, 0.3f);
}
