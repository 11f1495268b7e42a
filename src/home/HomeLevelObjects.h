#pragma once
// The home scene's registry of objects and anchor points that the home screen, the story machine and
// the scripted scenes use: the runner, navigation, the room bar, the front door and the street's
// lanes, the props that stories switch on and off, and the characters. One per home scene; Current()
// finds it on first use and a second one stays inert.
#include <string>
#include <vector>

#include "characters/HomeLevelObjectsServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace engine

namespace Home::UI {
class TutorialRectHighlighter;
}

class CatController;
class Confetti;
class Door;
class GameplayCamera;
class GirlCharacter;
class HomeScreenSceneServices;
class PlayerCharacter;
class ScenariosManager;
class UnlockRoomsProgressBar;

class HomeLevelObjects : public engine::Behaviour, public HomeLevelObjectsServices {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> _levelColliders;
    engine::Ref<::ScenariosManager> _scenariosManager;
    engine::Ref<Home::Navigation::NavigationController> _navigationController;
    engine::Ref<Home::UI::TutorialRectHighlighter> _tutorialRectHighlighter;
    engine::Ref<::UnlockRoomsProgressBar> _unlockRoomsProgressBar;
    // Looked up in the loaded scenes when the scene leaves it unset.
    engine::Ref<HomeScreenSceneServices> _homeScreen;
    engine::Ref<::Confetti> _confetti;
    engine::Ref<engine::RectTransform> _overlayRoot;
    engine::Ref<engine::GameObject> _overlayTouchBlocker;
    engine::Ref<Door> _entranceDoor;
    engine::Ref<engine::Transform> _saleSign;
    engine::Ref<engine::Transform> _saleSignPoofRoot;
    engine::Ref<engine::Transform> _firstLaneRoadUpPoint;
    engine::Ref<engine::Transform> _firstLaneRoadDownPoint;
    engine::Ref<engine::Transform> _firstLaneRoadParkingPoint;
    engine::Ref<engine::Transform> _secondLaneRoadUpPoint;
    engine::Ref<engine::Transform> _secondLaneRoadDownPoint;
    engine::Ref<engine::Transform> _secondLaneRoadParkingPoint;
    engine::Ref<engine::Transform> _taxi;
    engine::Ref<engine::Transform> _deliveryCar;
    engine::Ref<engine::Transform> _floversInVase;
    engine::Ref<engine::GameObject> _fireAlert;
    engine::Ref<engine::GameObject> _waterAccident;
    engine::Ref<engine::GameObject> _socketAlert;
    engine::Ref<engine::GameObject> _livingRoomSocketAlert;
    engine::Ref<engine::GameObject> _oldPlant;
    engine::Ref<engine::GameObject> _brokenOldPlant;
    engine::Ref<engine::GameObject> _fireplaceSmokeFx;
    engine::Ref<engine::ParticleSystem> _fxStench;

    // The cached registry, else the first one found in the loaded scenes; null when there is none.
    static HomeLevelObjects* Current();

    // Each null when the scene leaves it unset.
    engine::GameObject* LevelColliders() const { return _levelColliders.get(); }
    ::ScenariosManager* ScenariosManager() const { return _scenariosManager.get(); }
    Home::Navigation::NavigationController* NavigationController() const override {
        return _navigationController.get();
    }
    Home::UI::TutorialRectHighlighter* TutorialRectHighlighter() const {
        return _tutorialRectHighlighter.get();
    }
    ::UnlockRoomsProgressBar* UnlockRoomsProgressBar() const { return _unlockRoomsProgressBar.get(); }
    HomeScreenSceneServices* HomeScreen();
    ::Confetti* Confetti() const { return _confetti.get(); }
    engine::RectTransform* OverlayRoot() const { return _overlayRoot.get(); }
    // True exactly while the overlay's touch blocker is hidden; false for true shows it.
    bool IsLevelHudTouchEnabled() const;
    void SetIsLevelHudTouchEnabled(bool enabled);

    Door* EntranceDoor() const override { return _entranceDoor.get(); }
    // Just beside, inside and outside the front door; zero without a door.
    engine::Vector3 EntranceDoorPoint() const;
    engine::Vector3 EntranceDoorInsidePoint() const;
    engine::Vector3 EntranceDoorOutsidePoint() const;
    engine::Transform* SaleSign() const { return _saleSign.get(); }
    engine::Transform* SaleSignPoofRoot() const { return _saleSignPoofRoot.get(); }
    // World positions of the road lanes' anchors; zero for an unset one.
    engine::Vector3 FirstLaneRoadUpPoint() const;
    engine::Vector3 FirstLaneRoadDownPoint() const;
    engine::Vector3 FirstLaneRoadParkingPoint() const;
    engine::Vector3 SecondLaneRoadUpPoint() const;
    engine::Vector3 SecondLaneRoadDownPoint() const;
    engine::Vector3 SecondLaneRoadParkingPoint() const;
    engine::Transform* Taxi() const { return _taxi.get(); }
    engine::Transform* DeliveryCar() const { return _deliveryCar.get(); }
    engine::Transform* FloversInVase() const { return _floversInVase.get(); }
    engine::GameObject* FireAlert() const { return _fireAlert.get(); }
    engine::GameObject* WaterAccident() const { return _waterAccident.get(); }
    engine::GameObject* SocketAlert() const { return _socketAlert.get(); }
    engine::GameObject* LivingRoomSocketAlert() const { return _livingRoomSocketAlert.get(); }
    engine::GameObject* OldPlant() const { return _oldPlant.get(); }
    engine::GameObject* BrokenOldPlant() const { return _brokenOldPlant.get(); }
    engine::GameObject* FireplaceSmokeFx() const { return _fireplaceSmokeFx.get(); }
    engine::ParticleSystem* FxStench() const { return _fxStench.get(); }

    // The scene's single gameplay camera; null when there is none.
    ::GameplayCamera* GameplayCamera() const;
    // The home handler's hero; null without a handler or hero.
    ::PlayerCharacter* PlayerCharacter() const;
    // The home handler's girl, made when she does not exist yet; null without a handler.
    ::GirlCharacter* GirlCharacter() const;
    // The cat of the selected variant of the cat set; null when no variant is selected.
    CatController* Cat() const override;
    // The selected car, or the car set's placeholder; null without a handler or car part.
    engine::GameObject* Car() const;

    void Awake() override;

    static void Describe(engine::json::Members<HomeLevelObjects>& m);
    static std::vector<std::string> RequiredReferences();

private:
    inline static engine::Ref<HomeLevelObjects> _current;
};
