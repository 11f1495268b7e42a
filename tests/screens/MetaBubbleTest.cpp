// The story bubble over the hero's head: shown, bouncing, hidden, tapped, and following the head.
#include "screens/MetaBubble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/ScreenFollowScene.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace engine;
using namespace testing_support;

namespace {

// A bubble on the full-screen rectangle, its button on the bubble's own object, over a head ahead of
// the gameplay camera.
class MetaBubbleTest : public test::ScreenFollowScene {
protected:
    void SetUp() override {
        // The base class comes first because it makes the area that the bubble is placed in.
        ScreenFollowScene::SetUp();
        RectTransform* rect = CreateRect("MetaBubble", area, {160, 160});
        rect->gameObject()->AddComponent<Image>();
        bubble = rect->gameObject()->AddComponent<MetaBubble>();
        bubble->_button = rect->gameObject()->AddComponent<Button>();
        bubble->_smallBubble = CreateRect("SmallBubble", rect, {40, 40});
        bubble->_bigBubble = CreateRect("BigBubble", rect, {140, 140});
        bubble->_icon =
            CreateRect("Icon", bubble->_bigBubble.get(), {100, 100})->gameObject()->AddComponent<Image>();
        head = GameObject::Create("Head")->transform();
        // The head starts straight ahead of the camera, so moving it along x or y moves the bubble
        // away from the middle in the same direction.
        head->SetPosition({0, 0, 10});
    }

    // Rounds to whole frames of a sixtieth, so that the times in the tests do not lose a frame to
    // float error.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The callback notes whether the bubble is still active when it runs, which shows that the tap
    // calls it before hiding.
    void InitializeCounting() {
        bubble->Initialize(Sprite::Create("meta_friend", {}), head,
                           [this] { taps.push_back(bubble->IsActive()); });
    }
    Vector3 Big() const { return bubble->_bigBubble->localScale(); }
    Vector3 Small() const { return bubble->_smallBubble->localScale(); }

    MetaBubble* bubble = nullptr;
    Transform* head = nullptr;
    // Whether the bubble was still shown at each run of the callback.
    std::vector<bool> taps;
};

TEST_F(MetaBubbleTest, InitializeShowsThePictureShrinksBothBubblesAndPlacesItOverTheHead) {
    // Five units up puts the head clearly above the middle of the view, so a bubble left where it
    // was made would fail the height check.
    head->SetPosition({0, 5, 10});
    int earlier = 0;
    bubble->_button->onClick.Add([&earlier] { ++earlier; });
    InitializeCounting();
    EXPECT_EQ(bubble->_icon->spriteName(), "meta_friend");
    EXPECT_EQ(Big(), Vector3::zero());
    EXPECT_EQ(Small(), Vector3::zero());
    EXPECT_GT(bubble->transform()->localPosition().y, 100.0f) << "placed at once, above the middle";
    EXPECT_NEAR(bubble->transform()->localPosition().x, 0, 1e-2f);
    EXPECT_FALSE(bubble->IsActive());

    // The bubble has not been shown yet, and the click still reaches the callback, because
    // Initialize sets the listener and Show does not.
    bubble->_button->onClick.Raise();
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(earlier, 0) << "the story start replaced the earlier listener";
}

TEST_F(MetaBubbleTest, ShowPopsTheBubbleUpOnceAndItBouncesAfterEveryThreeSecondsOfRest) {
    InitializeCounting();
    // Switched off beforehand to prove that Show switches the object on itself.
    bubble->gameObject()->SetActive(false);
    bubble->Show();
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    Play(0.25f);
    // The small bubble overshoots to 1.15 before it settles at one.
    EXPECT_NEAR(Small().x, 1.15f, 0.02f);
    bubble->Show();  // already shown: the pop goes on undisturbed
    Play(0.3f);
    EXPECT_NEAR(Small().x, 1.0f, 1e-3f);
    Play(0.5f);
    EXPECT_TRUE(Approximately(Big(), Vector3::one(), 1e-3f)) << "the pop ends after 1.05 s";

    // The first bounce: 3 s of rest from Show, then squashed after 0.2 s more.
    Play(3.2f - 1.05f);
    // The big bubble is squashed here: wider by 0.15 and lower by the same amount.
    EXPECT_NEAR(Big().x, 1.15f, 0.02f);
    EXPECT_NEAR(Big().y, 0.85f, 0.02f);
    Play(0.75f);
    EXPECT_TRUE(Approximately(Big(), Vector3::one(), 1e-3f)) << "the bounce ends 4.15 s after Show";
    // And again after the next rest.
    Play(3.2f);
    EXPECT_NEAR(Big().x, 1.15f, 0.02f);
}

TEST_F(MetaBubbleTest, HideShrinksTheBubbleAwayStopsTheBounceAndSwitchesItOff) {
    InitializeCounting();
    // A bubble not shown has nothing to shrink, so Hide must neither start a tween nor switch the
    // object off.
    bubble->Hide();  // hidden already: nothing happens
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_FALSE(Tweens::IsTweening(bubble));

    bubble->Show();
    // The pop takes 1.05 s, so by now the bubble is at rest and waiting for its first bounce.
    Play(1.5f);
    bubble->Hide();
    EXPECT_FALSE(bubble->IsActive());
    Play(0.2f);
    EXPECT_TRUE(bubble->gameObject()->activeSelf()) << "the small bubble is still shrinking";
    // Half a second after Hide both bubbles have shrunk to nothing, and only then is the object
    // switched off.
    Play(0.3f);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(Big(), Vector3::zero());
    EXPECT_EQ(Small(), Vector3::zero());
    // A bounce still running would scale the big bubble up again after it was hidden.
    EXPECT_FALSE(Tweens::IsTweening(bubble->_bigBubble.get())) << "no bounce left";
}

TEST_F(MetaBubbleTest, ATapRunsTheCallbackWhileShownThenHides) {
    struct Case {
        const char* name;
        bool withCallback;
    };
    for (Case c : {Case{"callback", true}, Case{"no callback", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one bubble and one list, so the result of the first must not count for
        // the second.
        taps.clear();
        if (c.withCallback) {
            InitializeCounting();
        } else {
            // Neither a picture nor a callback is required; without them the tap still has to hide
            // the bubble.
            bubble->Initialize(nullptr, head, nullptr);
        }
        bubble->Show();
        Play(1.2f);
        bubble->Button()->onClick.Raise();
        // The single true means the callback ran once and while the bubble was still active, which
        // Hide ends right after.
        EXPECT_EQ(taps, c.withCallback ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_FALSE(bubble->IsActive());
        Play(0.5f);
        EXPECT_FALSE(bubble->gameObject()->activeSelf());
    }
}

TEST_F(MetaBubbleTest, TheBubbleFollowsTheHeadAndStaysPutWithoutAGameplayCamera) {
    InitializeCounting();
    bubble->Show();
    head->SetPosition({5, 0, 10});
    Frames();
    const Vector3 placed = bubble->transform()->localPosition();
    EXPECT_GT(placed.x, 100.0f);

    Destroy(FindObjectOfType<test::FakeGameplayCamera>()->gameObject());
    // A frame passes before the head moves, so the camera is gone by the time the bubble could
    // follow.
    Frames();
    // The head jumps to the opposite side, so any following at all would change the position,
    // which is compared exactly.
    head->SetPosition({-5, 0, 10});
    Frames(2);
    EXPECT_EQ(bubble->transform()->localPosition(), placed);
}

}  // namespace
