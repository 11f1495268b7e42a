#pragma once
// A home scene built in code over the saved-progress settings: the home handler (made on demand, with
// the real hero and girl templates when a test asks for characters), house parts of the settings'
// variants, rooms over the floor, and an effect pool whose explosions stay out, so that puffs can be
// counted and placed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "characters/BaseCharacter.h"
#include "characters/CharactersFactory.h"
#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HomeHandler.h"
#include "home/HouseEntrance.h"
#include "home/HousePart.h"
#include "home/HouseRoom.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/BoxCollider.h"

namespace testing_support {

class HomeSceneFixture : public SavedProgressFixture {
protected:
    void SetUp() override {
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(engine::ContentLibrary::Mount(content));
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        engine::Random::InitState(1);

        vfxFactory = engine::GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        engine::GameObject* puff = game->BuildPrefab([] {
            auto* vfx = engine::GameObject::Create("Puff")->AddComponent<Vfx>();
            vfx->_lifetime = -1;
            return vfx->gameObject();
        });
        vfxFactory->SetTemplates({puff->GetComponent<Vfx>()});
    }

    // The handler, woken with its fields set, as the scene file would have it.
    HomeHandler* MakeHome(std::vector<CharacterType> characters = {},
                          std::vector<engine::Vector3> spawnPoints = {}) {
        engine::GameObject* object = engine::GameObject::Create("HomeHandler");
        object->SetActive(false);
        auto* factory = object->AddComponent<CharactersFactory>();
        for (const char* prefab : {"Characters/Hero", "Characters/Girl"}) {
            if (characters.empty()) break;
            auto* characterTemplate = engine::Resources::Load<BaseCharacter>(prefab);
            EXPECT_NE(characterTemplate, nullptr) << prefab;
            factory->_charactersTemplates.emplace_back(characterTemplate);
        }
        entrance = engine::GameObject::Create("HouseEntrance")->AddComponent<HouseEntrance>();
        entrance->_tags = {"Player"};
        home = object->AddComponent<HomeHandler>();
        home->_characters = std::move(characters);
        home->_charactersSpawnPositions = std::move(spawnPoints);
        home->_charactersFactory = factory;
        home->_houseEntrance = entrance;
        object->SetActive(true);
        return home;
    }

    // A variant's object with its anchors; `placeholder` may be shared by the parts of a set.
    HousePart* MakePart(const std::string& id, engine::GameObject* placeholder = nullptr,
                        engine::Vector3 position = {}) {
        engine::GameObject* object = engine::GameObject::Create(id);
        object->transform()->SetPosition(position);
        object->SetActive(false);
        auto* part = object->AddComponent<HousePart>();
        part->_id = id;
        part->_placeholder = placeholder;
        part->_bubbleAnchor = engine::GameObject::Create("BubbleAnchor", object->transform())->transform();
        part->_bubbleAnchor->SetLocalPosition({0, 2, 0});
        part->_puffAnchor = engine::GameObject::Create("PuffAnchor", object->transform())->transform();
        part->_puffAnchor->SetLocalPosition({0, 1, 0});
        object->SetActive(true);
        return part;
    }

    // A room whose trigger box covers the floor rectangle from `min` to `max` (x and z).
    HouseRoom* MakeRoom(RoomType type, engine::Vector2 min, engine::Vector2 max) {
        engine::GameObject* object = engine::GameObject::Create("Room");
        object->transform()->SetPosition({(min.x + max.x) / 2, 1, (min.y + max.y) / 2});
        object->SetActive(false);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({max.x - min.x, 2, max.y - min.y});
        box->SetIsTrigger(true);
        auto* room = object->AddComponent<HouseRoom>();
        room->_roomType = type;
        object->SetActive(true);
        return room;
    }

    static void PayAndSelect(const std::string& id) {
        GameStatistics::Instance().ProductWasPaid(id, "home", std::nullopt, false);
        GameStatistics::Instance().ProductWasSelected(id);
    }

    // Puffs played so far: explosions are never given back here.
    int Puffs() const { return vfxFactory->transform()->childCount(); }
    engine::Vector3 LastPuffPosition() const {
        return vfxFactory->transform()->GetChild(Puffs() - 1)->position();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Tick(1.0f / 30);
    }

    VfxFactory* vfxFactory = nullptr;
    HomeHandler* home = nullptr;
    HouseEntrance* entrance = nullptr;
};

}  // namespace testing_support
