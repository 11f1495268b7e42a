// The HUD's hint element and its bubble: the bubble grows with its text, pops in and out from the
// scale it has, and comes up hidden whenever the HUD switches the element; a level's hint timer
// shows it on its loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/QuestHelper.h"
#include "platform/ui/ContentSizeFitter.h"
#include "support/InterfaceTestKit.h"
#include "ui/HUDTestKit.h"
#include "ui/HintsHandler.h"
#include "ui/IngameHint.h"
#include "ui/UIElementLayoutHandler.h"

using namespace engine;
using namespace testing_support;

namespace {

// A hint timer that wants its hint until told otherwise.
class WantedHint : public QuestHelper {
public:
    bool wanted = true;

protected:
    void UpdateHintState() override { SetIsHintActive(wanted); }
};

class HintsHandlerTest : public HUDScene {
protected:
    // The element as the HUD holds it: a point on the canvas, the bubble (hidden) with its padding, and
    // the text that follows its content, 40 units a line.
    HintsHandlerTest() {
        RectTransform* point = CreateRect("HintsHandler", hud->transform(), {0, 0}, {-300, 200});
        handler = point->gameObject()->AddComponent<HintsHandler>();
        RectTransform* bubbleRect = CreateRect("IngameHint", point, {0, 0});
        bubbleRect->gameObject()->SetActive(false);
        bubbleRect->SetLocalScale(Vector3::zero());
        auto* group = bubbleRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({30, 50, 0, 0});
        group->SetChildAlignment(TextAnchor::MiddleLeft);
        bubble = bubbleRect->gameObject()->AddComponent<IngameHint>();
        RectTransform* textRect = CreateRect("HintText", bubbleRect, {0, 0});
        text = textRect->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        auto* fitter = textRect->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        textRect->gameObject()->AddComponent<UIElementLayoutHandler>();
        bubble->_hintText = text.get();
        handler->_ingameHint = bubble.get();
    }

    bool BubbleShown() const { return bubble->gameObject()->activeSelf(); }
    float Scale() const { return bubble->transform()->localScale().x; }
    // Plays `seconds` on from now.
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }

    Ref<HintsHandler> handler;
    Ref<IngameHint> bubble;
    Ref<Text> text;
};

TEST_F(HintsHandlerTest, TheBubbleTakesItsTextsSizeAndPaddingAndGrowsFromItsLowerLeftCorner) {
    handler->ShowHint("Find the box", false);
    Frames(game);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(bubble->RectTransform()->rect().size(), Vector2(240 + 80, 40));
    EXPECT_EQ(bubble->transform()->localPosition(), Vector3(160, 20, 0));
    EXPECT_EQ(text->transform()->localPosition(), Vector3(-160 + 30 + 120, 0, 0))
        << "inside the left padding";

    // A shorter text shrinks the bubble before the frame is drawn; its corner stays put.
    handler->ShowHint("Look up\nhere", false);
    Frames(game);
    EXPECT_EQ(bubble->RectTransform()->rect().size(), Vector2(140 + 80, 80));
    EXPECT_EQ(bubble->transform()->localPosition(), Vector3(110, 40, 0));
}

TEST_F(HintsHandlerTest, TheBubblePopsInAndOutOnItsTimings) {
    struct Checkpoint {
        float at;  // seconds since the call
        float scale;
        bool shown;
    };
    struct Case {
        bool show;
        std::vector<Checkpoint> checkpoints;
    };
    const Case cases[] = {
        {true, {{0.25f, 1.15f, true}, {0.45f, 0.9f, true}, {0.6f, 1.0f, true}}},
        // 1.15 times the scale it had, then down to nothing in 0.25 s, easing in.
        {false, {{0.1f, 1.15f, true}, {0.25f, 0.74f, true}, {0.4f, 0.0f, false}}},
    };
    for (const Case& c : cases) {
        if (c.show) {
            handler->ShowHint("Find the box", true);
        } else {
            handler->HideHint(true);
        }
        float played = 0;
        for (const Checkpoint& checkpoint : c.checkpoints) {
            Play(checkpoint.at - played);
            played = checkpoint.at;
            EXPECT_NEAR(Scale(), checkpoint.scale, 0.03f) << c.show << " at " << checkpoint.at;
            EXPECT_EQ(BubbleShown(), checkpoint.shown) << c.show << " at " << checkpoint.at;
        }
    }
}

TEST_F(HintsHandlerTest, AShowDuringAHidePopsInFromTheScaleTheHideReached) {
    handler->ShowHint("Find the box", false);
    handler->HideHint(true);
    Play(0.2f);
    float reached = Scale();
    ASSERT_GT(reached, 0.1f);
    ASSERT_LT(reached, 1.1f);

    handler->ShowHint("Find the box", true);
    EXPECT_EQ(Scale(), reached) << "no jump";
    Frames(game);
    EXPECT_GE(Scale(), reached);
    EXPECT_LT(Scale(), 1.15f);
    Play(1.0f);
    EXPECT_TRUE(BubbleShown()) << "the stopped hide never switches the bubble off";
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HintsHandlerTest, TheElementComesUpWithItsBubbleHiddenUntilTheNextHint) {
    handler->ShowHint("Find the box", true);
    Play(0.1f);
    handler->SetActive(false);
    EXPECT_FALSE(handler->gameObject()->activeSelf());
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Scale(), 0.0f);

    handler->SetActive(true);
    Play(1.0f);
    EXPECT_TRUE(handler->gameObject()->activeSelf());
    EXPECT_FALSE(BubbleShown()) << "the pop-in was stopped, not resumed";
    EXPECT_EQ(Scale(), 0.0f);

    handler->ShowHint("Find the box", false);
    EXPECT_TRUE(BubbleShown());
    handler->UpdateContent(Element::All);
    EXPECT_TRUE(BubbleShown()) << "a content update changes nothing";
}

TEST_F(HintsHandlerTest, ALevelsHintTimerShowsTheBubbleForItsLifetimeAfterItsDelay) {
    hud->_hintsHandler = handler.get();
    auto* timer = GameObject::Create("Hints")->AddComponent<WantedHint>();
    timer->_hintText = "Carry the box";
    PlayLevel(1);
    // Hidden for the 4 s delay, shown for 8 s, and again, in a 12 s cycle.
    struct Checkpoint {
        float at;
        bool shown;
    };
    const Checkpoint loop[] = {{3.9f, false},  {4.7f, true},   {11.9f, true},
                               {12.5f, false}, {15.9f, false}, {16.7f, true}};
    float played = 0;
    for (const Checkpoint& checkpoint : loop) {
        Play(checkpoint.at - played);
        played = checkpoint.at;
        EXPECT_EQ(BubbleShown(), checkpoint.shown) << checkpoint.at;
        if (checkpoint.shown) {
            EXPECT_EQ(Scale(), 1.0f) << checkpoint.at;
        }
    }
    EXPECT_EQ(text->text(), "Carry the box");

    // No longer wanted: the bubble pops out at once and the loop stops.
    timer->wanted = false;
    Play(0.5f);
    EXPECT_FALSE(BubbleShown());
    Play(20.0f);
    EXPECT_FALSE(BubbleShown());
}

}  // namespace
