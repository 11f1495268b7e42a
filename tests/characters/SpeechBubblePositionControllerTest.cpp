/*
 * Checks how a speech bubble is kept at least 40 from the canvas's side edges by shifting its
 * local x under an anchor. Each test places the anchor or resizes the bubble, lets the controller
 * place it, then reads the bubble's local position. The expected shift is 40 minus the gap, capped
 * at 300 and negative at the right edge; with enough room, x is left alone.
 */
#include "characters/SpeechBubblePositionController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

// A 1080 wide canvas; the bubble (200 wide, pivot in its middle) hangs under an anchor that follows
// the speaker, so the anchor's x tells where the bubble would be.
class SpeechBubblePositionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        canvas = CreateRect("Canvas", nullptr, {1080, 1920});
        anchor = CreateRect("Anchor", canvas);
        bubble = CreateRect("Bubble", anchor, {200, 120});
        controller = bubble->gameObject()->AddComponent<SpeechBubblePositionController>();
        controller->_canvasRectTransform = canvas;
    }

    // The anchor's x for a left gap of `gap` between the canvas's left edge and the bubble's.
    static float AnchorForLeftGap(float gap) { return gap - 540 + 100; }
    // A gap of 10 gives x = 430: the bubble's right edge is then at 530, 10 short of the canvas
    // edge at 540.
    static float AnchorForRightGap(float gap) { return 540 - 100 - gap; }

    Engine engine;
    RectTransform* canvas = nullptr;
    RectTransform* anchor = nullptr;
    RectTransform* bubble = nullptr;
    SpeechBubblePositionController* controller = nullptr;
};

TEST_F(SpeechBubblePositionControllerTest, ABubbleNearAnEdgeIsShiftedInsideByAtMost300) {
    struct Case {
        std::string name;
        float anchorX;
        float shiftedX;
    };
    const std::vector<Case> cases = {
        {"10 from the left edge", AnchorForLeftGap(10), 30},
        {"exactly 40 from the left edge", AnchorForLeftGap(40), 17},
        {"400 beyond the left edge", AnchorForLeftGap(-400), 300},
        {"10 from the right edge", AnchorForRightGap(10), -30},
        {"400 beyond the right edge", AnchorForRightGap(-400), -300},
        {"well inside", 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anchor->SetLocalPosition({c.anchorX, 0, 0});
        // The 17 marks an untouched x: it survives where no shift is due and is replaced, not
        // added to, where one is.
        bubble->SetLocalPosition({17, 25, 0});
        controller->ResetPosition();
        EXPECT_FLOAT_EQ(bubble->localPosition().x, c.shiftedX);
        EXPECT_FLOAT_EQ(bubble->localPosition().y, 25) << "its height is kept";
    }
}

TEST_F(SpeechBubblePositionControllerTest, ABubbleTooWideForBothEdgesTakesTheRightEdgesShift) {
    // Centred, the bubble leaves 10 on both sides, so the left edge alone would ask for 30 and the
    // right for -30. ResetPosition is not called here.
    bubble->SetSizeDelta({1060, 120});
    EXPECT_FLOAT_EQ(bubble->localPosition().x, -30) << "a change of size places it again";
}

TEST_F(SpeechBubblePositionControllerTest, AnEarlierShiftStaysOnceTheBubbleFits) {
    anchor->SetLocalPosition({AnchorForLeftGap(10), 0, 0});
    controller->ResetPosition();
    ASSERT_FLOAT_EQ(bubble->localPosition().x, 30);
    // Even with the old shift of 30, the right gap is 410, so nothing pulls x back to 0.
    anchor->SetLocalPosition({0, 0, 0});
    controller->ResetPosition();
    EXPECT_FLOAT_EQ(bubble->localPosition().x, 30);
}

}  // namespace
