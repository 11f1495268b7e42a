// The cable level's goal and hint in a played level: connected once, the level completes a second
// later whatever the goal's own delay; the hint stops while the hero holds the plug.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionScene.h"
#include "level/ConnectionQuestHelper.h"
#include "level/ConnectionTrigger.h"
#include "level/Plug.h"
#include "level/PortableObjectReciever.h"
#include "level/Socket.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using testing_session::SessionTest;

class ConnectionGoalTest : public SessionTest {
protected:
    // A target socket far from the hero, a plug and a box apart; the goal sits on the socket with
    // the hint timer.
    void PlayLevel() {
        RegisterLevel("Level_A", [this] {
            auto* heroObject = engine::GameObject::Create("Hero");
            heroObject->transform()->SetPosition({0, 0.5f, -5});
            heroObject->AddComponent<engine::BoxCollider>();
            heroObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            hero = heroObject->AddComponent<PortableObjectReciever>();
            hero->_kinematicJoint = true;
            plug = Portable<Plug>("Plug", 10);
            box = Portable<PortableObject>("Box", 13);
            auto* socketObject = engine::GameObject::Create("Socket");
            socketObject->transform()->SetPosition({0, 0.5f, 5});
            socketObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            socket = socketObject->AddComponent<Socket>();
            socket->_kinematicJoint = true;
            goal = socketObject->AddComponent<ConnectionTrigger>();
            goal->_completeSceneDelay = 3;
            auto* helper = socketObject->AddComponent<ConnectionQuestHelper>();
            helper->_hintText = "Plug it in";
            helper->_playerCharacter = hero.get();
            creationPush = hud->progress.size();
        });
        StartGame();
        PlayFromHome();
        ASSERT_TRUE(goal);
    }

    template <class T>
    static T* Portable(const std::string& name, float x) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({x, 0.2f, 0});
        object->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        return object->AddComponent<T>();
    }

    // The pushes since `from`, as (percent, current number) of one.
    std::vector<std::pair<int, int>> PushesFrom(std::size_t from) const {
        std::vector<std::pair<int, int>> pushes;
        for (std::size_t i = from; i < hud->progress.size(); ++i) {
            const HUDManagerServices::ProgressData& push = hud->progress[i];
            EXPECT_EQ(push.Type(), HUDManagerServices::ProgressType::WiFi);
            EXPECT_EQ(push.TotalNumber(), 1);
            pushes.emplace_back(push.Percent(), push.CurrentNumber());
        }
        return pushes;
    }

    engine::Ref<PortableObjectReciever> hero;
    engine::Ref<Plug> plug;
    engine::Ref<PortableObject> box;
    engine::Ref<Socket> socket;
    engine::Ref<ConnectionTrigger> goal;
    std::size_t creationPush = 0;
};

using Pushes = std::vector<std::pair<int, int>>;

TEST_F(ConnectionGoalTest, TheFirstConnectionWinsOneSecondLaterAndLaterOnesAreIgnored) {
    PlayLevel();
    EXPECT_EQ(PushesFrom(creationPush), (Pushes{{0, 0}}));

    std::size_t from = hud->progress.size();
    socket->TakePortableObject(plug.get());
    EXPECT_TRUE(goal->IsConnected());
    EXPECT_EQ(PushesFrom(from), (Pushes{{1, 1}}));
    Seconds(0.9f);
    EXPECT_TRUE(result->shown.empty()) << "1 s, whatever the goal's own delay";
    Seconds(0.2f);
    EXPECT_EQ(result->shown.size(), 1u);

    // Taken out and put back: nothing more.
    from = hud->progress.size();
    hero->TakePortableObject(plug.get());
    hero->DropPortableObject();
    socket->TakePortableObject(plug.get());
    EXPECT_EQ(PushesFrom(from), Pushes{});
    Seconds(2.0f);
    EXPECT_EQ(result->shown.size(), 1u);
}

TEST_F(ConnectionGoalTest, TheHintStopsWhileTheHeroHoldsThePlugAndNothingElse) {
    PlayLevel();
    Frames(1);
    const std::string show = "show Plug it in";
    using Texts = std::vector<std::string>;
    Seconds(4.1f);
    EXPECT_EQ(hud->hints.calls, Texts{show});

    // The box leaves the loop on; the plug stops it at once.
    hero->TakePortableObject(box.get());
    Seconds(8.0f);
    EXPECT_EQ(hud->hints.calls, (Texts{show, "hide"}));
    hero->DropPortableObject();
    Seconds(4.0f);
    EXPECT_EQ(hud->hints.calls, (Texts{show, "hide", show}));
    hero->TakePortableObject(plug.get());
    Frames(1);
    Seconds(20.0f);
    EXPECT_EQ(hud->hints.calls, (Texts{show, "hide", show, "hide"}));
}

}  // namespace
