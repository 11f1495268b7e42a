/*
 * Runs the tween presets on a live engine and samples scale, position, angle and alpha at chosen
 * moments. Each test starts a preset, checks what it sets at once, advances by whole frames and
 * compares the value with the one worked out from the easing and durations. The end state matters
 * as much as the curve: where the object comes to rest, and whether the tween is still active or
 * registered under its target. Presets on a shared object run one after another, because each
 * starts from what the last one left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/TweenPresets.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/render/Shader.h"
#include "platform/tween/TweenShortcuts.h"

using engine::Vector3;

namespace {

class TweenPresetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Main");
        node = engine::GameObject::Create("node")->transform();
    }
    // Frames of 1/16 s: exact in binary, so the presets' times land on frames.
    void Seconds(float seconds) {
        // Times passed in should be multiples of 0.0625: 0.1875 gives 3 ticks, whereas other
        // values are rounded to the nearest frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 16)); ++i) engine.Tick(0.0625f);
    }
    float ScaleX() const { return node->localScale().x; }
    // Measures the turn from 0 with a sign, so that 350 degrees reads as -10 and a swing to either
    // side can be compared directly.
    float AngleZ() const { return engine::Mathf::DeltaAngle(0, node->eulerAngles().z); }

    engine::Engine engine;
    engine::Transform* node = nullptr;
};

TEST_F(TweenPresetsTest, BounceJumpsToItsMinimumGrowsAndSettlesBack) {
    // The 0.5 s split at the ratio 0.25 into a rise of 0.125 s and a fall of 0.375 s; the samples
    // below sit at the middle and end of each.
    TweenPresets::DOBounce(node, 0, 1.5f, 0.5f, 0.25f, 0);
    EXPECT_FLOAT_EQ(ScaleX(), 0);
    Seconds(0.0625f);
    EXPECT_NEAR(ScaleX(), 1.5f * 0.25f, 1e-5f);  // InQuad at half of the 0.125 s rise
    Seconds(0.0625f);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
    Seconds(0.1875f);  // OutBack halfway down overshoots below the base scale
    // The fall goes from 1.5 to 1, a distance of 0.5. An eased value above 1 at the halfway point
    // therefore carries the scale below 1.
    EXPECT_NEAR(ScaleX(), 1.5f - 0.5f * engine::Evaluate(engine::Ease::OutBack, 0.5f), 1e-4f);
    EXPECT_LT(ScaleX(), 1);
    Seconds(0.1875f);
    EXPECT_NEAR(ScaleX(), 1, 1e-5f);
    EXPECT_EQ(engine::Tweens::PlayingCount(), 0);

    // Here the two times are given separately: 0.5 s up to 2, then 0.25 s back to 1.
    engine::Sequence simple = TweenPresets::DOBounceSimple(node, 2.0f, 0.5f, 0.25f);
    EXPECT_TRUE(engine::Tweens::IsTweening(node));  // tagged with the node
    Seconds(0.5f);
    EXPECT_NEAR(ScaleX(), 2, 1e-5f);
    Seconds(0.25f);
    EXPECT_NEAR(ScaleX(), 1, 1e-5f);
    EXPECT_FALSE(simple.IsActive());
}

TEST_F(TweenPresetsTest, ShowAndHideOfGraphicsAndCanvasGroups) {
    auto* graphic = engine::GameObject::Create("graphic")->AddComponent<engine::Graphic>();
    auto* group = engine::GameObject::Create("group")->AddComponent<engine::CanvasGroup>();
    Vector3 origin(3, 4, 0), shift(0, -100, 0);
    graphic->transform()->SetLocalPosition(origin);
    group->transform()->SetLocalPosition(origin);

    // Showing starts displaced by the shift and transparent, then travels to the place the object
    // had before the call. The move is tagged with the transform and the fade with the graphic, so
    // each is found under its own target.
    auto [move, fade] = TweenPresets::DOShow(graphic, shift, 0.5f, engine::Ease::OutQuad, 0);
    TweenPresets::DOShow(group, shift, 0.5f, engine::Ease::OutQuad, 0);
    EXPECT_EQ(graphic->transform()->localPosition(), origin + shift);
    EXPECT_FLOAT_EQ(graphic->color().a, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_TRUE(engine::Tweens::IsTweening(graphic));               // the fade
    EXPECT_TRUE(engine::Tweens::IsTweening(graphic->transform()));  // the move
    Seconds(0.5f);
    EXPECT_TRUE(engine::Approximately(graphic->transform()->localPosition(), origin));
    EXPECT_FLOAT_EQ(graphic->color().a, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(move.IsActive());

    // A 0.25 s delay precedes the 0.5 s motion, so the first sample falls halfway through it and
    // the end comes at 0.75 s.
    TweenPresets::DOHide(graphic, shift, 0.5f, engine::Ease::InQuad, 0.25f);
    TweenPresets::DOHide(group, shift, 0.5f, engine::Ease::InQuad, 0.25f);
    Seconds(0.5f);
    EXPECT_LT(graphic->transform()->localPosition().y, origin.y);
    Seconds(0.25f);
    // Once hidden, the object is put back at its starting place; otherwise a later show would take
    // the shifted position as its goal.
    EXPECT_EQ(graphic->transform()->localPosition(), origin);
    EXPECT_EQ(group->transform()->localPosition(), origin);
    EXPECT_FLOAT_EQ(graphic->color().a, 0);
    EXPECT_FLOAT_EQ(graphic->color().r, 1);  // only the alpha fades
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(TweenPresetsTest, DropShadeAndShowBounceEndWhereTheyShould) {
    auto* graphic = engine::GameObject::Create("graphic")->AddComponent<engine::Graphic>();
    engine::Transform* t = graphic->transform();
    // A scale other than 1 tells a return to the starting scale from a reset to one.
    t->SetLocalScale(Vector3(2, 2, 2));
    TweenPresets::DOShade(graphic, 0.5f, 3, 0);
    Seconds(0.25f);
    EXPECT_GT(t->localScale().x, 2);
    Seconds(0.25f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(graphic->color().a, 0);

    // Unlike the shade before it, the drop ignores the scale it finds: it jumps to 4 and settles
    // at 1, not at 2.
    TweenPresets::DODrop(graphic, 0.5f, 4, 0);
    EXPECT_EQ(t->localScale(), Vector3(4, 4, 4));
    Seconds(0.5f);
    EXPECT_TRUE(engine::Approximately(t->localScale(), Vector3::one()));
    EXPECT_FLOAT_EQ(graphic->color().a, 1);

    // Starts at a scale of 0.1, peaks at 1.2 at half time and rests at 1.
    auto [fade, bounce] = TweenPresets::DOShowBounce(graphic, 0.5f, 1.2f, 0);
    EXPECT_FLOAT_EQ(graphic->color().a, 0);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.1f);
    Seconds(0.25f);
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-5f);
    Seconds(0.25f);
    EXPECT_NEAR(t->localScale().x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(graphic->color().a, 1);
}

TEST_F(TweenPresetsTest, FlyToEndsOnItsPointAndBendsToTheChosenSide) {
    for (float side : {1.0f, -1.0f}) {
        node->SetPosition(Vector3::zero());
        // Linear easing replaces the preset's own, which puts the half-time sample near the middle
        // of the bend. Multiplying y by the side lets one check serve both directions.
        TweenPresets::DOFlyTo(node, Vector3(10, 0, 0), 1, side).SetEase(engine::Ease::Linear);
        Seconds(0.5f);
        EXPECT_GT(node->position().y * side, 0.1f) << side;
        EXPECT_FLOAT_EQ(node->position().z, 0);
        Seconds(0.5f);
        EXPECT_TRUE(engine::Approximately(node->position(), Vector3(10, 0, 0))) << side;
    }
    // Side 0 draws one: above 0.5 bends to -1, else to +1.
    engine::Random::InitState(7);
    // Looks at the draw in advance; seeding again with the same number makes the preset meet the
    // same value. This holds as long as the side is the first thing it draws.
    bool negative = engine::Random::value() > 0.5f;
    engine::Random::InitState(7);
    node->SetPosition(Vector3::zero());
    TweenPresets::DOFlyTo(node, Vector3(10, 0, 0), 1, 0).SetEase(engine::Ease::Linear);
    Seconds(0.5f);
    EXPECT_EQ(node->position().y < 0, negative);
}

TEST_F(TweenPresetsTest, ShakeLoopsFollowTheirSchedule) {
    const float minSpeed = 0.125f, maxSpeed = 0.625f, value = 40;
    // Two loops of four steps each. The step time grows from 0.125 s towards 0.625 s with the
    // fraction done, and the amplitude grows per loop: 0 in the first, 40 x 0.5 = 20 in the
    // second.
    engine::Sequence shake = TweenPresets::DOShakeLoops(node, value, minSpeed, maxSpeed, 2, 0);
    // Steps at the fractions 0, 0.125, ..., 0.875: 8 x 0.125 + 0.5 x (0 + 1 + ... + 7) / 8.
    EXPECT_FLOAT_EQ(shake.Duration(), 1 + 0.5f * 28 / 8);
    Seconds(0.125f);
    EXPECT_NEAR(AngleZ(), 0, 1e-3f);  // the first loop has amplitude 0
    // The second loop's first step ends after 0.125 + 0.1875 + 0.25 + 0.3125 + 0.375 s at value x 0.5.
    Seconds(1.25f - 0.125f);
    EXPECT_NEAR(AngleZ(), value * 0.5f, 1e-2f);
    Seconds(shake.Duration() - 1.25f);
    EXPECT_NEAR(AngleZ(), 0, 1e-2f);
    EXPECT_FALSE(shake.IsActive());

    engine::Sequence empty = TweenPresets::DOBounceLoops(node, 0.2f, 0.1f, 0.2f, 0, 0.5f);
    EXPECT_FLOAT_EQ(empty.Duration(), 0);
    // The shake has already ended, so the one tween killed is the empty sequence, which has to be
    // killed explicitly here as no time has passed.
    EXPECT_EQ(engine::Tweens::Kill(node), 1);  // empty, but tagged
}

TEST_F(TweenPresetsTest, EndlessWobblesLoopUntilKilledByTheirTarget) {
    // One loop lasts 1 s: up to 1.25 at 0.25 s, down to 0.75 at 0.75 s, and back to 1.
    engine::Sequence bounce = TweenPresets::DOBounceInfinite(node, 0.25f, 0.25f);
    Seconds(0.25f);
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
    Seconds(0.5f);
    EXPECT_NEAR(ScaleX(), 0.75f, 1e-5f);
    Seconds(2.25f);  // three whole loops in all: back at rest
    EXPECT_NEAR(ScaleX(), 1, 1e-5f);
    Seconds(0.25f);
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
    EXPECT_TRUE(bounce.IsPlaying());
    EXPECT_EQ(engine::Tweens::Kill(node), 1);
    Seconds(0.25f);
    // Killing leaves the scale where it was, neither completing the loop nor returning to rest.
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
}

TEST_F(TweenPresetsTest, MaterialFloatsAndTryKill) {
    int fade = engine::Shader::PropertyToID("_Fade");
    auto material = std::make_shared<engine::Material>();
    // A float the material has not declared yields an empty tween and leaves the material
    // untouched.
    EXPECT_FALSE(TweenPresets::DOFloat(material, 1, fade, 0.5f));
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0);

    material->DeclareFloat("_Fade", 0.5f);
    // Runs from the declared 0.5 to 1, hence 0.75 at half time.
    engine::Tween tween = TweenPresets::DOFloat(material, 1, fade, 0.5f).SetEase(engine::Ease::Linear);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat(fade), 0.75f);
    EXPECT_TRUE(engine::Tweens::IsTweening(material.get()));
    material.reset();  // the tween dies quietly with the material
    Seconds(0.0625f);
    EXPECT_FALSE(tween.IsActive());

    engine::Tween empty;
    EXPECT_FALSE(TweenPresets::TryKill(empty));
    engine::Tween live = engine::DOScale(node, 3, 1);
    // Kills the tween and also clears the caller's handle, so a second attempt would meet an empty
    // one.
    EXPECT_TRUE(TweenPresets::TryKill(live));
    EXPECT_FALSE(live);
    // Waits out the tween's full second: a scale still at 1 shows that it did not go on towards 3.
    Seconds(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

}  // namespace
