/*
 * Puts the girl of HomeCharacterScene through walking, standing, cheering, turning and the restart
 * of her AI by the stick. A test makes her with MakeGirl, calls her methods or raises the stick's
 * event, ticks the engine at 30 frames a second and reads her state back. SetUp seeds the random
 * generators before each test, so choices drawn from them repeat from run to run. Her idle cycle
 * shows up as a tween keyed on her, which is why Tweens::IsTweening(girl) stands for "the cycle
 * runs".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "HomeCharacterScene.h"
#include "characters/Joystick.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

using FullBody = BaseCharacter::FullBodyAnimationType;

class GirlCharacterTest : public test::HomeCharacterScene {
protected:
    // Looks the pose up in the girl's own list, so a test holds whichever idle she happens to
    // pick.
    bool IsIdlePose(FullBody pose) const {
        const auto& idles = GirlCharacter::_idleAnimations;
        return std::find(idles.begin(), idles.end(), pose) != idles.end();
    }
    bool WalkBoolean(GirlCharacter* girl, const char* name) const { return girl->animator->GetBool(name); }

    LogCapture log;
};

TEST_F(GirlCharacterTest, EveryWalkKeepsOneWalkBooleanToItsEndAndBothGetTheirTurn) {
    GirlCharacter* girl = MakeGirl();
    const int walk01 = Animator::StringToHash("Girl_Walk_01");
    std::set<int> used;
    for (int walk = 0; walk < 12; ++walk) {
        SCOPED_TRACE(walk);
        girl->PlayMoveAnimation({0, 0, 1});
        ASSERT_TRUE(girl->ActiveWalkAnimation().has_value());
        int active = *girl->ActiveWalkAnimation();
        for (int frame = 0; frame < 20; ++frame) {
            // Asking again on each frame must not pick anew: the choice made by the call before
            // this loop has to last all 20 frames.
            girl->PlayMoveAnimation({0, 0, 1});
            engine.Tick(kFrame);
            EXPECT_EQ(girl->ActiveWalkAnimation(), active);
        }
        bool first = active == walk01;
        EXPECT_EQ(WalkBoolean(girl, "Girl_Walk_01"), first);
        EXPECT_EQ(WalkBoolean(girl, "Girl_Walk_02"), !first);
        EXPECT_FALSE(Tweens::IsTweening(girl)) << "the idle cycle stops while she walks";
        used.insert(active);

        girl->StopMoveAnimation();
        EXPECT_FALSE(girl->ActiveWalkAnimation().has_value());
        EXPECT_FALSE(WalkBoolean(girl, "Girl_Walk_01"));
        EXPECT_FALSE(WalkBoolean(girl, "Girl_Walk_02"));
        EXPECT_TRUE(IsIdlePose(girl->CurrentFullBodyAnimation())) << "standing, she takes an idle pose";
        EXPECT_TRUE(Tweens::IsTweening(girl)) << "and the idle cycle runs again";
    }
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(GirlCharacterTest, AHappyLoopSurvivesTheIdleCycle) {
    GirlCharacter* girl = MakeGirl();
    EXPECT_TRUE(IsIdlePose(girl->CurrentFullBodyAnimation())) << "she starts in an idle pose";
    girl->SetPositiveReactionAnimation();
    ASSERT_TRUE(girl->IsHappyLoopActive());
    FullBody dance = girl->CurrentFullBodyAnimation();
    EXPECT_FALSE(Tweens::IsTweening(girl)) << "cheering stops the idle cycle";
    // The next idle choice starts the cycle again; from then on it leaves the dance alone.
    girl->SetIdleAnimation();
    // Two and a half intervals leave the restarted cycle time for two idle changes, either of
    // which would show as a pose other than the dance.
    Seconds(2.5f * GirlCharacter::IntervalBetweenIdleAnimations);
    EXPECT_TRUE(Tweens::IsTweening(girl));
    EXPECT_EQ(girl->CurrentFullBodyAnimation(), dance);
}

TEST_F(GirlCharacterTest, ADirectionTurnsHerAndAZeroDirectionLeavesHerHeading) {
    GirlCharacter* girl = MakeGirl();
    girl->SetDirection({1, 0});
    // Her heading is measured from +z towards +x, so {1, 0} gives a quarter turn and {0, 1} would
    // give 0.
    EXPECT_FLOAT_EQ(girl->FaceAngle(), static_cast<float>(M_PI) / 2);
    Seconds(1);
    EXPECT_GT(girl->transform()->forward().x, 0.95f) << "she turned to walk along +x";
    EXPECT_GT(girl->transform()->position().x, 4) << "at her speed of 5";
    EXPECT_EQ(girl->CurrentFullBodyAnimation(), FullBody::Normal) << "walking ends a pose";

    girl->SetDirection({0, 0});
    EXPECT_FLOAT_EQ(girl->FaceAngle(), static_cast<float>(M_PI) / 2);
    Vector3 forward = girl->transform()->forward();
    Vector3 position = girl->transform()->position();
    // At speed 5 a second of walking would carry her about 5 units, so an unchanged x means she
    // really stands.
    Seconds(1);
    EXPECT_EQ(girl->transform()->forward(), forward);
    EXPECT_FLOAT_EQ(girl->transform()->position().x, position.x);
}

// A story stopped her AI: the hero's stick starts it again, with its 5 s gate, and only when it is not
// running. Without a home her walk ends as it starts, so her pause begins when the gate opens.
TEST_F(GirlCharacterTest, TheStickRestartsAStoppedAIWhichWalksAfterItsGate) {
    auto* stick = GameObject::Create("Joystick")->AddComponent<Joystick>();
    GirlCharacter* girl = MakeGirl();
    auto* ai = girl->GetComponent<AIModule>();
    ASSERT_FALSE(ai->IsActive());

    stick->DirectionUpdated(Vector2{0, 0});
    EXPECT_FALSE(ai->IsActive()) << "a stick at rest wakes nobody";
    stick->DirectionUpdated(Vector2{0.3f, 0.8f});
    EXPECT_TRUE(ai->IsActive());
    Seconds(3);
    stick->DirectionUpdated(Vector2{1, 0});  // running: the gate goes on from where it was
    // 3 + 1.9 s falls just short of the 5 s gate and another 0.2 s just passes it. Had the second
    // push begun the gate again, it would open only at 8 s and the last check would fail.
    Seconds(1.9f);
    EXPECT_FALSE(ai->IsWaiting()) << "still at the gate";
    Seconds(0.2f);
    EXPECT_TRUE(ai->IsWaiting()) << "the gate opened 5 s after the stick";

    // Stopped first, so that an active AI after the push could only be the stick's doing.
    ai->StopBehaviour();
    girl->gameObject()->SetActive(false);
    stick->DirectionUpdated(Vector2{1, 0});
    EXPECT_FALSE(ai->IsActive()) << "a disabled girl no longer listens";
}

}  // namespace
