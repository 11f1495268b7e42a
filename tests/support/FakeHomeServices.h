#pragma once
// Home mode as the home's characters see it, for scenes that have no home: a registry of objects
// with the navigation controller and the entrance door it is given, and a home handler whose rooms
// are all unlocked unless a test locks points.
#include <functional>
#include <vector>

#include "characters/BaseCharacter.h"
#include "characters/HomeHandlerServices.h"
#include "characters/HomeLevelObjectsServices.h"
#include "characters/NavigationController.h"
#include "level/Door.h"
#include "platform/Component.h"

class FakeHomeLevelObjects : public engine::Behaviour, public HomeLevelObjectsServices {
public:
    engine::Ref<Home::Navigation::NavigationController> navigationController;
    engine::Ref<Door> entranceDoor;

    Home::Navigation::NavigationController* NavigationController() const override {
        return navigationController.get();
    }
    Door* EntranceDoor() const override { return entranceDoor.get(); }
    CatController* Cat() const override { return nullptr; }
};

class FakeHouseRooms : public HouseRoomsHandlerServices {
public:
    // Points for which this answers false; every other point lies in an unlocked room.
    std::function<bool(engine::Vector3)> isLocked;

    bool IsPointAvailable(engine::Vector3 point) const override { return !isLocked || !isLocked(point); }
};

class FakeHomeHandler : public engine::Behaviour, public HomeHandlerServices {
public:
    std::vector<engine::Ref<BaseCharacter>> characters;
    FakeHouseRooms rooms;

    std::vector<BaseCharacter*> Characters() const override {
        std::vector<BaseCharacter*> alive;
        for (const auto& character : characters) {
            if (character) alive.push_back(character.get());
        }
        return alive;
    }
    HouseRoomsHandlerServices& HouseRoomsHandler() override { return rooms; }
};
