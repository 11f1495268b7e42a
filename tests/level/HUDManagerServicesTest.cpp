#include <gtest/gtest.h>

#include "level/HUDManagerServices.h"
#include "platform/Engine.h"

using namespace engine;

namespace {

// The least HUD that level code can be tested against.
class FakeHUD : public Behaviour, public HUDManagerServices {
public:
    void Awake() override { SetInstance(this); }
    void HideUI(HUDElementType) override {}
    void HideCounters() override {}
    void ShowCounters() override {}
    void ShowTransitShadow(std::function<void()>, float) override {}
    void HideTransitShadow(std::function<void()>) override {}
    void ShowPauseIfAllowed() override {}
    void SetTutorialText(const std::string& text, float) override { lastText = text; }
    void UpdateProgeress(const std::optional<ProgressData>&) override {}
    HintsHandlerServices* HintsHandler() override { return nullptr; }
    InteractionElementsHandlerServices* InteractionElementsHandler() override { return nullptr; }

    using HUDManagerServices::SetTutorialText;
    std::string lastText = "unset";
};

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
    EXPECT_EQ(static_cast<int>(Element::IngameAll & ~Element::PauseButton), 436);
}

}  // namespace
