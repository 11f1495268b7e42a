// The tutorial canvas of the main scene as authored: above the HUD, its shades at rest until a
// tutorial shows them, their materials ready for the hole.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/IGameplayCamera.h"
#include "level/TutorialBlocker.h"
#include "level/TutorialHighlighter.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"
#include "ui/HUDManager.h"

using namespace engine;

namespace {

// Checks the authored tutorial shades at rest in the main scene, then shows the highlighter once
// and checks where its hole lands. The fake supplies a plain camera through the gameplay camera
// interface, so no level has to be loaded for the projection. The scene is loaded and ticked
// first, because the test reaches the highlighter, the blocker and the HUD through their
// instances.
class FakeGameplayCamera : public Behaviour, public IGameplayCamera {
public:
    engine::Camera* Camera() const override { return camera.get(); }
    Ref<engine::Camera> camera;
};

TEST(TutorialCanvasContentTest, TheShadesRestAboveTheHudUntilATutorialShowsThem) {
    Engine game;
    ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
    // The hole position expected below depends on this portrait size.
    Screen::SetResolution(1080, 1920);
    ASSERT_TRUE(SceneManager::LoadScene("Main").IsValid());
    testing_support::Frames(game, 2);

    TutorialHighlighter* highlighter = TutorialHighlighter::Instance();
    TutorialBlocker* blocker = TutorialBlocker::Instance();
    ASSERT_NE(highlighter, nullptr);
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(HUDManager::Instance(), nullptr);
    Canvas* tutorialCanvas = highlighter->GetComponentInParent<Canvas>();
    ASSERT_NE(tutorialCanvas, nullptr);
    EXPECT_GT(tutorialCanvas->sortingOrder(), HUDManager::Instance()->GetComponent<Canvas>()->sortingOrder());

    // Both shades must pass the same checks; the null assertions come before the pointers are
    // used.
    for (Image* shade : {highlighter->_image.get(), blocker->_image.get()}) {
        ASSERT_NE(shade, nullptr);
        EXPECT_FALSE(shade->enabled());
        ASSERT_NE(shade->material(), nullptr);
        EXPECT_TRUE(shade->material()->HasProperty("_Position"));
        EXPECT_TRUE(shade->material()->HasProperty("_Size"));
    }
    EXPECT_FALSE(highlighter->_image->raycastTarget()) << "the stick stays usable under the highlight";
    EXPECT_FALSE(blocker->_hand->gameObject()->activeSelf());

    // Created only after the resting checks, and left at its default placement, so the point shown
    // below lies straight ahead of it.
    auto* cameraObject = GameObject::Create("GameplayCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<FakeGameplayCamera>()->camera = camera;
    highlighter->Show(Vector3(0, 0, 10));
    Vector4 position = highlighter->_image->material()->GetVector("_Position");
    // The point falls at the screen centre, pixel (540, 960), and both coordinates are measured in
    // screen widths: 540 / 1080 = 0.5 and 960 / 1080 = 0.8889.
    EXPECT_NEAR(position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(position.y, 0.8889f, 1e-4f);
    // The same shade was disabled at rest, so Show must have enabled it.
    EXPECT_TRUE(highlighter->_image->enabled());
}

}  // namespace
