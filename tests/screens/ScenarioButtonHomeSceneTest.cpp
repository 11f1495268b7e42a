// A floating scenario button in the home scene as authored: while a scene waits for its tap, the
// overlay's touch blocker covers the rest of the home interface but not the button.
#include <gtest/gtest.h>

#include <optional>

#include "characters/GameplayCamera.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenarioSimpleButtonHolderExtensions.h"
#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Camera.h"
#include "screens/HomeScreen.h"
#include "support/AuthoredContentSession.h"
#include "support/InterfaceTestKit.h"
#include "ui/ScreenTestKit.h"

using namespace engine;

namespace {

class ScenarioButtonHomeSceneTest : public ::testing::Test {
protected:
    testing_support::AuthoredContentSession content;
    // Must come after content: members are built in declaration order, and this reference is taken
    // from the session.
    Engine& game = content.Game();
};

TEST_F(ScenarioButtonHomeSceneTest, TheBlockerCoversTheHomeButNotTheButtonItWaitsOn) {
    testing_support::MainScene main;
    main.Load();
    ASSERT_TRUE(SceneManager::LoadScene("HomeScreen").IsValid());
    testing_support::Frames(game, 2);
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    ASSERT_NE(objects, nullptr);
    ScenariosManager* runner = objects->ScenariosManager();
    ASSERT_NE(runner, nullptr);
    auto* screen = FindObjectOfType<HomeScreen>();
    ASSERT_NE(screen, nullptr);

    // Where the camera looks, so that the button is in the middle of the screen.
    Transform* view = GameplayCamera::Instance()->Camera()->transform();
    GameObject* point = GameObject::Create("ButtonPoint");
    point->transform()->SetPosition(view->position() + view->forward() * 10);
    // Switched off before the holder is added, so that it wakes only at SetActive(true), with its
    // template and hide flag set; the button exists right after that.
    point->SetActive(false);
    auto* holder = point->AddComponent<ScenarioSimpleButtonHolder>();
    holder->_buttonTemplate = Resources::Load<ScenarioSimpleButton>("Interface/ScenarioSimpleButton");
    holder->_hideOnAwake = true;
    point->SetActive(true);
    ASSERT_NE(holder->Button(), nullptr);
    // The button hangs under the overlay's root, not under the point, which is how it can lie
    // above the blocker.
    EXPECT_EQ(holder->Button()->transform()->parent(), objects->OverlayRoot());

    RoutineHandle wait =
        StartCoroutine(runner, ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner, holder));
    // The routine needs some frames to show the button and raise the blocker before the checks.
    testing_support::Frames(game, 30);
    EXPECT_FALSE(objects->IsLevelHudTouchEnabled());
    // TapPoint gives no point for a covered control. The same call on the same button succeeds at
    // the end, so it is the blocker that hid it.
    EXPECT_FALSE(ScriptedTarget::TapPoint(*screen->_nextDayButton->gameObject()))
        << "the home's own buttons are behind the blocker";
    std::optional<Vector2> at = ScriptedTarget::TapPoint(*holder->Button()->gameObject());
    ASSERT_TRUE(at) << "the scenario button is above it";
    testing_support::Tap(game, *at);
    // The wait ends within the frames that Tap itself runs, and its end lifts the blocker.
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(objects->IsLevelHudTouchEnabled());
    EXPECT_TRUE(ScriptedTarget::TapPoint(*screen->_nextDayButton->gameObject()));
}

}  // namespace
