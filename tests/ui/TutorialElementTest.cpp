// The HUD's tutorial text block moves down out of the progress bar's way while the bar is shown, and
// the HUD switches its object on and off.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/InterfaceTestKit.h"
#include "ui/TutorialElement.h"

using namespace engine;
using namespace testing_support;
using Element = HUDManagerServices::HUDElementType;

namespace {

TEST(TutorialElementTest, TheTextSitsLowerWhileTheProgressBarIsShown) {
    Engine game;
    SceneManager::RegisterBuilder("Main", [](Scene) {});
    SceneManager::LoadScene("Main");
    Canvas* canvas = CreateCanvas("HUD", 0);
    RectTransform* block = CreateRect("TutorialText", canvas->transform(), {900, 160});
    auto* element = block->gameObject()->AddComponent<TutorialElement>();

    struct Case {
        Element shown;
        Vector2 position;
    };
    for (Case c : {Case{Element::IngameAll, {0, -540}}, Case{Element::TutorialText, {0, -390}},
                   Case{Element::ProgressBase, {0, -540}}, Case{Element::None, {0, -390}}}) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        element->UpdateContent(c.shown);
        EXPECT_EQ(block->anchoredPosition(), c.position);
    }

    element->SetActive(false);
    EXPECT_FALSE(block->gameObject()->activeSelf());
    element->SetActive(true);
    EXPECT_TRUE(block->gameObject()->activeSelf());
}

}  // namespace
