/*
 * Takes hint arrows from creation to reuse. The fixture puts a factory with an arrow template on a
 * canvas, and HintArrow::Create draws its arrows from there. As frames run, tweens fade and scale
 * the picture, while a gameplay camera, if there is one, keeps the arrow over its world point.
 * Destroying an arrow hands it back for the next Create, so the last steps of a test depend on the
 * state the earlier ones left.
 */
#include <gtest/gtest.h>

#include "foundation/IGameplayCamera.h"
#include "level/HintArrow.h"
#include "level/HintArrowFactory.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Camera.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

class FakeGameplayCamera : public Behaviour, public IGameplayCamera {
public:
    engine::Camera* Camera() const override { return camera.get(); }
    // Inside this class the plain name Camera means the method above, so the type needs its
    // namespace.
    Ref<engine::Camera> camera;
};

class HintArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Canvas* canvas = CreateCanvas("HUD", 0);
        RectTransform* area = CreateRect("Arrows", canvas->transform());
        // Opposite anchors with no extra size stretch the area over its parent, so a point in the
        // middle of the screen comes out at local {0, 0, 0}.
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        // A sibling that is there first; without it the arrow would be child 0 wherever the
        // factory inserted it.
        CreateRect("Panel", area);
        factory = area->gameObject()->AddComponent<HintArrowFactory>();
        factory->SetTemplate(BuildTemplate());
    }

    // An arrow with its picture on a child, as the HUD's template has it.
    HintArrow* BuildTemplate() {
        GameObject* root = engine.BuildPrefab([] {
            RectTransform* rect = CreateRect("HintArrow", nullptr, {80, 80});
            RectTransform* picture = CreateRect("Image", rect, {80, 80});
            // Not 1, so that a tween ending at the template's own scale can be told from one that
            // ends at 1.
            picture->SetLocalScale({2, 2, 2});
            auto* arrow = rect->gameObject()->AddComponent<HintArrow>();
            arrow->_image = picture->gameObject()->AddComponent<Image>();
            return rect->gameObject();
        });
        return root->GetComponent<HintArrow>();
    }

    // Looks straight along +z from the origin: a point ahead lands in the middle of the screen.
    GameObject* AddGameplayCamera() {
        auto* object = GameObject::Create("GameplayCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        // At 90 degrees the view reaches as far from its axis as the point is deep, so {5, 0, 10}
        // lies halfway to the edge along the direction the angle is measured in.
        camera->SetFieldOfView(90);
        object->AddComponent<FakeGameplayCamera>()->camera = camera;
        return object;
    }

    static Vector3 PictureScale(HintArrow* arrow) { return arrow->_image->transform()->localScale(); }

    Engine engine;
    HintArrowFactory* factory = nullptr;
};

TEST_F(HintArrowTest, AnArrowPopsInBelowItsSiblingsOverItsPoint) {
    HintArrow* arrow = HintArrow::Create({0, 0, 10});
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->_image.get(), nullptr);
    EXPECT_EQ(arrow->_image->transform()->parent(), arrow->transform()) << "the clone's own picture";
    EXPECT_EQ(arrow->transform()->parent(), factory->transform());
    EXPECT_EQ(factory->transform()->GetChild(0), arrow->transform());
    EXPECT_EQ(arrow->WorldPosition(), Vector3(0, 0, 10));
    // Read before a frame has run: Create itself has to hide the picture, or the arrow would show
    // at full size first.
    EXPECT_EQ(arrow->_image->color(), Color(1, 1, 1, 0));
    EXPECT_EQ(PictureScale(arrow), Vector3(0, 0, 0));

    Frames(engine, 8, 0.025f);  // 0.2 s: fading in, and grown past its size
    EXPECT_GT(arrow->_image->color().a, 0.5f);
    EXPECT_LT(arrow->_image->color().a, 1.0f);
    EXPECT_GT(PictureScale(arrow).x, 2.0f);
    Frames(engine, 14, 0.025f);  // past 0.5 s
    EXPECT_EQ(arrow->_image->color(), Color::white());
    EXPECT_TRUE(Approximately(PictureScale(arrow), {2, 2, 2}, 1e-3f));
}

TEST_F(HintArrowTest, AnArrowFollowsItsPointOnlyWhileThereIsAGameplayCamera) {
    HintArrow* arrow = HintArrow::Create({0, 0, 10});
    // Far from the middle, where a point straight ahead belongs, so an unchanged value shows that
    // nothing has placed the arrow.
    arrow->transform()->SetLocalPosition({-300, -300, 0});
    Frames(engine);
    EXPECT_EQ(arrow->transform()->localPosition(), Vector3(-300, -300, 0));

    GameObject* camera = AddGameplayCamera();
    Frames(engine);
    EXPECT_TRUE(Approximately(arrow->transform()->localPosition(), {0, 0, 0}, 1e-2f));
    HintArrow* right = HintArrow::Create({5, 0, 10});
    Frames(engine);
    EXPECT_GT(right->transform()->localPosition().x, 100.0f);
    EXPECT_NEAR(right->transform()->localPosition().y, 0, 1e-2f);

    engine::Destroy(camera);
    // The destruction takes effect in this frame; moving the arrow earlier could let the camera
    // place it once more.
    Frames(engine);
    right->transform()->SetLocalPosition({40, 50, 0});
    Frames(engine, 3);
    EXPECT_EQ(right->transform()->localPosition(), Vector3(40, 50, 0)) << "kept where it was";
}

TEST_F(HintArrowTest, AReturnedArrowIsPooledAndPopsInAgainAtItsFullSize) {
    HintArrow* arrow = HintArrow::Create({0, 0, 10});
    Frames(engine, 3, 0.025f);  // returned in the middle of its bounce
    arrow->Destroy();
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    // 30 frames of 0.025 s are 0.75 s, longer than the whole pop-in, so a tween still alive would
    // have reached scale 2.
    Frames(engine, 30, 0.025f);
    EXPECT_LT(PictureScale(arrow).x, 2.0f) << "its tweens were killed on return";

    HintArrow* again = HintArrow::Create({1, 2, 3});
    // The same arrow comes back half grown, so reaching 2 again below shows that the target scale
    // is not read from what the interrupted bounce left.
    EXPECT_EQ(again, arrow);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->WorldPosition(), Vector3(1, 2, 3));
    Frames(engine, 30, 0.025f);
    EXPECT_EQ(again->_image->color(), Color::white());
    EXPECT_TRUE(Approximately(PictureScale(again), {2, 2, 2}, 1e-3f));
}

TEST_F(HintArrowTest, WithoutAFactoryOrTemplateThereIsNoArrowAndTheGapIsLogged) {
    factory->SetTemplate(nullptr);
    {
        LogCapture log;
        EXPECT_EQ(HintArrow::Create({0, 0, 1}), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    engine::Destroy(factory->gameObject());
    Frames(engine);
    LogCapture log;
    EXPECT_EQ(HintArrow::Create({0, 0, 1}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no hint arrow factory"), 1);
}

}  // namespace
