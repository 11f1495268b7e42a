// The pause and settings pop-up from its authored scene, over the main scene's HUD, on saved progress
// in a temporary folder: the two modes, the switches, the badge, the back key and the answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Keyboard.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/RectTransformUtility.h"
#include "services/BackButtonStack.h"
#include "support/TempFolder.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/ScreenTestKit.h"
#include "ui/SettingsScreen.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;
using Result = SettingsScreen::SettingsResultType;
using Type = SettingsScreen::SettingsType;

// Below the screens on the back-button stack: counts the presses that get past them.
class LowerBackHandler : public engine::Behaviour, public IBackButtonHandler {
public:
    int presses = 0;
    void OnBackButtonPressed(IBackButtonPressedEventArgs&) override { ++presses; }
};

class SettingsScreenTest : public AuthoredScreenTest {
protected:
    // Opens the screen and lets it pop in; every answer it gives lands in `answers`.
    SettingsScreen* Open(Type type) {
        // The callback writes into this fixture and may run many frames later, when the screen has
        // closed.
        SettingsScreen::Show(SettingsScreen::Parameters{type},
                             [this](SettingsScreen::Result r) { answers.push_back(r.Type); });
        // 24 frames. The pop-in is over by then: the first test finds full scale and full alpha
        // right after this call.
        Play(0.4f);
        // Null if no such screen is there, so tests assert on the result before they use it.
        return UIScreenLayout::FindScreen<SettingsScreen>();
    }
    // Counts 60 frames to the second. The added 0.5 rounds to the nearest frame instead of cutting
    // down: 0.4 s gives 24.5, which becomes 24.
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Lets a close play out and the scene unload.
    void PlayOut() { Play(0.5f); }
    bool Gone() const { return UIScreenLayout::FindScreen<SettingsScreen>() == nullptr; }

    // A finger on the middle of a control, as a player taps it.
    void Tap(AnimatedButton* button) {
        // The cast is unchecked, so the control has to sit on a RectTransform.
        auto* rect = static_cast<engine::RectTransform*>(button->transform());
        auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
        engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        // The tap is sent to a point on the screen, not to the button itself, so the button has to
        // be hit there to react.
        testing_support::Tap(
            game, engine::RectTransformUtility::WorldToScreenPoint(main.uiCamera->Camera(), middle));
    }

    // Open does not clear this list, so a test that opens several screens and checks each answer
    // clears it between them.
    std::vector<Result> answers;
};

TEST_F(SettingsScreenTest, TheModeDecidesTheRestartAndHomeButtonsAndTheBadgeCountsAffordableParts) {
    struct Case {
        Type type;
        int bucks;
        bool holderShown;
        bool badgeShown;
    };
    // Plenty of bucks in the settings must not bring up the badge, and the pause without bucks
    // shows the buttons but no badge. It takes the pause and the money together.
    const Case cases[] = {{Type::Settings, 100000, false, false},
                          {Type::Pause, 0, true, false},
                          {Type::Pause, 100000, true, true}};
    GameStatistics& progress = GameStatistics::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bucks);
        // Set before the screen opens, so the badge is counted from this case's balance.
        progress.SetBucks(c.bucks, std::nullopt);
        SettingsScreen* screen = Open(c.type);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->ScreenParameters);
        EXPECT_EQ(screen->ScreenParameters->Type, c.type);
        EXPECT_EQ(screen->_restartHomeHolder->activeInHierarchy(), c.holderShown);
        EXPECT_EQ(screen->_badgeCounter->_badge->gameObject()->activeSelf(), c.badgeShown);
        if (c.badgeShown) {
            // Without this check the next one would also pass if both counts were 0.
            EXPECT_GT(screen->_badgeCounter->Counter(), 0);
            EXPECT_EQ(screen->_badgeCounter->Counter(), progress.GetNewAvailableProductsCount(c.bucks));
        }
        EXPECT_FLOAT_EQ(screen->_back->localScale().x, 1.0f) << "popped in";
        EXPECT_FLOAT_EQ(screen->_contentCanvasGroup->alpha(), 1.0f);
        EXPECT_NEAR(engine::Color(screen->_shadow->color()).a, 0.4f, 1e-4f);
        screen->Close();
        PlayOut();
        // Stops the test here, because the next round's Show would be refused while this screen is
        // still open.
        ASSERT_TRUE(Gone());
    }
}

TEST_F(SettingsScreenTest, ThePauseAnswersWithThePlayersChoiceAndTheSettingsClose) {
    struct Case {
        Type type;
        // A pointer to member lets the table name a button before any screen exists; each round
        // applies it to the screen it has just opened.
        engine::Ref<AnimatedButton> SettingsScreen::*button;
        Result answer;
    };
    // Restart and home are tapped in the pause alone, since the settings keep their holder hidden.
    const Case cases[] = {{Type::Pause, &SettingsScreen::_restartButton, Result::Restart},
                          {Type::Pause, &SettingsScreen::_homeButton, Result::Home},
                          {Type::Pause, &SettingsScreen::_buttonClose, Result::Close},
                          {Type::Settings, &SettingsScreen::_buttonClose, Result::Close}};
    for (const Case& c : cases) {
        // Leaves just this round's answer for the comparison at the end.
        answers.clear();
        SettingsScreen* screen = Open(c.type);
        ASSERT_NE(screen, nullptr);
        Tap((screen->*c.button).get());
        EXPECT_FALSE(Gone()) << "it plays out first";
        // The answer comes with the end of the closing, not with the tap.
        EXPECT_TRUE(answers.empty());
        PlayOut();
        EXPECT_TRUE(Gone());
        // Comparing the whole list also catches an answer given twice.
        EXPECT_EQ(answers, std::vector<Result>{c.answer});
    }
}

TEST_F(SettingsScreenTest, TwoTapsOnASwitchRestoreTheSavedFlagAndThePicture) {
    struct Case {
        engine::Ref<AnimatedButton> SettingsScreen::*button;
        engine::Ref<engine::Image> SettingsScreen::*image;
        bool (GameStatistics::*flag)() const;
    };
    const Case cases[] = {
        {&SettingsScreen::_buttonMusic, &SettingsScreen::_imageMusic, &GameStatistics::Music},
        {&SettingsScreen::_buttonSound, &SettingsScreen::_imageSound, &GameStatistics::Sound},
        {&SettingsScreen::_buttonVibro, &SettingsScreen::_imageVibro, &GameStatistics::Vibro}};
    GameStatistics& progress = GameStatistics::Instance();
    // Makes sure at least one switch opens in the off state. It has to come before Open, as the
    // pictures are checked as they stand on opening.
    progress.SetVibro(false);
    SettingsScreen* screen = Open(Type::Pause);
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        const bool saved = (progress.*c.flag)();
        engine::Image* picture = (screen->*c.image).get();
        // The names come from the screen's own two sprites, so the check does not depend on what
        // they are called, as long as they differ.
        auto pictureOf = [&](bool on) { return on ? screen->_spriteOn->name : screen->_spriteOff->name; };
        EXPECT_EQ(picture->sprite()->name, pictureOf(saved)) << "opened with the saved switch";

        Tap((screen->*c.button).get());
        EXPECT_EQ((progress.*c.flag)(), !saved);
        EXPECT_EQ(picture->sprite()->name, pictureOf(!saved));

        Tap((screen->*c.button).get());
        // The second tap also leaves the shared progress as this round found it.
        EXPECT_EQ((progress.*c.flag)(), saved);
        EXPECT_EQ(picture->sprite()->name, pictureOf(saved));
    }
    EXPECT_TRUE(answers.empty()) << "the switches leave the screen open";
}

TEST_F(SettingsScreenTest, TheBackKeyClosesOnceAndHoldsTheKeyUntilTheSceneIsGone) {
    auto* lower = engine::GameObject::Create("Lower")->AddComponent<LowerBackHandler>();
    // Added before the screen is shown, so it lies beneath the screen's own entry.
    BackButtonStack::Instance().Add(lower);

    // Busy while it pops in: its controls take no taps and the key is swallowed.
    SettingsScreen::Show(SettingsScreen::Parameters{Type::Pause},
                         [this](SettingsScreen::Result r) { answers.push_back(r.Type); });
    // Two frames instead of the 24 that Open plays, so the pop-in is still running.
    Frames(game, 2);
    SettingsScreen* screen = UIScreenLayout::FindScreen<SettingsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_buttonMusic->IsInteractable());
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    // A close begun by that press would be over after this half second, as PlayOut shows. Finding
    // the screen still there means the press was dropped.
    Play(0.5f);
    EXPECT_FALSE(Gone());
    EXPECT_TRUE(screen->_buttonMusic->IsInteractable());

    // This press starts the close. The next one arrives while the screen plays out, and must
    // neither add a second answer nor slip through to the handler below.
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(game, 3);
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(game, 3);
    EXPECT_FALSE(Gone());
    PlayOut();
    EXPECT_TRUE(Gone());
    EXPECT_EQ(answers, std::vector<Result>{Result::Close});
    EXPECT_EQ(lower->presses, 0) << "the screen held every press while it was there";

    // With the screen gone its hold on the key has ended, so this press is the first to reach the
    // lower handler.
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(game, 2);
    EXPECT_EQ(lower->presses, 1);
    // The stack is a shared instance that outlasts this test, so the handler's raw pointer must
    // not stay in it.
    BackButtonStack::Instance().Remove(lower);
}

TEST_F(SettingsScreenTest, ACloseWithoutAnAnswerResumesAndTheFirstCloseWins) {
    SettingsScreen* screen = Open(Type::Pause);
    ASSERT_NE(screen, nullptr);
    // A null result still reaches the caller as Close.
    screen->Close(nullptr);
    // Both calls come after the close has begun, so they neither replace its answer nor add their
    // own.
    screen->Home();
    screen->Restart();
    PlayOut();
    EXPECT_TRUE(Gone());
    EXPECT_EQ(answers, std::vector<Result>{Result::Close});
}

TEST_F(SettingsScreenTest, ASecondShowWhileOneIsOpenIsRefused) {
    // The HUD's settings and pause buttons stay tappable over the screen.
    SettingsScreen* first = Open(Type::Settings);
    ASSERT_NE(first, nullptr);
    // Captures from here to the end of the test, so the count of warnings adds up: 1 after the
    // first refusal, 2 after the second.
    engine::LogCapture log;
    SettingsScreen::Show(SettingsScreen::Parameters{Type::Pause},
                         [this](SettingsScreen::Result r) { answers.push_back(r.Type); });
    Play(0.4f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already open"), 1);
    EXPECT_EQ(UIScreenLayout::Screens().size(), 1u);
    // The same pointer and a list of one show that the second call neither replaced the screen nor
    // stacked another on it.
    EXPECT_EQ(UIScreenLayout::FindScreen<SettingsScreen>(), first);
    EXPECT_FALSE(first->_restartHomeHolder->activeInHierarchy()) << "still the settings";

    // Also while it plays out.
    first->Close();
    // Refused as well: the screen counts as open until its closing has finished, not just until
    // Close is called.
    SettingsScreen::Show(SettingsScreen::Parameters{Type::Pause});
    PlayOut();
    EXPECT_TRUE(Gone());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already open"), 2);
    EXPECT_EQ(answers, std::vector<Result>{Result::Close}) << "only the first screen answers";

    ASSERT_NE(Open(Type::Pause), nullptr) << "once it is gone it opens again";
}

// Asks the registered type description and opens no screen: each of the three fields must be found
// there in the Saved scope.
TEST_F(SettingsScreenTest, EveryScreenTakesItsLayoutFieldsFromItsFile) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("SettingsScreen");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->description, nullptr);
    for (const char* field : {"_excludeFromLayout", "_canvas", "_graphicRaycaster"})
        EXPECT_NE(type->description->Find(field, engine::json::Scope::Saved), nullptr) << field;
}

}  // namespace
