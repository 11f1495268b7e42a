// World-space binders: an element kept over its binder's point of the house after everything has
// moved, hidden elements skipped unless forced, and elements that a binder made going with it.
#include "home/WorldSpaceBinder.h"

#include <gtest/gtest.h>

#include "ScenarioButtonFixture.h"
#include "home/ObjectWorldSpaceBinder.h"
#include "home/TemplateWorldSpaceBinder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;
using testing_support::CreateRect;

namespace {

// Moves its object in the update of every frame, before the binders place their elements.
class Mover : public Behaviour {
public:
    // World units added per frame, not per second, so the distance covered depends on the number
    // of frames alone.
    Vector3 step;
    void Update() override { transform()->SetPosition(transform()->position() + step); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class WorldSpaceBinderTest : public testing_support::ScenarioButtonFixture {
protected:
    // The point is active when the component is added, so the element and offset arrive after the
    // binder has woken; they take effect at the next frame or at a direct UpdatePosition. A null
    // element is allowed and leaves the binder with nothing to place.
    ObjectWorldSpaceBinder* Bind(RectTransform* element, Vector3 at, Vector3 offset = {}) {
        GameObject* point = GameObject::Create("Point");
        point->transform()->SetPosition(at);
        auto* binder = point->AddComponent<ObjectWorldSpaceBinder>();
        binder->_bindedObject = element;
        binder->_bindingOffset = offset;
        return binder;
    }
};

TEST_F(WorldSpaceBinderTest, TheElementFollowsItsPointWithTheOffsetInTheSameFrame) {
    RectTransform* element = CreateRect("Badge", overlayRoot.get());
    ObjectWorldSpaceBinder* binder = Bind(element, {0, 0, 0}, {5, 7, 0});
    Frames(1);
    // The origin is the middle of the screen, which is the overlay root's own origin.
    ExpectNear(element->localPosition(), {5, 7, 0});
    EXPECT_EQ(binder->WorldCamera(), view.get()) << "the gameplay camera's, when none is set";
    EXPECT_EQ(binder->Canvas(), canvas.get()) << "the element's canvas, when none is set";

    // Sideways at the same depth: straight to the right on the screen, in the frame of the move.
    binder->gameObject()->AddComponent<Mover>()->step = {1, 0, 0};
    Frames(1);
    // How far one world unit reaches on the screen depends on the camera, so the first step is
    // measured, with the offset of 5 taken off, and serves as the yardstick for the second.
    float firstStep = element->localPosition().x - 5;
    EXPECT_GT(firstStep, 0);
    EXPECT_NEAR(element->localPosition().y, 7, 1e-3f);
    Frames(1);
    // At an unchanged depth the projection is linear: two units from the origin must show as twice
    // the first step. A binder lagging a frame behind would fail already at the first step, which
    // would still be 0.
    EXPECT_NEAR(element->localPosition().x - 5, 2 * firstStep, 1e-2f);
}

// A canvas that a camera of its own draws takes screen points through that camera.
TEST_F(WorldSpaceBinderTest, ACameraCanvasMapsThroughItsOwnCamera) {
    GameObject* interfaceCameraObject = GameObject::Create("InterfaceCamera");
    // Set well away from the house's origin, so that the two cameras see different places. The
    // point becomes a screen position through the gameplay camera and a canvas position through
    // this one, and must still come out at the middle plus the offset.
    interfaceCameraObject->transform()->SetPosition({500, 40, 0});
    Canvas* cameraCanvas =
        testing_support::CreateCanvas("CameraCanvas", 0, interfaceCameraObject->AddComponent<Camera>(), 100);
    RectTransform* element = CreateRect("Badge", FullRect("Root", cameraCanvas->transform()));
    Bind(element, {0, 0, 0}, {0, 12, 0});
    Frames(1);
    ExpectNear(element->localPosition(), {0, 12, 0});
}

TEST_F(WorldSpaceBinderTest, AnInactiveElementMovesOnlyWhenForced) {
    // Starts away from the middle, where the binder would put it, so that a placement cannot be
    // mistaken for standing still.
    RectTransform* element = CreateRect("Badge", overlayRoot.get(), {100, 100}, {300, 300});
    element->gameObject()->SetActive(false);
    ObjectWorldSpaceBinder* binder = Bind(element, {0, 0, 0});
    Frames(2);
    ExpectNear(element->localPosition(), {300, 300, 0});

    binder->UpdatePosition(false);
    ExpectNear(element->localPosition(), {300, 300, 0});
    // Forcing places the element while it is still switched off, so it can be in position before
    // it is shown.
    binder->UpdatePosition(true);
    ExpectNear(element->localPosition(), {0, 0, 0});
}

TEST_F(WorldSpaceBinderTest, AnElementMadeFromATemplateGoesWithItsBinder) {
    // Held by Ref, which reads as null once its object is destroyed; the checks at the end of the
    // test depend on that.
    Ref<RectTransform> badge = CreateRect("Badge", overlayRoot.get());
    badge->gameObject()->SetActive(false);
    RectTransform* surface = FullRect("Surface", canvas->transform());
    ObjectWorldSpaceBinder* kept = Bind(CreateRect("Kept", overlayRoot.get()), {0, 0, 0});

    GameObject* point = GameObject::Create("Point");
    // Kept off until the template and surface are set, because the binder makes its copy from
    // them; the copy is there right after switching on, with no frame in between.
    point->SetActive(false);
    auto* binder = point->AddComponent<TemplateWorldSpaceBinder>();
    binder->_template = badge.get();
    binder->_surface = surface;
    binder->_bindingOffset = {0, 40, 0};
    point->SetActive(true);

    Ref<RectTransform> element = binder->BindedObject();
    ASSERT_TRUE(element);
    EXPECT_NE(element.get(), badge.get());
    EXPECT_EQ(element->parent(), surface);
    EXPECT_TRUE(element->gameObject()->activeSelf()) << "the copy of a stored template is switched on";
    EXPECT_TRUE(binder->AutoDestroyBindedObject());
    Frames(1);
    ExpectNear(element->localPosition(), {0, 40, 0});

    // Fetched before the binders are destroyed, as they cannot be asked for their elements
    // afterwards.
    Ref<RectTransform> keptElement = kept->BindedObject();
    Destroy(point);
    Destroy(kept->gameObject());
    // Destroy takes effect at the end of a frame, so the Refs can only be judged after one has
    // run.
    Frames(1);
    EXPECT_FALSE(element) << "the binder made it and takes it along";
    EXPECT_TRUE(keptElement) << "an element of the interface stays unless the binder is told otherwise";
    EXPECT_TRUE(badge) << "the template stays";
}

TEST_F(WorldSpaceBinderTest, WithoutAnElementOrACameraNothingHappens) {
    ObjectWorldSpaceBinder* empty = Bind(nullptr, {0, 0, 0});
    empty->UpdatePosition(true);
    // With no canvas set, the binder takes its element's, and here there is no element to ask.
    EXPECT_EQ(empty->Canvas(), nullptr);

    RectTransform* element = CreateRect("Badge", overlayRoot.get(), {100, 100}, {300, 300});
    Bind(element, {0, 0, 0});
    // Gone before the first frame runs, so the binder never gets to place the element and it keeps
    // its starting position.
    Destroy(camera->gameObject());
    Frames(2);
    ExpectNear(element->localPosition(), {300, 300, 0});
}

}  // namespace
