/*
 * Makes the characters of the home, spreads them over the free spawn points and tells listeners
 * when the hero leaves. Awake makes the available characters and listens to the entrance; Start
 * then places them and lets the active story adjust its home objects. Both go through
 * GetCharacter, which keeps what it has made in _charactersByType, so a character asked for
 * earlier is reused. The room and part handlers are made when first asked for.
 */
#include "home/HomeHandler.h"

#include <string>

#include "characters/BaseCharacter.h"
#include "characters/CharactersFactory.h"
#include "characters/GameplayCamera.h"
#include "characters/PlayerCharacter.h"
#include "foundation/GameStatistics.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HouseEntrance.h"
#include "home/HouseRoomsUIHandler.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(HomeHandler);

namespace {

// The story's scenes walk the hero through the yard's gate (he first arrives that way); only the
// player walking out leaves home.
bool IsSceneScripted() {
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    const ScenariosManager* runner = objects ? objects->ScenariosManager() : nullptr;
    // Without level objects or a runner no scene can be playing, so the hero's exit counts as the
    // player's.
    return runner && runner->IsRunning();
}

}  // namespace

void HomeHandler::Describe(engine::json::Members<HomeHandler>& m) {
    m.Field("_characters", &HomeHandler::_characters)
        .Field("_charactersSpawnPositions", &HomeHandler::_charactersSpawnPositions)
        .Field("_charactersFactory", &HomeHandler::_charactersFactory)
        .Field("_houseEntrance", &HomeHandler::_houseEntrance)
        .Field("_houseRoomsUIHandler", &HomeHandler::_houseRoomsUIHandler);
}

std::vector<std::string> HomeHandler::RequiredReferences() {
    // The two lists are left out, as the code copes with empty ones: without types no one is made
    // in Awake, and without positions the characters stay where they were made.
    return {"_charactersFactory", "_houseEntrance", "_houseRoomsUIHandler"};
}

HomeHandler* HomeHandler::Instance() {
    return engine::CachedInstance(_instance);
}

PlayerCharacter* HomeHandler::MainCharacter() const {
    // Find only looks and never makes the hero, unlike GetCharacter, so this is null until he
    // exists.
    const engine::Ref<BaseCharacter>* hero = _charactersByType.Find(::CharacterType::Hero);
    return hero ? dynamic_cast<PlayerCharacter*>(hero->get()) : nullptr;
}

std::vector<BaseCharacter*> HomeHandler::Characters() const {
    std::vector<BaseCharacter*> characters;
    for (const auto& [type, character] : _charactersByType) {
        // An entry can outlast its character, so the result may be shorter than the map.
        if (character) characters.push_back(character.get());
    }
    return characters;
}

::HouseRoomsHandler& HomeHandler::HouseRoomsHandler() {
    // Made here rather than in Awake, so that others can ask for it before this handler has woken.
    if (!_houseRoomsHandler) _houseRoomsHandler = std::make_unique<::HouseRoomsHandler>();
    return *_houseRoomsHandler;
}

::HousePartsHandler& HomeHandler::HousePartsHandler() {
    if (!_housePartsHandler) _housePartsHandler = std::make_unique<::HousePartsHandler>();
    return *_housePartsHandler;
}

bool HomeHandler::IsCharacterAvailable(::CharacterType type) const {
    switch (type) {
        case ::CharacterType::Hero:
            return true;
        case ::CharacterType::Girl:
            // Asked afresh at each call, so the answer changes once the story is completed; a girl
            // made earlier by GetCharacter does not alter it.
            return GameStatistics::Instance().IsCompletedMetaStory(MetaStoryType::Friend);
        default:
            return false;
    }
}

BaseCharacter* HomeHandler::GetCharacter(::CharacterType type) {
    // An entry whose character has since been destroyed counts as not made, and the new character
    // takes its place in the map.
    if (const engine::Ref<BaseCharacter>* made = _charactersByType.Find(type); made && *made)
        return made->get();
    if (!_charactersFactory) {
        engine::Log::Error(gameObject()->name() +
                           ": there is no characters factory to make a character with.");
        return nullptr;
    }
    BaseCharacter* character = _charactersFactory->CreateCharacter(type, transform());
    // A failed creation is not stored, so the next call tries again.
    if (character) _charactersByType.Set(type, character);
    return character;
}

void HomeHandler::Awake() {
    // The first handler keeps the place; a second one does not replace it.
    if (!_instance) _instance = this;
    for (::CharacterType type : _characters) {
        if (IsCharacterAvailable(type)) GetCharacter(type);
    }
    if (_houseEntrance) {
        engine::Ref<HomeHandler> self = this;
        _entranceEntered = _houseEntrance->OnEntered.Subscribe([self] {
            // An exit during a scene is dropped, not held back until the scene ends. The ref
            // covers an event that arrives after the handler is gone.
            if (self && !IsSceneScripted()) self->OnLeftHome();
        });
    }
}

void HomeHandler::Start() {
    PlaceCharacters();
    HomeLevelObjects* levelObjects = HomeLevelObjects::Current();
    HomeScreenSceneServices* homeScreen = levelObjects ? levelObjects->HomeScreen() : nullptr;
    Meta* meta = homeScreen ? homeScreen->GetMeta() : nullptr;
    // Comes after the placing, so that the story's changes are laid over the random positions and
    // not the other way round.
    if (meta && meta->ActiveStory()) meta->ActiveStory()->ChangeTransformHomeActiveObjects();
}

void HomeHandler::PlaceCharacters() {
    std::vector<engine::Vector3> points;
    for (engine::Vector3 point : _charactersSpawnPositions) {
        // Points in rooms not yet available are sorted out first, so the draw below cannot pick
        // one.
        if (HouseRoomsHandler().IsPointAvailable(point)) points.push_back(point);
    }
    for (::CharacterType type : _characters) {
        if (!IsCharacterAvailable(type)) continue;
        BaseCharacter* character = GetCharacter(type);
        if (!character) continue;
        if (!points.empty()) {
            // Needs a Range that leaves out its upper bound: with 3 points left the index must be
            // 0, 1 or 2.
            auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())));
            engine::Vector3 point = points[index];
            character->transform()->SetPosition(point);
            if (GameplayCamera* camera = GameplayCamera::Instance())
                camera->transform()->SetPosition(camera->GetCameraPositionForPoint(point));
            // A used point leaves the pool, so no two draws share an entry. With 3 points and 2
            // characters one is left over; with 1 point the second character keeps its position
            // and only gets a heading.
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // Turns about the vertical axis only, so the character stays upright.
        character->transform()->SetRotation(
            engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
    }
}
