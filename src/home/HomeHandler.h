#pragma once
// The home scene's handler: makes the characters at home and places them at random free spawn points
// of the unlocked rooms, owns the room model and the house-part registry, and reports the hero walking
// out through the front door. One per home scene; Instance() finds it on first use.
#include <memory>
#include <string>
#include <vector>

#include "characters/HomeHandlerServices.h"
#include "foundation/CharacterType.h"
#include "home/HousePartsHandler.h"
#include "home/HouseRoomsHandler.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

class BaseCharacter;
class CharactersFactory;
class HouseEntrance;
class HouseRoomsUIHandler;
class PlayerCharacter;

class HomeHandler : public engine::Behaviour, public HomeHandlerServices {
public:
    // Set in the scene. The characters the home may hold, in placing order.
    std::vector<::CharacterType> _characters;
    // Candidate world positions for placing them.
    std::vector<engine::Vector3> _charactersSpawnPositions;
    engine::Ref<CharactersFactory> _charactersFactory;
    engine::Ref<HouseEntrance> _houseEntrance;
    engine::Ref<::HouseRoomsUIHandler> _houseRoomsUIHandler;

    // The hero walked out through the entrance.
    engine::Event<> OnLeftHome;

    // The cached handler, else the first one found in the loaded scenes; null when there is none.
    static HomeHandler* Instance();

    // The hero; null when none was made or the Hero entry is not a PlayerCharacter.
    PlayerCharacter* MainCharacter() const;
    // Every character made so far, in the order they were made.
    std::vector<BaseCharacter*> Characters() const override;
    // Each made on first use and kept for the handler's life.
    ::HouseRoomsHandler& HouseRoomsHandler() override;
    ::HousePartsHandler& HousePartsHandler();
    ::HouseRoomsUIHandler* HouseRoomsUIHandler() const { return _houseRoomsUIHandler.get(); }

    // The hero always, the girl once the Friend story is completed, the friend never.
    bool IsCharacterAvailable(::CharacterType type) const;
    // The character of the type, made on first use also when it is not available yet (her dialog
    // and scenes ask for the girl before her story ends); null (logged) when it cannot be made.
    BaseCharacter* GetCharacter(::CharacterType type);

    void Awake() override;
    void Start() override;

    static void Describe(engine::json::Members<HomeHandler>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // Puts the available characters at distinct random spawn points of unlocked rooms and turns
    // each to a random heading; the camera ends over the last one placed.
    void PlaceCharacters();

    inline static engine::Ref<HomeHandler> _instance;

    std::unique_ptr<::HouseRoomsHandler> _houseRoomsHandler;
    std::unique_ptr<::HousePartsHandler> _housePartsHandler;
    engine::OrderedMap<::CharacterType, engine::Ref<BaseCharacter>> _charactersByType;
    engine::Subscription _entranceEntered;
};
