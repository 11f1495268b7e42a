// The hint of a collect-all level: shown on its loop while the hero's hands are empty, stopped once the
// hero holds one of the goal's targets; and the marker of level scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionScene.h"
#include "level/Level.h"
#include "level/ObjectQuestHelper.h"
#include "level/ObjectTrigger.h"
#include "level/ObjectTriggerZone.h"
#include "level/ObjectsInteractionsHandler.h"
#include "level/PortableObject.h"
#include "level/PortableObjectReciever.h"
#include "platform/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using testing_session::SessionTest;

class ObjectHintTest : public SessionTest {
protected:
    // A level with a green zone, two green boxes, a purple one and the hero; the goal and its hint timer
    // share an object, as the level scenes have them.
    void BuildLevel() {
        RegisterLevel("Level_A", [this] {
            engine::GameObject::Create("Interactions")->AddComponent<ObjectsInteractionsHandler>();
            auto* heroObject = engine::GameObject::Create("Hero");
            heroObject->transform()->SetPosition({0, 0.5f, -5});
            heroObject->AddComponent<engine::BoxCollider>();
            heroObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            hero = heroObject->AddComponent<PortableObjectReciever>();
            engine::GameObject::Create("Zone")->AddComponent<ObjectTriggerZone>()->_color =
                ObjectColor::Green;
            green = Box("Green", ObjectColor::Green, 0);
            Box("Green2", ObjectColor::Green, 1);
            purple = Box("Purple", ObjectColor::Purple, 2);
            auto* goalObject = engine::GameObject::Create("Collect");
            goalObject->AddComponent<ObjectTrigger>();
            auto* helper = goalObject->AddComponent<ObjectQuestHelper>();
            helper->_hintText = "Pick up a box";
            helper->_playerCharacter = hero.get();
        });
    }

    static PortableObject* Box(const std::string& name, ObjectColor color, int place) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({10.0f + 3.0f * static_cast<float>(place), 0.2f, 0});
        object->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* portable = object->AddComponent<PortableObject>();
        portable->_color = color;
        return portable;
    }

    std::vector<std::string>& Calls() { return hud->hints.calls; }

    engine::Ref<PortableObjectReciever> hero;
    engine::Ref<PortableObject> green;
    engine::Ref<PortableObject> purple;
};

TEST_F(ObjectHintTest, TheHintLoopsWhileTheHandsAreEmptyAndStopsForATarget) {
    BuildLevel();
    StartGame();
    home->Leave();
    Frames(1);
    using Texts = std::vector<std::string>;
    const std::string show = "show Pick up a box";
    Seconds(3.9f);
    EXPECT_TRUE(Calls().empty());
    Seconds(0.2f);
    EXPECT_EQ(Calls(), Texts{show});
    Seconds(8.0f);
    EXPECT_EQ(Calls(), (Texts{show, "hide"}));

    // Something that is not a target, taken and put down, leaves the loop running on its clock.
    hero->TakePortableObject(purple.get());
    Seconds(2.0f);
    ASSERT_EQ(hero->TakenObject(), purple.get());
    hero->DropPortableObject();
    Seconds(2.0f);
    EXPECT_EQ(Calls(), (Texts{show, "hide", show}));

    // A target hides the hint at once and stops the loop.
    hero->TakePortableObject(green.get());
    Frames(1);
    EXPECT_EQ(Calls(), (Texts{show, "hide", show, "hide"}));
    Seconds(30.0f);
    EXPECT_EQ(Calls().size(), 4u);

    // Put down, it starts over: the hint shows 4 s later.
    hero->DropPortableObject();
    Seconds(3.9f);
    EXPECT_EQ(Calls().size(), 4u);
    Seconds(0.2f);
    EXPECT_EQ(Calls().back(), show);
}

TEST_F(ObjectHintTest, AGreenBoxMadeAfterTheGoalIsNoTarget) {
    BuildLevel();
    StartGame();
    PlayFromHome();
    auto* goal = engine::FindObjectOfType<ObjectTrigger>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->TargetObjects().size(), 2u);
    EXPECT_EQ(goal->GetDestinationCount(), 2);

    engine::Ref<PortableObject> late = Box("Late", ObjectColor::Green, 3);
    Frames(1);
    hero->TakePortableObject(late.get());
    Seconds(4.5f);
    EXPECT_EQ(Calls(), std::vector<std::string>{"show Pick up a box"})
        << "the late box does not stop the hint";
}

TEST_F(ObjectHintTest, LevelLoadsTheNumberedSceneBesideTheOpenOnes) {
    int built = 0;
    engine::SceneManager::RegisterBuilder("Level 7", [&built](engine::Scene) {
        engine::GameObject::Create("Root")->AddComponent<Level>();
        ++built;
    });
    LoadMain();
    Level::Load(7);
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_NE(engine::FindObjectOfType<Level>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<GameState>(), nullptr) << "the main scene stays open";
}

}  // namespace
