/*
 * Follows the static HUD accessor through the life of a HUD component: null before one exists,
 * that component while it lives, null again once it is destroyed and a tick has run. A second test
 * combines element flags and clears one with bit operators.
 */
#include <gtest/gtest.h>

#include "level/HUDManagerServices.h"
#include "platform/Engine.h"
#include "support/FakeHUD.h"

using namespace engine;

namespace {

TEST(HUDManagerServicesTest, TheInstanceIsTheLiveHudAndReadsNullOnceItIsDestroyed) {
    Engine engine;
    SceneManager::RegisterBuilder("Main", [](Scene) {});
    SceneManager::LoadScene("Main");
    engine.Tick(0.02f);
    EXPECT_EQ(HUDManagerServices::Instance(), nullptr);

    auto* hud = GameObject::Create("HUD")->AddComponent<FakeHUD>();
    ASSERT_EQ(HUDManagerServices::Instance(), hud);
    HUDManagerServices::Instance()->SetTutorialText("go");
    EXPECT_EQ(hud->lastText, "go");

    Destroy(hud->gameObject());
    engine.Tick(0.02f);
    EXPECT_EQ(HUDManagerServices::Instance(), nullptr);
}

TEST(HUDManagerServicesTest, ElementMasksCombineAsTheirFlags) {
    using Element = HUDManagerServices::HUDElementType;
    Element ingame = Element::PauseButton | Element::DayText | Element::PerfectBase | Element::ProgressBase |
                     Element::Hints | Element::InteractionElements;
    EXPECT_EQ(ingame, Element::IngameAll);
    Element all = Element::IngameAll | Element::TutorialText | Element::SettingsButton | Element::SkipLevel;
    EXPECT_EQ(all, Element::All);
    // 436 is 256 + 128 + 32 + 16 + 4. The literal pins the numeric values, which comparing masks
    // with each other does not.
    EXPECT_EQ(static_cast<int>(Element::IngameAll & ~Element::PauseButton), 436);
}

}  // namespace
