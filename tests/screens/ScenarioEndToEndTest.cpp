// One scripted scene of every kind of action, played by the runner in the home as authored: the hero
// walks a path and turns, the camera glides, the taxi arrives and leaves, the hero and the girl speak a
// line each (paged by taps), and a floating button waits for a tap. Afterwards the home is as the scene
// found it: touch, the camera's follow and target, and the hero's speed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/GameplayCamera.h"
#include "characters/PlayerCharacter.h"
#include "foundation/MetaDialogMessage.h"
#include "foundation/WayPoints.h"
#include "home/CameraActions.h"
#include "home/CarMoveAction.h"
#include "home/CommonActions.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenarioSimpleButton.h"
#include "home/ScenarioSimpleButtonHolder.h"
#include "home/ScenarioSimpleButtonHolderExtensions.h"
#include "home/ScenariosManager.h"
#include "level/GameState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/input/ScriptedTarget.h"
#include "screens/MetaStoryScreen.h"
#include "support/AuthoredContentSession.h"
#include "support/InterfaceTestKit.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// The marks a scene's template would carry, placed by the test in the authored house.
struct Marks {
    std::vector<Vector3> path;
    Vector3 facing;
    Vector3 cameraPoint;
    Ref<ScenarioSimpleButtonHolder> button;
};

Routine Play(Ref<ScenariosManager> runner, Marks marks, std::shared_ptr<Journal> journal) {
    const Ref<HomeLevelObjects> objects(runner->LevelObjects());
    journal->push_back("walk");
    co_yield PlayerCharacterActions::MovePlayerCharacter(runner.get(), WayPoints(marks.path),
                                                         ScenarioBehaviour::CharactersSpeed, true);
    journal->push_back("turn");
    co_yield PlayerCharacterActions::RotatePlayerCharacter(runner.get(), marks.facing);
    journal->push_back("glide");
    co_yield CameraActions::MoveCamera(runner.get(), marks.cameraPoint, 5);
    journal->push_back("taxi arrives");
    if (!objects) co_return;
    CarMoveAction taxi(objects->Taxi(), objects->SecondLaneRoadDownPoint(), objects->SecondLaneRoadUpPoint(),
                       objects->SecondLaneRoadParkingPoint());
    co_yield taxi.RunArrive();
    co_yield CommonActions::Delay(0.5f);
    journal->push_back("taxi leaves");
    co_yield taxi.RunAway();
    journal->push_back("talk");
    std::vector<MetaDialogMessage> lines;
    lines.push_back(MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "Who is it?"));
    lines.push_back(MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "Only me!"));
    co_yield DialogActionExtensions::ShowDialog(runner.get(), std::move(lines));
    journal->push_back("button");
    co_yield ScenarioSimpleButtonHolderExtensions::WaitForButtonClick(runner.get(), marks.button.get());
    journal->push_back("done");
}

// A scene of the test only, with its marks given in place of a template's.
class EveryActionScene : public ScenarioBehaviour {
public:
    Marks marks;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Routine Run() override { return Play(ScenariosManager(), marks, journal); }
};

class ScenarioEndToEndTest : public ::testing::Test {
protected:
    // The main scene with the session, whose switch is the interface's touch, then the home.
    void LoadHome() {
        main.Load();
        {
            // The session wakes without its splash, music and HUD, which this test does not need.
            LogCapture quiet;
            GameObject* sessionObject = GameObject::Create("Session");
            sessionObject->SetActive(false);
            session = sessionObject->AddComponent<GameState>();
            session->_eventSystem = main.events.get();
            sessionObject->SetActive(true);
        }
        ASSERT_TRUE(SceneManager::LoadScene("HomeScreen").IsValid());
        Seconds(0.5f);
    }
    void Seconds(float seconds) {
        testing_support::Frames(game, static_cast<int>(seconds / testing_support::kFrame + 0.5f));
    }
    // Plays until the scene reaches `step`, at most `limit` seconds; with `pageDialogs` a dialog on the
    // way is paged on by a tap each second.
    bool PlayUntil(const Journal& journal, const std::string& step, float limit = 30,
                   bool pageDialogs = false) {
        for (int frame = 1; frame < static_cast<int>(limit / testing_support::kFrame); ++frame) {
            if (!journal.empty() && journal.back() == step) return true;
            const bool paging =
                pageDialogs && frame % 60 == 0 && UIScreenLayout::FindScreen<MetaStoryScreen>();
            paging ? TapTheMiddle() : testing_support::Frames(game);
        }
        return false;
    }
    void TapTheMiddle() { testing_support::Tap(game, {540, 960}); }

    // The home's registry, runner and hero, and a floating button over the taxi's parking place.
    void FindTheCast() {
        objects = HomeLevelObjects::Current();
        ASSERT_TRUE(objects);
        runner = objects->ScenariosManager();
        ASSERT_TRUE(runner);
        hero = objects->PlayerCharacter();
        ASSERT_TRUE(hero);
        ASSERT_NE(objects->Taxi(), nullptr);
        GameObject* point = GameObject::Create("ButtonPoint");
        point->transform()->SetPosition(objects->SecondLaneRoadParkingPoint());
        point->SetActive(false);
        holder = point->AddComponent<ScenarioSimpleButtonHolder>();
        holder->_buttonTemplate = Resources::Load<ScenarioSimpleButton>("Interface/ScenarioSimpleButton");
        holder->_hideOnAwake = true;
        point->SetActive(true);
    }
    // A short path in the living room from where the hero stands, at its height.
    EveryActionScene* MakeScene() {
        const Vector3 start = hero->transform()->position();
        auto* scene = GameObject::Create("EveryActionScene")->AddComponent<EveryActionScene>();
        scene->marks.path = {start + Vector3(0.8f, 0, 0), start + Vector3(0.8f, 0, 0.8f)};
        scene->marks.facing = Vector3(0, 0, -1);
        scene->marks.cameraPoint = objects->SecondLaneRoadParkingPoint();
        scene->marks.button = holder;
        return scene;
    }

    // What a scene must leave as it found it.
    struct HomeState {
        bool touch;
        bool hudTouch;
        bool follow;
        Transform* target;
        float speed;
    };
    void ExpectAsBefore(const HomeState& before) const {
        const HomeState now = State();
        EXPECT_EQ(now.touch, before.touch) << "touch";
        EXPECT_EQ(now.hudTouch, before.hudTouch) << "the home interface's touch (the overlay's blocker)";
        EXPECT_EQ(now.follow, before.follow) << "the camera's follow";
        EXPECT_EQ(now.target, before.target) << "the camera's target";
        EXPECT_EQ(now.speed, before.speed) << "the hero's speed";
    }
    HomeState State() const {
        return {runner->IsTouchEnabled(), objects->IsLevelHudTouchEnabled(), runner->IsCameraFollows(),
                runner->CameraTarget(), hero->DefaultVelocity()};
    }

    testing_support::AuthoredContentSession content;
    Engine& game = content.Game();
    testing_support::MainScene main;
    Ref<GameState> session;
    Ref<HomeLevelObjects> objects;
    Ref<ScenariosManager> runner;
    Ref<PlayerCharacter> hero;
    Ref<ScenarioSimpleButtonHolder> holder;
};

TEST_F(ScenarioEndToEndTest, ASceneOfEveryActionPlaysThroughAndLeavesTheHomeAsItFoundIt) {
    LoadHome();
    FindTheCast();
    GameplayCamera* camera = GameplayCamera::Instance();
    ASSERT_NE(camera, nullptr);
    const HomeState before = State();
    ASSERT_TRUE(before.touch && before.hudTouch && before.follow);
    ASSERT_EQ(before.target, hero->transform()) << "the home's camera follows the hero";
    ASSERT_NE(before.speed, ScenarioBehaviour::CharactersSpeed) << "so that the walk's own speed would show";

    EveryActionScene* scene = MakeScene();
    std::shared_ptr<Journal> journal = scene->journal;

    int calls = 0;
    runner->RunScenario(static_cast<IScenario*>(scene), [&] { ++calls; });
    EXPECT_FALSE(runner->IsTouchEnabled());

    // The walk, with the camera following the hero meanwhile, then the turn.
    Seconds(0.2f);
    ASSERT_EQ(journal->back(), "walk");
    EXPECT_TRUE(runner->IsCameraFollows());
    EXPECT_EQ(runner->CameraTarget(), hero->transform());
    ASSERT_TRUE(PlayUntil(*journal, "turn"));
    EXPECT_FALSE(runner->IsCameraFollows()) << "back to the scene's lock, for the glide";
    const Vector3 reached = hero->transform()->position();
    EXPECT_LT(
        Vector2(reached.x - scene->marks.path.back().x, reached.z - scene->marks.path.back().z).magnitude(),
        0.5f);
    ASSERT_TRUE(PlayUntil(*journal, "glide"));
    EXPECT_GT(Vector3::Dot(hero->transform()->forward(), scene->marks.facing), 0.99f);

    // The camera frames the parking place; the taxi drives in, waits and drives off.
    ASSERT_TRUE(PlayUntil(*journal, "taxi arrives"));
    EXPECT_LE((camera->transform()->position() - camera->GetCameraPositionForPoint(scene->marks.cameraPoint))
                  .sqrMagnitude(),
              0.0005f);
    ASSERT_TRUE(PlayUntil(*journal, "taxi leaves"));
    EXPECT_TRUE(objects->Taxi()->gameObject()->activeSelf());
    EXPECT_TRUE(Approximately(objects->Taxi()->position(), objects->SecondLaneRoadParkingPoint()));
    ASSERT_TRUE(PlayUntil(*journal, "talk"));
    EXPECT_FALSE(objects->Taxi()->gameObject()->activeSelf());

    // Two lines, each typed out before its tap: a tap goes on, the last one closes the dialog; the
    // girl's line brings the girl, who did not live here yet.
    ASSERT_EQ(HomeHandler::Instance()->Characters().size(), 1u);
    Seconds(1);
    MetaStoryScreen* dialog = UIScreenLayout::FindScreen<MetaStoryScreen>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(runner->IsTouchEnabled()) << "the dialog takes taps";
    int taps = 0;
    for (; taps < 4 && journal->back() == "talk"; ++taps) {
        TapTheMiddle();
        Seconds(1);
    }
    ASSERT_EQ(journal->back(), "button");
    EXPECT_EQ(taps, 2) << "each line was typed out by the time of its tap";
    EXPECT_EQ(HomeHandler::Instance()->Characters().size(), 2u);
    EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);

    // The floating button, alone above the overlay's blocker, waits for its tap.
    Seconds(1);
    EXPECT_FALSE(objects->IsLevelHudTouchEnabled());
    std::optional<Vector2> at = ScriptedTarget::TapPoint(*holder->Button()->gameObject());
    ASSERT_TRUE(at);
    testing_support::Tap(game, *at);
    ASSERT_TRUE(PlayUntil(*journal, "done", 1));
    Seconds(0.5f);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner->IsRunning());
    ExpectAsBefore(before);
    EXPECT_FALSE(holder->Button()->Visible()) << "hidden again, as the scene found it";
}

TEST_F(ScenarioEndToEndTest, ASceneStoppedInAnyActionLeavesTheHomeAsItFoundIt) {
    LoadHome();
    FindTheCast();
    const HomeState before = State();
    struct Case {
        const char* step;
        float into;  // seconds into the step
    };
    const Case cases[] = {
        {"walk", 0.2f}, {"glide", 0.05f}, {"taxi leaves", 0.3f}, {"talk", 1}, {"button", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EveryActionScene* scene = MakeScene();
        std::shared_ptr<Journal> journal = scene->journal;
        int calls = 0;
        runner->RunScenario(static_cast<IScenario*>(scene), [&] { ++calls; });
        ASSERT_TRUE(PlayUntil(*journal, c.step, 30, true));
        Seconds(c.into);
        ASSERT_EQ(journal->back(), c.step) << "still in the step when stopped";
        runner->StopCurrentScenario();
        EXPECT_EQ(calls, 1);
        ExpectAsBefore(before);

        const Vector3 stoppedAt = hero->transform()->position();
        Seconds(0.5f);
        EXPECT_LT((hero->transform()->position() - stoppedAt).magnitude(), 0.05f) << "the hero stands still";
        EXPECT_FALSE(objects->Taxi()->gameObject()->activeSelf()) << "no taxi is left on the street";
        EXPECT_FALSE(holder->Button()->Visible());
        // The dialog stays open until the player closes it, with touch on as the home had it.
        if (UIScreenLayout::FindScreen<MetaStoryScreen>()) {
            EXPECT_STREQ(c.step, "talk");
            for (int tap = 0; tap < 4 && UIScreenLayout::FindScreen<MetaStoryScreen>(); ++tap) {
                TapTheMiddle();
                Seconds(1);
            }
            EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);
        }
        ExpectAsBefore(before);
    }
}

}  // namespace
