// Authored ease curves, fill-amount tweens and rotations that turn past a full circle.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Engine.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/json/Json.h"
#include "platform/tween/CurveEase.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

class CurveAndTurnTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.25f);
    }
    Engine engine;
};

TEST(AnimationCurveTest, ReadsHermiteSegmentsBetweenKeysAndHoldsOutsideThem) {
    // Flat at both ends: the smooth step.
    AnimationCurve smooth({{1, 1, 0, 0}, {0, 0, 0, 0}});
    struct Case {
        float time, value;
    };
    for (Case c :
         {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}}) {
        EXPECT_NEAR(smooth.Evaluate(c.time), c.value, 1e-6f) << c.time;
    }
    EXPECT_NEAR(AnimationCurve::Linear().Evaluate(0.3f), 0.3f, 1e-6f);
    // An overshoot from its tangents, as an authored "back" ease has.
    AnimationCurve back({{0, 0, 0, 0}, {1, 1, -3, -3}});
    EXPECT_GT(back.Evaluate(0.9f), 1);
    // An infinite tangent is a step.
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({{0, 0.2f, 0, inf}, {1, 1, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 0.2f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, ReadsFromTheSceneFormat) {
    AnimationCurve curve;
    std::string error;
    ASSERT_TRUE(json::Read(R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                        {"time": 2, "value": 4, "inTangent": 2, "outTangent": 2}]})",
                           curve, &error))
        << error;
    EXPECT_EQ(curve.length(), 2);
    EXPECT_NEAR(curve.Evaluate(1), 1.75f, 1e-6f);
}

TEST_F(CurveAndTurnTweensTest, ACurveEaseStretchesTheTweenOverTheCurvesTime) {
    float value = 0;
    // Keys over two seconds of curve time: half the tween reads the curve at 1.
    AnimationCurve curve({{0, 0, 0, 0}, {2, 1, 0, 0}});
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 1).SetEase(CurveEase(curve));
    Frames(1);
    EXPECT_NEAR(value, 1.5625f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(value, 5, 1e-4f);
    Frames(2);
    EXPECT_EQ(value, 10);
}

TEST_F(CurveAndTurnTweensTest, FillAmountsAndTurnsPastAFullCircle) {
    auto* image = GameObject::Create("Bar")->AddComponent<Image>();
    DOFillAmount(image, 0, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f);

    Transform* wheel = GameObject::Create("Wheel")->transform();
    DOLocalRotateBeyond360(wheel, {0, 0, 720}, 2).SetEase(Ease::Linear);
    Frames(3);  // 270 of 720: the shortest way would have turned back to -90
    EXPECT_NEAR(wheel->localEulerAngles().z, 270, 1e-2f);
    Frames(2);  // 450
    EXPECT_NEAR(wheel->localEulerAngles().z, 90, 1e-2f);
    Frames(3);
    EXPECT_NEAR(Quaternion::Angle(wheel->localRotation(), Quaternion::identity()), 0, 1e-2f);

    // Tweens die with their objects.
    Transform* gone = GameObject::Create("Gone")->transform();
    DORotateBeyond360(gone, {0, 360, 0}, 1);
    Destroy(gone->gameObject());
    Frames(4);
}

}  // namespace
