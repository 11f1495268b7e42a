/*
 * Checks the feedback of buttons and small interface effects: press scaling, click sound with
 * vibration, a sweeping flare, a turning shine and a stepping spinner. Touches are injected first
 * and take effect in the frames run afterwards, in steps of 0.025 s. Several components are added
 * to inactive objects, given their fields and then activated, so that they wake fully set up. Some
 * tests stop or slow the time scale to tell effects on real time from those on game time. The last
 * test needs no scene and looks the types up in the component registry.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/vibration/VibrationBridge.h"
#include "services/AudioScene.h"
#include "services/VibrationManager.h"
#include "ui/AnimatedButton.h"
#include "ui/ButtonEffect.h"
#include "ui/LoadingIcon.h"
#include "ui/ScreenTestKit.h"
#include "ui/StoreScreenItemShine.h"
#include "ui/UIButtonSound.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr float kStep = 0.025f;

class ButtonEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.Load();
        canvas = CreateCanvas("Screen", 1);
    }
    AnimatedButton* CreateAnimatedButton(const char* name) {
        RectTransform* rect = CreateRect(name, canvas->transform(), {300, 120});
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->AddComponent<AnimatedButton>();
    }
    float ScaleOf(Component* component) { return component->transform()->localScale().x; }

    Engine engine;
    MainScene main;
    Canvas* canvas = nullptr;
};

// Pressing goes to 0.9 and releasing to 1.0 as absolute scales. Measured against the authored 1.2,
// a relative press would end at 1.08 and a relative release at 1.2, and both would fail here.
TEST_F(ButtonEffectsTest, APressShrinksTheButtonAndAReleaseAlwaysReturnsItToOne) {
    Time::SetTimeScale(0);
    AnimatedButton* button = CreateAnimatedButton("NextDay");
    button->transform()->SetLocalScale(Vector3::one() * 1.2f);  // authored larger
    int pressed = 0;
    button->onPointerDown.Add([&] { ++pressed; });

    Input::InjectTouchDown(0, {540, 960});
    Frames(engine, 1, kStep);
    Frames(engine, 5, kStep);
    EXPECT_NEAR(ScaleOf(button), 0.9f, 1e-4f);
    Input::InjectTouchUp(0);
    Frames(engine, 6, kStep);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);

    // Released before the press tween is done, and while not interactable.
    button->SetInteractable(false);
    // Down and up are injected before the same frame, so the release has to win over a press that
    // has hardly begun. A button that is not interactable still raises onPointerDown, hence the
    // count of 2.
    Input::InjectTouchDown(0, {540, 960});
    Input::InjectTouchUp(0);
    Frames(engine, 8, kStep);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);
    EXPECT_EQ(pressed, 2);

    // A scaled target node, and a button destroyed mid-tween.
    auto* icon = CreateRect("Icon", button->transform());
    button->_transformToScale = icon;
    Input::InjectTouchDown(0, {540, 960});
    Frames(engine, 2, kStep);
    EXPECT_LT(ScaleOf(icon), 1.0f);
    // The tweens belong to the button although they scale the icon, so destroying the button must
    // end them.
    Destroy(button->gameObject());
    Frames(engine, 8, kStep);
    EXPECT_FALSE(Tweens::IsTweening(button));
}

TEST_F(ButtonEffectsTest, EveryClickPlaysItsSoundOrTheDefaultOneAndOneLightImpact) {
    testing_audio::BuildDirector();
    testing_audio::BuildHaptics()->SetActive(true);
    main.uiCamera->_defaultClickSound = AudioAssets::RegisterClip("UI/Click", 0.1f);
    AnimatedButton* plain = CreateAnimatedButton("Settings");
    // Raised by 300, this button is hit at 960 + 300 = 1260, while the second one stays at 960.
    plain->transform()->SetLocalPosition({0, 300, 0});
    plain->gameObject()->AddComponent<UIButtonSound>();
    AnimatedButton* own = CreateAnimatedButton("Buy");
    // Inactive while the component is added, so the button's own clip is in place before the
    // component wakes.
    own->gameObject()->SetActive(false);
    own->gameObject()->AddComponent<UIButtonSound>()->_click = AudioAssets::RegisterClip("UI/Coins", 0.5f);
    own->gameObject()->SetActive(true);
    // Empties both records after the setup, so the counts below come from the taps alone.
    HeadlessAudio::Clear();
    VibrationBridge::ClearCalls();

    Tap(engine, {540, 1260});
    Tap(engine, {540, 960});
    EXPECT_EQ(HeadlessAudio::CountOf("UI/Click"), 1);
    EXPECT_EQ(HeadlessAudio::CountOf("UI/Coins"), 1);
    EXPECT_EQ(VibrationBridge::Calls().size(), 2u);

    // Disabling the component silences both effects: the third tap leaves the clip count at 1 and
    // the vibration count at 2.
    own->GetComponent<UIButtonSound>()->SetEnabled(false);
    Tap(engine, {540, 960});
    EXPECT_EQ(HeadlessAudio::CountOf("UI/Coins"), 1);
    EXPECT_EQ(VibrationBridge::Calls().size(), 2u);
}

// Puts a flare 60 wide inside a button 300 wide, so the sweep runs from -(300 + 60) / 2 = -180 to
// 180, just clear of the button on both sides. The flare stays inactive so that a test can set its
// fields before the effect starts.
class SweepTest : public ButtonEffectsTest {
protected:
    void SetUp() override {
        ButtonEffectsTest::SetUp();
        button = CreateRect("NextDay", canvas->transform(), {300, 120});
        flareRect = CreateRect("Flare", button, {60, 200});
        flareRect->gameObject()->SetActive(false);
        effect = flareRect->gameObject()->AddComponent<ButtonEffect>();
    }
    RectTransform* button = nullptr;
    RectTransform* flareRect = nullptr;
    ButtonEffect* effect = nullptr;
};

TEST_F(SweepTest, TheFirstSweepWaitsInGameTimeAndRepeatsOnRealTime) {
    flareRect->gameObject()->SetActive(true);  // starts by itself after 1 s of game time
    EXPECT_FLOAT_EQ(flareRect->localPosition().x, -180);
    // 39 steps are 0.975 s, one step short of the starting delay.
    Frames(engine, 39, kStep);
    EXPECT_FLOAT_EQ(flareRect->localPosition().x, -180);
    Frames(engine, 11, kStep);  // 1.25 s: half way through the sweep
    EXPECT_GT(flareRect->localPosition().x, -180);
    EXPECT_GT(button->localScale().x, 1.0f);
    Frames(engine, 20, kStep);
    EXPECT_NEAR(flareRect->localPosition().x, 180, 1e-3f);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-4f);

    // Game time slowed down: the rhythm of 2.5 s keeps to real time.
    Time::SetTimeScale(0.1f);
    // The second sweep is due at 3.5 s and has had 0.25 s of real time, which at a scale of 0.1 is
    // 0.025 s of game time. So the flare has left -180 but is still short of -100.
    Frames(engine, 80, kStep);  // 3.75 s, past 1.0 + 2.5: the second sweep crawls along in game time
    EXPECT_GT(flareRect->localPosition().x, -180);
    EXPECT_LT(flareRect->localPosition().x, -100);
}

TEST_F(SweepTest, DisablingARunningEffectResetsItAndEnablingRestartsAtOnce) {
    effect->_startEnable = false;
    flareRect->gameObject()->SetActive(true);
    // A delay of 0 starts the sweep without the usual wait.
    effect->StartEffect(0);
    Frames(engine, 10, kStep);
    EXPECT_GT(button->localScale().x, 1.0f);

    effect->SetEnabled(false);
    EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(flareRect->localPosition().x, -180);
    effect->SetEnabled(true);
    Frames(engine, 5, kStep);
    EXPECT_GT(flareRect->localPosition().x, -180);

    // Disabling alone keeps the effect marked as running, which is why the enable above resumed
    // it. After StopEffect the same disable and enable must leave the flare parked, here for 1.5
    // s.
    effect->StopEffect();
    effect->SetEnabled(false);
    effect->SetEnabled(true);  // stopped, and not started by itself
    Frames(engine, 60, kStep);
    EXPECT_FLOAT_EQ(flareRect->localPosition().x, -180);
}

TEST_F(ButtonEffectsTest, TheShineTurnsAndPulsesOnUnscaledTimeWhileEnabled) {
    Time::SetTimeScale(0);
    Random::InitState(7);
    RectTransform* item = CreateRect("Item", canvas->transform());
    CreateRect("Icon", item);
    auto* rays = CreateRect("Rays", item)->gameObject()->AddComponent<Image>();
    auto* body = CreateRect("Body", item)->gameObject()->AddComponent<Image>();
    item->gameObject()->SetActive(false);
    auto* shine = item->gameObject()->AddComponent<StoreScreenItemShine>();
    shine->_rays = rays;
    shine->_bodyBackground = body;
    item->gameObject()->SetActive(true);
    // Created second of three children, the rays are moved to the front of the list on waking.
    EXPECT_EQ(rays->transform()->GetSiblingIndex(), 0);

    for (int i = 0; i < 40; ++i) {
        Frames(engine, 1, kStep);
        float scale = body->transform()->localScale().x;
        EXPECT_GE(scale, 0.95f - 1e-5f);
        EXPECT_LE(scale, 1.05f + 1e-5f);
    }
    // 40 steps of 0.025 s make 1 s, so the rays turn at 30 degrees a second.
    EXPECT_NEAR(rays->transform()->localEulerAngles().z, 30.0f, 1e-2f);

    shine->SetEnabled(false);
    Vector3 angles = rays->transform()->localEulerAngles();
    Frames(engine, 10, kStep);
    EXPECT_EQ(rays->transform()->localEulerAngles(), angles);
    // The order is chosen on enabling, so the flag is set while the component is off; the rays
    // then go to index 2, the last of the three children.
    shine->_raysOnTop = true;
    shine->SetEnabled(true);
    EXPECT_EQ(rays->transform()->GetSiblingIndex(), 2);
}

// A step turns the icon by -30 degrees every 0.1 s, so three steps give 360 - 90 = 270. Hiding
// keeps that angle, and another 0.1 s adds one step to reach 240; starting again from zero would
// show 330.
TEST_F(ButtonEffectsTest, TheSpinnerStepsAndStartsFreshFromWhereItStopped) {
    Time::SetTimeScale(0);
    RectTransform* holder = CreateRect("Spinner", canvas->transform());
    auto* icon = holder->gameObject()->AddComponent<Image>();
    holder->gameObject()->SetActive(false);
    auto* spinner = holder->gameObject()->AddComponent<LoadingIcon>();
    spinner->_loadingIcon = icon;
    spinner->SetVisible(true);
    Frames(engine, 13, 0.025f);  // 0.325 s: three steps
    EXPECT_NEAR(icon->transform()->localEulerAngles().z, 270.0f, 1e-2f);
    spinner->SetVisible(false);
    EXPECT_FALSE(Tweens::IsTweening(icon));
    spinner->SetVisible(true);
    Frames(engine, 4, 0.025f);
    EXPECT_NEAR(icon->transform()->localEulerAngles().z, 240.0f, 1e-2f);
}

// Scene files place them by type name with these fields.
TEST(ButtonEffectsFileTest, TheEffectsArePlaceableWithTheirFields) {
    // The lookup goes by exact text, so a field renamed in a component must be renamed here and in
    // the scene files as well.
    const std::pair<const char*, std::vector<const char*>> types[] = {
        {"UIButtonSound", {"_button", "_click"}},
        {"ButtonEffect", {"_time", "_delay", "_startDelaydelay", "_startEnable"}},
        {"StoreScreenItemShine",
         {"_rays", "_bodyBackground", "_bodyForeground", "_bodyMinScale", "_bodyMaxScale",
          "_raysRotationSpeed", "_raysOnTop"}},
        {"LoadingIcon", {"_loadingIcon"}},
    };
    for (const auto& [name, fields] : types) {
        const ComponentType* type = ComponentRegistry::Find(name);
        ASSERT_TRUE(type && type->description) << name;
        for (const char* field : fields)
            EXPECT_NE(type->description->Find(field, json::Scope::Saved), nullptr) << field;
    }
}

}  // namespace
