// The transit shadow over a button, its image switched on as the main scene file leaves it.
#include <gtest/gtest.h>

#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"
#include "ui/UIShadow.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(UIShadowTest, AtRestItLetsTouchesThroughAndWhileItCoversItHoldsThem) {
    Engine engine;
    Button* button = nullptr;
    // LoadScene runs this builder, which fills button through the captured reference, so the
    // pointer may be used only after the load.
    SceneManager::RegisterBuilder("Main", [&](Scene) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = CreateCanvas("HUD", 0);
        button = CreateButton("Button", canvas->transform());
        RectTransform* cover = CreateRect("TransitShadow", canvas->transform());
        // Corner-to-corner anchors with no extra size stretch the cover over the whole canvas, so
        // a tap at the centre falls within it.
        cover->SetAnchorMin({0, 0});
        cover->SetAnchorMax({1, 1});
        cover->SetSizeDelta({0, 0});
        auto* shadow = cover->gameObject()->AddComponent<UIShadow>();
        shadow->_shadow = cover->gameObject()->AddComponent<Image>();
    });
    SceneManager::LoadScene("Main");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);

    // This tap proves the button can be reached at that point; without it, an unchanged count
    // later could just mean a miss.
    Frames(engine);
    Tap(engine, centre);
    EXPECT_EQ(clicks, 1);

    FindObjectOfType<UIShadow>()->Show({}, 0);
    Frames(engine, 60);
    Tap(engine, centre);
    EXPECT_EQ(clicks, 1) << "a covering shadow takes the touch";
}

}  // namespace
