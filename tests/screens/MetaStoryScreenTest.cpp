// The story dialog from its authored scene, opened as the story and the scripted scenes open it: the
// bubble over its speaker, each line typed letter by letter on real time, taps that complete a line
// or go on, the back key that never gets past the dialog, and the one fade-out after the last line.
#include "screens/MetaStoryScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/BaseCharacter.h"
#include "characters/CharactersFactory.h"
#include "characters/GameplayCamera.h"
#include "characters/GirlCharacter.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HouseEntrance.h"
#include "home/MetaStoryScreenServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "services/BackButtonStack.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;
using testing_support::kFrame;

using Line = std::pair<CharacterType, std::string>;

// Below the dialog on the back-button stack: counts the presses that get past it.
class LowerBackHandler : public engine::Behaviour, public IBackButtonHandler {
public:
    int presses = 0;
    // The press is counted and handed on, so this handler observes the stack without holding a
    // press back.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        ++presses;
        BackButtonPressedEventArgsExtensions::PassThrough(args);
    }
};

// Each test opens the dialog with its own lines and then moves time, taps or presses back. The
// callback given to the opener counts in closed, so a test that runs several dialogs expects one
// count for each.
class MetaStoryScreenTest : public AuthoredScreenTest {
protected:
    // Opens the dialog through the opener the screen installs; the first line starts in that frame.
    MetaStoryScreen* Open(const std::vector<Line>& lines) {
        std::vector<MetaDialogMessage> messages;
        for (const auto& [speaker, text] : lines)
            messages.push_back(MetaDialogMessage::CreateDialogMessage(speaker, text));
        MetaStoryScreenServices* opener = MetaStoryScreenServices::Instance();
        EXPECT_NE(opener, nullptr);
        if (!opener) return nullptr;
        opener->Show(MetaStoryStepData::CreateDialogData(std::move(messages)), [this] { ++closed; });
        // A single frame is enough for the screen to load and start its first line, so the time a
        // test plays afterwards counts almost from the line's beginning.
        Frames(game);
        return UIScreenLayout::FindScreen<MetaStoryScreen>();
    }
    void Play(float seconds, float frame = kFrame) {
        // The division is rounded to the nearest whole number of frames, so a float result just
        // below one does not lose a frame.
        Frames(game, static_cast<int>(seconds / frame + 0.5f), frame);
    }
    void TapTheMiddle() { testing_support::Tap(game, {540, 960}); }
    void PressBack() {
        engine::Keyboard::InjectPress(engine::KeyCode::Escape);
        Frames(game);
    }
    // Valid only while the dialog has a line to show. The screen lets its bubble go when the last
    // line is left, and this would then dereference null.
    static MetaStoryScreenMessage& Bubble(MetaStoryScreen* screen) { return *screen->_storyScreenMessage; }
    static std::string Shown(MetaStoryScreen* screen) { return Bubble(screen)._message->text(); }

    // A home whose factory has these characters' templates, none of them made yet.
    HomeHandler* MakeHome(const std::vector<std::string>& prefabs = {"Characters/Hero", "Characters/Girl"}) {
        engine::GameObject* object = engine::GameObject::Create("HomeHandler");
        // Kept inactive while the factory, its templates and the entrance are set, so that the
        // home does not wake half wired. Activating it at the end starts it complete.
        object->SetActive(false);
        auto* factory = object->AddComponent<CharactersFactory>();
        for (const std::string& prefab : prefabs)
            factory->_charactersTemplates.emplace_back(engine::Resources::Load<BaseCharacter>(prefab));
        auto* home = object->AddComponent<HomeHandler>();
        home->_charactersFactory = factory;
        home->_houseEntrance = engine::GameObject::Create("HouseEntrance")->AddComponent<HouseEntrance>();
        object->SetActive(true);
        return home;
    }
    // A gameplay camera looking down at the house from the south.
    static void MakeGameplayCamera() {
        engine::GameObject* object = engine::GameObject::Create("GameplayCamera");
        object->SetActive(false);
        // Ten up and ten back with a tilt of 45 degrees: the line of sight meets the ground at the
        // origin.
        object->transform()->SetPositionAndRotation({0, 10, -10}, engine::Quaternion::Euler(45, 0, 0));
        auto* camera = object->AddComponent<GameplayCamera>();
        camera->_camera = object->AddComponent<engine::Camera>();
        object->SetActive(true);
    }

    int closed = 0;
};

TEST_F(MetaStoryScreenTest, ALineIsTypedALetterEvery12MillisecondsWithTheRestInTheBubblesColour) {
    struct Case {
        const char* line;
        std::vector<std::string> shown;  // from the end of the opening on
    };
    // The whole line is in the label from the start, its untyped rest coloured like the bubble, so
    // it takes its full room before it can be read. Each letter moves the opening tag one place to
    // the right. After the last letter the tag is empty for one more step, and then the plain text
    // replaces it. Three letters therefore give five texts, also in the second case with its four
    // bytes.
    const Case cases[] = {
        {"abc",
         {"<color=#FFFCF1>abc</color>", "a<color=#FFFCF1>bc</color>", "ab<color=#FFFCF1>c</color>",
          "abc<color=#FFFCF1></color>", "abc"}},
        {"h\xc3\xa9!",  // a letter of two bytes is typed whole
         {"<color=#FFFCF1>h\xc3\xa9!</color>", "h<color=#FFFCF1>\xc3\xa9!</color>",
          "h\xc3\xa9<color=#FFFCF1>!</color>", "h\xc3\xa9!<color=#FFFCF1></color>", "h\xc3\xa9!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MetaStoryScreen* screen = Open({{CharacterType::Hero, c.line}});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->_canvas->sortingOrder(), MetaStoryScreen::SortingOrder);
        EXPECT_TRUE(Bubble(screen).AnimationInProgress());
        EXPECT_EQ(Shown(screen), "") << "the bubble opens empty";

        // Fine frames, so that each change is seen when it happens.
        constexpr float kStep = 0.0005f;
        std::vector<std::string> shown;
        std::vector<float> at;
        float time = 0;
        // 0.5 s in steps of 0.0005 s is 1000 frames, 24 of them to a letter. Only changes are
        // recorded: the empty bubble of the opening and repeats of the last text are skipped.
        while (time < 0.5f) {
            Frames(game, 1, kStep);
            time += kStep;
            if (Shown(screen).empty() || (!shown.empty() && shown.back() == Shown(screen))) continue;
            shown.push_back(Shown(screen));
            at.push_back(time);
        }
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(at.size(), 5u);
        // The first recorded text has no visible letter yet, so typing is timed from the second
        // one. The opening before it takes ShowTime twice, once to close the old bubble and once
        // to pop the new one open.
        EXPECT_NEAR(at[1], 2 * MetaStoryScreenMessage::ShowTime, 0.02f) << "typing starts after the opening";
        // Compares the three gaps after the first letter, the last being the step to the plain
        // text. Each change may be seen up to a frame late, hence a tolerance of two steps.
        for (std::size_t i = 2; i < at.size(); ++i)
            EXPECT_NEAR(at[i] - at[i - 1], 0.012f, 2 * kStep) << "letter " << i;
        EXPECT_FALSE(Bubble(screen).AnimationInProgress()) << "the typed line is complete";
        EXPECT_FLOAT_EQ(Bubble(screen).transform()->localScale().x, 1);
        EXPECT_FLOAT_EQ(Bubble(screen)._canvasGroup->alpha(), 1);

        TapTheMiddle();
        Play(0.4f);
        EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(MetaStoryScreenTest, ATapCompletesTheLineInItsOpeningOrItsTypingAndTheNextTapGoesOn) {
    struct Case {
        const char* name;
        float tapAfter;  // seconds after the line began
    };
    // The moments fall into the three phases of a line, each of which has its own animation to cut
    // short.
    const Case cases[] = {
        {"closing the old line", 0.05f}, {"popping the bubble open", 0.2f}, {"typing", 0.35f}};
    // At 12 ms a letter these 23 letters take about 0.28 s, long enough for the tap of the last
    // case to land in the middle of the typing.
    const std::string first = "Good morning, sunshine!";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MetaStoryScreen* screen = Open({{CharacterType::Hero, first}, {CharacterType::Hero, "Second"}});
        ASSERT_NE(screen, nullptr);
        // Leaves out the two frames that the tap itself takes.
        Play(c.tapAfter - 2 * kFrame);
        ASSERT_TRUE(Bubble(screen).AnimationInProgress());
        TapTheMiddle();
        EXPECT_FALSE(Bubble(screen).AnimationInProgress());
        EXPECT_EQ(Shown(screen), first) << "the whole line, plain";
        EXPECT_FLOAT_EQ(Bubble(screen).transform()->localScale().x, 1);
        EXPECT_FLOAT_EQ(Bubble(screen)._canvasGroup->alpha(), 1);
        // If the tap had left a part of the animation running, it would write a half-typed text
        // over the finished line within this time.
        Play(0.6f);
        EXPECT_EQ(Shown(screen), first) << "nothing is typed over it later";

        TapTheMiddle();
        EXPECT_TRUE(Bubble(screen).AnimationInProgress()) << "the next line";
        Play(0.5f);
        EXPECT_EQ(Shown(screen), "Second");
        TapTheMiddle();
        Play(0.4f);
    }
    EXPECT_EQ(closed, 3);
}

TEST_F(MetaStoryScreenTest, TheBackKeyPagesLikeATapAndNeverReachesTheHandlerBelow) {
    auto* below = engine::GameObject::Create("Below")->AddComponent<LowerBackHandler>();
    // Added before the dialog opens, so it lies beneath the dialog on the stack.
    BackButtonStack::Instance().Add(below);
    MetaStoryScreen* screen = Open({{CharacterType::Hero, "One"}, {CharacterType::Hero, "Two"}});
    ASSERT_NE(screen, nullptr);
    Play(0.1f);
    PressBack();
    EXPECT_EQ(Shown(screen), "One") << "completes the opening line";
    PressBack();
    EXPECT_TRUE(Bubble(screen).AnimationInProgress()) << "the second line";
    Play(0.5f);
    EXPECT_EQ(Shown(screen), "Two");
    PressBack();
    EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), screen) << "it fades out first";
    // Two presses during the fade. The dialog still has to take them: they must neither reach the
    // handler below nor close the screen a second time.
    PressBack();
    PressBack();
    Play(0.4f);
    EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(below->presses, 0) << "no press got past the dialog while it was open";
    PressBack();
    EXPECT_EQ(below->presses, 1) << "once it has closed, presses reach the handler below";
}

TEST_F(MetaStoryScreenTest, TapsAfterTheLastLineCloseTheScreenOnceAfterItsFade) {
    MetaStoryScreen* screen = Open({{CharacterType::Hero, "Bye"}});
    ASSERT_NE(screen, nullptr);
    Play(0.5f);
    TapTheMiddle();
    // From here on Bubble and Shown must not be used in this test. The checks look at the screen's
    // own group instead.
    EXPECT_EQ(screen->_storyScreenMessage.get(), nullptr) << "the bubble is let go";
    // Taps and presses are mixed while the screen fades, because either could start another close.
    // They use up only a few frames, so the fade is still under way at the checks that follow.
    for (int i = 0; i < 3; ++i) {
        TapTheMiddle();
        PressBack();
    }
    EXPECT_EQ(closed, 0) << "still fading";
    EXPECT_LT(screen->_canvasGroup->alpha(), 1);
    Play(0.4f);
    EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(MetaStoryScreenTest, ADialogWithoutLinesClosesAtOnceAfterLoading) {
    // The screen is found after the first frame and then closes with no tap, as there is no line
    // to complete.
    ASSERT_NE(Open({}), nullptr);
    Play(0.3f);
    EXPECT_EQ(UIScreenLayout::FindScreen<MetaStoryScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(MetaStoryScreenTest, ALineOfTheGirlMakesHerAndHangsTheBubbleOverHer) {
    // Camera and home have to exist before the dialog opens, since the bubble is placed as soon as
    // the first line starts.
    MakeGameplayCamera();
    HomeHandler* home = MakeHome();
    // No character exists yet, so the one found later was made for the line.
    ASSERT_TRUE(home->Characters().empty());
    MetaStoryScreen* screen = Open({{CharacterType::Girl, "Hi!"}});
    ASSERT_NE(screen, nullptr);

    std::vector<BaseCharacter*> made = home->Characters();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(dynamic_cast<GirlCharacter*>(made[0]), nullptr);
    engine::Vector2 expected;
    auto* parent = dynamic_cast<engine::RectTransform*>(Bubble(screen).transform()->parent());
    // The expected place is computed by projecting the speaker's bubble point into the rectangle
    // of the bubble's parent. That makes it comparable with the local position, here to within
    // half a unit.
    ASSERT_TRUE(Helpers::WorldToScreenPoint(made[0]->GetBubblePosition(), parent, expected));
    EXPECT_NEAR(Bubble(screen).transform()->localPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(Bubble(screen).transform()->localPosition().y, expected.y, 0.5f);
    EXPECT_FLOAT_EQ(Bubble(screen).transform()->localPosition().z, 0);
    Play(0.4f);
    EXPECT_EQ(Shown(screen), "Hi!");
}

TEST_F(MetaStoryScreenTest, WithoutAHomeOrASpeakerToStandOverTheBubbleStaysWhereItIs) {
    MakeGameplayCamera();
    struct Case {
        const char* name;
        bool home;
    };
    // In this order: the second case's home stays.
    const Case cases[] = {{"no home", false}, {"a home that cannot make the speaker", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Without templates the factory has nothing to make the girl from, so there is a home but
        // no speaker to stand over.
        if (c.home) MakeHome({});
        MetaStoryScreen* screen =
            Open({{CharacterType::Hero, "Where am I?"}, {CharacterType::Girl, "Over here."}});
        ASSERT_NE(screen, nullptr);
        Play(0.5f);
        // A place the screen would not choose by itself, set after the first line has finished. If
        // the next line moved the bubble at all, the comparison after the tap would show it.
        Bubble(screen).transform()->SetLocalPosition({120, -80, 0});
        TapTheMiddle();
        EXPECT_EQ(Bubble(screen).transform()->localPosition(), engine::Vector3(120, -80, 0));
        Play(0.5f);
        EXPECT_EQ(Shown(screen), "Over here.") << "the line is shown all the same";
        TapTheMiddle();
        Play(0.4f);
    }
    EXPECT_EQ(closed, 2);
}

}  // namespace
