// A product-set button on the interface over its furniture: placed at once when it is set up, then
// following the camera while it is shown.
#include <gtest/gtest.h>

#include "characters/ScreenFollowScene.h"
#include "home/ProductSetSelectButton.h"
#include "home/ProductSetSelectButtonFactory.h"

using namespace engine;
using namespace testing_support;

namespace {

class ProductSetSelectButtonPlacementTest : public test::ScreenFollowScene {
protected:
    // The base SetUp runs first because the area is used right after it. The template needs its
    // inner button assigned, as in the layout tests.
    void SetUp() override {
        ScreenFollowScene::SetUp();
        factory = area->gameObject()->AddComponent<ProductSetSelectButtonFactory>();
        GameObject* root = engine.BuildPrefab([] {
            RectTransform* rect = CreateRect("ProductSetSelectButton", nullptr, {120, 120});
            auto* button = rect->gameObject()->AddComponent<ProductSetSelectButton>();
            button->_button = CreateRect("Button", rect, {120, 120})->gameObject()->AddComponent<Button>();
            return rect->gameObject();
        });
        factory->SetTemplate(root->GetComponent<ProductSetSelectButton>());
    }

    ProductSetSelectButtonFactory* factory = nullptr;
};

// The button's point is at x = 5. Moving the camera to x = 5 puts the point straight ahead, so a
// button that follows must come to the middle, x = 0.
TEST_F(ProductSetSelectButtonPlacementTest, AButtonIsPlacedOverItsPointAtOnceAndFollowsTheCameraWhileShown) {
    ProductSetSelectButton* button = factory->Create();
    ASSERT_NE(button, nullptr);
    button->Initialize(HousePartSetType::LivingRoom_Couch, RoomType::LivingRoom, {5, 0, 10}, {});
    // Remembered for the exact comparison below: a hidden button is not placed again, so its x
    // must be the very same number and not merely a close one.
    float placedX = button->transform()->localPosition().x;
    EXPECT_GT(placedX, 100.0f) << "placed at once, though hidden";
    EXPECT_NEAR(button->transform()->localPosition().y, 0, 1e-2f);

    Transform* camera = FindObjectOfType<test::FakeGameplayCamera>()->transform();
    camera->SetPosition({5, 0, 0});
    Frames();
    EXPECT_EQ(button->transform()->localPosition().x, placedX) << "a hidden button stays where it was";

    // Showing resumes the following, and after the frames the button has caught up with the camera
    // move made while it was hidden.
    button->Show();
    Frames();
    EXPECT_NEAR(button->transform()->localPosition().x, 0, 1e-2f);
}

}  // namespace
