// Every story of the authored settings, played in the authored home in the settings' order from its
// first step to its completion: the shop buys the set's first variant, the story purchase screen
// answers bought, the dialogs close as the player pages them, and a floating button is tapped when it
// shows. Each story completes without an error, no scene runs longer than a minute of game time, and
// each leaves the house as its end expects: the props of its accident gone, the cars away, the door open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryHomeFixture.h"
#include "characters/PlayerCharacter.h"
#include "home/ScenarioSimpleButton.h"
#include "level/Door.h"
#include "level/TutorialBlocker.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/json/EnumNames.h"
#include "platform/render/ParticleSystem.h"
#include "support/InterfaceTestKit.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

using namespace engine;

namespace {

constexpr float kSceneLimit = 60;

class EveryStoryPlaysTest : public testing_support::StoryHomeFixture {
protected:
    testing_support::MainScene main;

    // The player: taps the middle of an open dialog every quarter of a second, to complete its line or
    // go on, and taps every scenario button that shows.
    void Player() {
        if (UIScreenLayout::FindScreen<MetaStoryScreen>() && Time::time() - _lastTap >= 0.25f) {
            Input::InjectTouchDown(0, {540, 960});
            Input::InjectTouchUp(0);
            _lastTap = Time::time();
            ++taps;
        }
        for (ScenarioSimpleButton* button : FindObjectsOfType<ScenarioSimpleButton>())
            if (button->Visible() && button->Button() && button->gameObject()->activeInHierarchy())
                button->Button()->onClick.Raise();
    }

    // The props a story switches on for its accident; none stands once its story is over.
    int taps = 0;

    std::vector<std::pair<std::string, GameObject*>> Props() const {
        HomeLevelObjects* objects = Objects();
        return {{"WaterAccident", objects->WaterAccident()},
                {"FireAlert", objects->FireAlert()},
                {"SocketAlert", objects->SocketAlert()},
                {"LivingRoomSocketAlert", objects->LivingRoomSocketAlert()},
                {"BrokenOldPlant", objects->BrokenOldPlant()},
                {"FireplaceSmokeFx", objects->FireplaceSmokeFx()},
                {"FxStench", objects->FxStench() ? objects->FxStench()->gameObject() : nullptr},
                {"SaleSign", objects->SaleSign() ? objects->SaleSign()->gameObject() : nullptr},
                {"Taxi", objects->Taxi() ? objects->Taxi()->gameObject() : nullptr},
                {"DeliveryCar", objects->DeliveryCar() ? objects->DeliveryCar()->gameObject() : nullptr}};
    }

private:
    float _lastTap = -1;
};

TEST_F(EveryStoryPlaysTest, EachStoryOfTheSettingsPlaysToItsEndInTheAuthoredHome) {
    main.Load();
    MetaStoryScreenServices::SetInstance(std::make_shared<testing_support::DialogScreenOpener>());
    LoadHome(MetaStoryType::None);
    // The opening's tutorial hand, as the main scene has it.
    Canvas* canvas = testing_support::CreateCanvas("Tutorial", 50);
    RectTransform* blocker = testing_support::CreateRect("TutorialBlocker", canvas->transform());
    blocker->gameObject()->AddComponent<TutorialBlocker>()->_handBack =
        testing_support::CreateRect("HandBack", blocker);
    // The main scene's effect pool; its explosions stay, so that the puffs can be counted.
    auto* vfxFactory = GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
    GameObject* puff = game.BuildPrefab([] {
        auto* vfx = GameObject::Create("Puff")->AddComponent<Vfx>();
        vfx->_lifetime = -1;
        return vfx->gameObject();
    });
    vfxFactory->SetTemplates({puff->GetComponent<Vfx>()});
    int leftHome = 0;
    auto leaving = HomeHandler::Instance()->OnLeftHome.Subscribe([&leftHome] { ++leftHome; });

    LogCapture log;
    for (const MetaStoryData& story : GameSettings::Instance().MetaStories()) {
        const MetaStoryType type = story.StoryType();
        const std::string name(json::EnumToName(type).value_or("?"));
        SCOPED_TRACE(name);
        const std::size_t firstRun = screen->runs.size();
        screen->meta->StartStory(type);
        ASSERT_TRUE(Until([&] { return !screen->completed.empty() && screen->completed.back() == type; }, 300,
                          [this] { Player(); }))
            << "the story did not complete";
        // Its outro has ended with it; let the last puff and car settle.
        Seconds(0.5f);
        EXPECT_TRUE(screen->interrupted.empty());
        EXPECT_FALSE(Runner()->IsRunning());
        for (std::size_t i = firstRun; i < screen->runs.size(); ++i) {
            const auto& run = screen->runs[i];
            SCOPED_TRACE(run.id);
            ASSERT_TRUE(run.end) << "the scene never ended";
            EXPECT_LE(*run.end - run.start, kSceneLimit);
        }
        for (const auto& [prop, object] : Props()) {
            ASSERT_NE(object, nullptr) << prop;
            EXPECT_FALSE(object->activeSelf()) << prop << " still shows";
        }
        EXPECT_FALSE(Objects()->EntranceDoor()->Locked());
        EXPECT_TRUE(Objects()->PlayerCharacter()->gameObject()->activeSelf());
        EXPECT_TRUE(Objects()->LevelColliders()->activeSelf());
    }
    std::vector<MetaStoryType> all;
    for (const MetaStoryData& story : GameSettings::Instance().MetaStories())
        all.push_back(story.StoryType());
    EXPECT_EQ(screen->completed, all);
    EXPECT_EQ(leftHome, 0) << "the scenes walk the hero through the gate, which is no leaving home";
    // The stand-in main scene has no emoji pool for the characters' idle reactions; nothing else may
    // go wrong.
    for (const LogCapture::Line& line : log.Lines())
        if (line.level >= LogLevel::Error && line.text.find("emoji factory") == std::string::npos)
            ADD_FAILURE() << line.text;
    // Every path of the templates lies on the walkable floor: no steering walk is stopped on its way.
    EXPECT_EQ(log.Count(LogLevel::Warning, "was blocked on its way"), 0);
    // The sale sign, the four alert outros, the fireplace's smoke and the unlocked rooms each puff.
    EXPECT_GE(vfxFactory->transform()->childCount(), 6);
    EXPECT_GT(taps, 0);
    EXPECT_FALSE(purchases->shown.empty());
}

}  // namespace
