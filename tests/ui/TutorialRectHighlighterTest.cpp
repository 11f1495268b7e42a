// The home tutorial's rect highlight: where its text goes around the hole, how tracking follows a
// moving element, and how a tap or the back key closes it once, with one back-stack entry at most.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Screen.h"
#include "services/BackButtonStack.h"
#include "support/InterfaceTestKit.h"
#include "ui/TutorialRectHighlighter.h"

using namespace engine;
using namespace testing_support;
using Home::UI::TutorialRectHighlighter;
using VantiqTools::UI::RectHoleShade;

namespace {

// A screen under the highlight on the back-button stack; it keeps every press it gets.
class ScreenBelow : public Behaviour, public IBackButtonHandler {
public:
    void OnBackButtonPressed(IBackButtonPressedEventArgs&) override { ++presses; }
    int presses = 0;
};

// Creates a child that fills its parent: the anchors sit on the parent's corners and no size is
// added, so it follows the parent's size.
RectTransform* FullScreen(const std::string& name, Transform* parent) {
    RectTransform* rect = CreateRect(name, parent);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

class TutorialRectHighlighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The positions and anchor fractions in these tests are worked out for this size.
        Screen::SetResolution(1080, 1920);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = CreateCanvas("Canvas", 0);
        RectTransform* screen = FullScreen("HomeScreen", canvas->transform());
        // 500 below the centre of a 1920 high screen puts it at y = 460, the point the tap test
        // uses.
        button = CreateButton("ButtonRoom", screen, {0, -500});
        button->onClick.Add([this] { ++buttonClicks; });
        // Centred at the height of the text band, so the default target makes the text move away.
        target = CreateRect("Room", screen, {200, 100}, {0, 384});

        // Created after the home screen under the same canvas, so it lies on top and its shade
        // gets a tap before the button does.
        RectTransform* root = FullScreen("TutorialRectHighlighter", canvas->transform());
        auto* shade = FullScreen("Shade", root)->gameObject()->AddComponent<RectHoleShade>();
        RectTransform* textRect = CreateRect("Text", root, {0, 10});
        auto* text = textRect->gameObject()->AddComponent<Text>();
        text->SetFontSize(100);  // one line is 100 high
        // The fitter takes the height from the text, so one line gives the 100 high band that the
        // expected anchors are based on.
        textRect->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        highlighter = root->gameObject()->AddComponent<TutorialRectHighlighter>();
        highlighter->_shade = shade;
        highlighter->_text = text;
        highlighter->SetVisible(false);

        below = GameObject::Create("ScreenBelow")->AddComponent<ScreenBelow>();
        // Added before any showing, so the highlight's entry comes to lie above it and hears the
        // key first.
        BackButtonStack::Instance().Add(below);
        // Tests compare with this count rather than a fixed number, so other entries on the shared
        // stack do not matter.
        baseline = BackButtonStack::Instance().Count();
    }
    // The stack outlives each test, so the entry has to go while the engine and its objects still
    // exist.
    void TearDown() override { BackButtonStack::Instance().Remove(below); }

    void Show(bool track = false) {
        // Adds 1 for each call, so a callback that runs twice is noticed.
        highlighter->Show(target, track, "Tap the room", [this] { ++callbacks; });
    }
    // Reads the lower anchor; the first test checks that the upper one has the same height.
    float TextAnchor() const { return highlighter->_text->rectTransform()->anchorMin().y; }

    Engine engine;
    Button* button = nullptr;
    int buttonClicks = 0;
    RectTransform* target = nullptr;
    TutorialRectHighlighter* highlighter = nullptr;
    ScreenBelow* below = nullptr;
    int baseline = 0;
    int callbacks = 0;
};

TEST_F(TutorialRectHighlighterTest, TheTextMovesOffTheHoleWhereThereIsRoom) {
    struct Case {
        const char* name;
        Vector2 at, size;  // the target, from the screen's centre
        float margin;
        float anchor;  // of the text band, in screen heights
    };
    // The text band is 100 high at 70 %, its centre 384 above the middle of 1920.
    const Case cases[] = {
        {"upper half: below the hole", {0, 384}, {200, 100}, 80, (254 - 50 + 960) / 1920.0f},
        {"without margin: closer", {0, 384}, {200, 100}, 0, (334 - 50 + 960) / 1920.0f},
        {"lower half: above the hole", {0, -100}, {200, 1000}, 80, (480 + 50 + 960) / 1920.0f},
        {"clear of the band: stays", {0, -500}, {200, 100}, 80, 0.7f},
        {"no room either way: stays", {0, 0}, {1080, 1800}, 80, 0.7f},
    };
    // In the first case the hole reaches down to 384 - 50 = 334. The margin of 80 puts the band's
    // top at 254 and its centre at 204, which is 1164 of 1920 from the bottom. The third hole ends
    // at 400, so the band goes up to 400 + 80 + 50 = 530, or 1490 of 1920. The last one spans -900
    // to 900, and with the margin neither side has space for 100 more.
    for (const Case& c : cases) {
        target->SetSizeDelta(c.size);
        target->SetAnchoredPosition(c.at);
        TutorialRectHighlighter::ShowOptions options;
        options.Target = target;
        options.Text = "Your new room";
        options.Margin = c.margin;
        options.Padding = 10;
        highlighter->Show(options);
        EXPECT_NEAR(TextAnchor(), c.anchor, 1e-5f) << c.name;
        // Both anchors share one height, and the upper one reaches the right edge.
        EXPECT_EQ(highlighter->_text->rectTransform()->anchorMax(), Vector2(1, TextAnchor())) << c.name;
        EXPECT_EQ(highlighter->_text->text(), "Your new room");
        // The rect is given by its lower left corner, measured from the screen's centre: the first
        // case gives (-100, 334) with size 200 by 100.
        EXPECT_EQ(highlighter->_shade->FocusedRect(),
                  Rect(c.at.x - c.size.x / 2, c.at.y - c.size.y / 2, c.size.x, c.size.y))
            << c.name;
        // A padding of 10 is taken off on both sides, so a 200 wide target leaves 180 clear. It
        // plays no part in the expected anchors.
        EXPECT_EQ(highlighter->_shade->PaddingRect().width, c.size.x - 20)
            << "the padding insets the clear hole";
        // Each case starts from a hidden highlight, so none builds on the one before.
        highlighter->Hide();
    }
}

TEST_F(TutorialRectHighlighterTest, TrackingKeepsTheHoleOnAMovingTargetAndTheTextInPlace) {
    Show(true);
    float anchor = TextAnchor();
    target->SetAnchoredPosition({0, -300});
    // One frame is enough for the hole to catch up with the target.
    Frames(engine);
    EXPECT_EQ(highlighter->_shade->FocusedRect().center(), Vector2(0, -300));
    // The text is placed when the showing starts and does not jump about with a moving target.
    EXPECT_EQ(TextAnchor(), anchor);

    // A showing without tracking ends the earlier showing's tracking too.
    RectTransform* other = CreateRect("Shop", target->parent(), {100, 100}, {200, 0});
    highlighter->Show(other, false, "", nullptr);
    // Moves the first target, which was tracked before. If that tracking were still running, the
    // hole would leave (200, 0).
    target->SetAnchoredPosition({0, 300});
    Frames(engine, 2);
    EXPECT_EQ(highlighter->_shade->FocusedRect().center(), Vector2(200, 0));
}

TEST_F(TutorialRectHighlighterTest, TheBackKeyClosesItAndGoesNoFurther) {
    Show();
    EXPECT_TRUE(highlighter->Visible());
    EXPECT_EQ(BackButtonStack::Instance().Count(), baseline + 1);
    // Goes to the stack directly, so no key has to be injected and no frame played.
    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(highlighter->Visible());
    EXPECT_EQ(below->presses, 0);
    EXPECT_EQ(BackButtonStack::Instance().Count(), baseline);

    // The highlight has removed its entry, so the same call now finds the handler beneath it.
    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(below->presses, 1) << "the screen below has the key again";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialRectHighlighterTest, TwoShowsLeaveOneEntryThatHideTakesAway) {
    Show();
    // Adds 10 where the first showing adds 1, so the total tells which callback ran: 10 means the
    // second alone, 11 would mean both.
    highlighter->Show(target, false, "Again", [this] { callbacks += 10; });
    EXPECT_EQ(BackButtonStack::Instance().Count(), baseline + 1);
    highlighter->Hide();
    EXPECT_EQ(callbacks, 10) << "the latest showing's callback";
    EXPECT_EQ(BackButtonStack::Instance().Count(), baseline);
    // Hiding a hidden highlight does nothing: no callback runs again and no other entry leaves the
    // stack.
    highlighter->Hide();
    EXPECT_EQ(callbacks, 10) << "hidden already";
    EXPECT_FALSE(highlighter->Visible());

    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(below->presses, 1) << "no stale entry holds the key";
}

TEST_F(TutorialRectHighlighterTest, ATapAnywhereClosesItWithoutReachingWhatIsUnder) {
    // Showing without options is accepted and leaves the highlight hidden.
    highlighter->Show(std::nullopt);
    EXPECT_FALSE(highlighter->Visible()) << "no options, no showing";

    Show();
    Tap(engine, {540, 460});  // on the button under the shade
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(highlighter->Visible());
    EXPECT_EQ(buttonClicks, 0);
    // The same point again, now without the shade. That the button reacts proves the first tap was
    // aimed at it and was held back by the highlight.
    Tap(engine, {540, 460});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
