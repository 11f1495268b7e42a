// The tutorial shades as tutorials and the home screen use them: where the hole lands, when the shade
// shows, how the highlighter follows a moving object, and how the button blocker lends a button to the
// player and gives it back.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/IGameplayCamera.h"
#include "level/TutorialBlocker.h"
#include "level/TutorialHighlighter.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

class FakeGameplayCamera : public Behaviour, public IGameplayCamera {
public:
    // Inside this class the name Camera means this method, so the type has to be written as
    // engine::Camera.
    engine::Camera* Camera() const override { return camera.get(); }
    Ref<engine::Camera> camera;
};

// A shade material as the scenes author it; the highlighters must leave it alone.
MaterialPtr ShadeMaterial() {
    auto material = std::make_shared<Material>("UI/TutorialShade");
    material->DeclareVector("_Position", {}).DeclareFloat("_Size", 0);
    return material;
}

// Reads whatever material the image holds at the moment. Once the highlighter is awake that is its
// own copy and no longer the shared one.
Vector4 HolePosition(const Image& shade) {
    return shade.material()->GetVector("_Position");
}

float HoleSize(const Image& shade) {
    return shade.material()->GetFloat("_Size");
}

class TutorialShadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is built empty: it only gives the objects created by the tests a place to
        // live.
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The expected numbers below rest on this size: a width of 1080 is the unit for both
        // coordinates of the hole.
        Screen::SetResolution(1080, 1920);
        canvas = CreateCanvas("Overlay", 600);
    }

    // A full-screen shade under a child of the canvas, half-dark as authored.
    Image* AddShade(RectTransform* parent) {
        RectTransform* rect = CreateRect("Shade", parent);
        rect->SetAnchorMin({0, 0});
        // Anchors from 0 to 1 with no size delta stretch the shade over its whole parent.
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->SetColor({0, 0, 0, 0.6f});
        image->SetMaterial(sharedMaterial);
        // Starts switched off, so finding it enabled later proves that a Show did it.
        image->SetEnabled(false);
        return image;
    }
    RectTransform* FullScreenChild(const std::string& name) {
        RectTransform* rect = CreateRect(name, canvas->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }

    TutorialHighlighter* AddHighlighter() {
        RectTransform* root = FullScreenChild("TutorialHighlighter");
        Image* shade = AddShade(root);
        // Kept inactive until _image is set, because an active object would wake the component
        // while the field is still null. The activation below wakes it complete.
        root->gameObject()->SetActive(false);
        auto* highlighter = root->gameObject()->AddComponent<TutorialHighlighter>();
        highlighter->_image = shade;
        root->gameObject()->SetActive(true);
        return highlighter;
    }

    // Looks along +z from the origin, 90 degrees high: the point (0, 0, 10) is the screen's centre.
    void AddGameplayCamera() {
        auto* object = GameObject::Create("GameplayCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(90);
        object->AddComponent<FakeGameplayCamera>()->camera = camera;
    }

    // A member, so the engine exists before SetUp uses the scene and screen calls. Being declared
    // first, it is destroyed after the members below it.
    Engine engine;
    Canvas* canvas = nullptr;
    MaterialPtr sharedMaterial = ShadeMaterial();
};

TEST_F(TutorialShadeTest, TheHoleIsPlacedInScreenWidthsAndTheSharedMaterialIsUntouched) {
    AddGameplayCamera();
    TutorialHighlighter* highlighter = AddHighlighter();
    ASSERT_EQ(TutorialHighlighter::Instance(), highlighter);
    Image& shade = *highlighter->_image;
    ASSERT_NE(shade.material(), sharedMaterial) << "its own copy";

    struct Case {
        Vector3 world;
        // The centre, pixel (540, 960), becomes 540 / 1080 = 0.5 and 960 / 1080 = 0.8889. The top
        // edge is 1920 / 1080 = 1.7778, so y can exceed 1 on a portrait screen.
        Vector2 expected;  // both coordinates in screen widths
    };
    // 10 ahead the camera sees y in [-10, 10] over 1920 pixels, and x in [-5.625, 5.625].
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.8889f}},
        {{0, 10, 10}, {0.5f, 1.7778f}},
        {{-5.625f, -10, 10}, {0, 0}},
    };
    for (const Case& c : cases) {
        // No size is passed, and the hole gets 0.25 each time.
        highlighter->Show(c.world);
        Vector4 position = HolePosition(shade);
        EXPECT_NEAR(position.x, c.expected.x, 1e-4f) << c.world.y;
        EXPECT_NEAR(position.y, c.expected.y, 1e-4f) << c.world.y;
        EXPECT_EQ(position.z, 0);
        EXPECT_EQ(position.w, 0);
        EXPECT_EQ(HoleSize(shade), 0.25f);
        EXPECT_TRUE(shade.enabled());
        EXPECT_FLOAT_EQ(shade.color().a, 0.6f) << "the highlighter always shows its shade";
    }
    // The values written for the last case must not have reached the shared material, or one shade
    // would move the hole of every other that uses it.
    EXPECT_EQ(sharedMaterial->GetVector("_Position"), Vector4());
    EXPECT_EQ(sharedMaterial->GetFloat("_Size"), 0);

    highlighter->Hide();
    EXPECT_FALSE(shade.enabled());
}

TEST_F(TutorialShadeTest, AnInvisibleShadeStillCutsItsHole) {
    TutorialHighlighter* highlighter = AddHighlighter();
    Image& shade = *highlighter->_image;
    struct Case {
        // The invisible case has to run first: the second case then shows that the alpha of 0.6
        // was remembered and not overwritten by the 0.
        bool visible;
        float alpha;
    };
    // Shown invisible and then visible again: the authored alpha comes back.
    for (const Case c : {Case{false, 0.0f}, Case{true, 0.6f}}) {
        // Overlay canvas: no camera, world units are pixels.
        highlighter->BaseTutorialHighlighter::Show(nullptr, {270, 480, 0}, 0.4f, c.visible);
        // An invisible shade stays enabled and only its alpha drops to 0.
        EXPECT_TRUE(shade.enabled());
        EXPECT_FLOAT_EQ(shade.color().a, c.alpha) << c.visible;
        EXPECT_EQ(shade.color().r, 0);
        // With a width of 1080 the point (270, 480) gives 0.25 and 0.4444.
        EXPECT_NEAR(HolePosition(shade).x, 0.25f, 1e-5f);
        EXPECT_NEAR(HolePosition(shade).y, 480.0f / 1080.0f, 1e-5f);
        EXPECT_EQ(HoleSize(shade), 0.4f);
    }
}

class TutorialHighlighterFollowTest : public TutorialShadeTest {
protected:
    void SetUp() override {
        TutorialShadeTest::SetUp();
        AddGameplayCamera();
        highlighter = AddHighlighter();
        first = GameObject::Create("Hero")->transform();
        second = GameObject::Create("Zone")->transform();
        first->SetPosition({0, 0, 10});         // the centre: x 0.5
        second->SetPosition({-5.625f, 0, 10});  // the left edge: x 0
    }
    // The objects are moved along x only, so this coordinate alone tells which one the hole is on.
    float HoleX() const { return HolePosition(*highlighter->_image).x; }

    TutorialHighlighter* highlighter = nullptr;
    Transform* first = nullptr;
    Transform* second = nullptr;
};

TEST_F(TutorialHighlighterFollowTest, TheHoleFollowsAMovingObjectWithItsOffset) {
    // The object is at the centre and the offset of 5.625 is half the visible width at that
    // distance, so the hole lands on the right edge, 1.0, without waiting for a frame.
    highlighter->Show(first, {5.625f, 0, 0});
    EXPECT_NEAR(HoleX(), 1.0f, 1e-4f) << "placed at once";
    // Object and offset now cancel out, -5.625 + 5.625 = 0, so the hole belongs at the centre. Had
    // the offset been used only at the start, it would be at 0.
    first->SetPosition({-5.625f, 0, 10});
    Frames(engine);
    EXPECT_NEAR(HoleX(), 0.5f, 1e-4f);

    engine::Destroy(first->gameObject());
    // Two frames give the destruction time to take effect and the highlighter time to notice it.
    Frames(engine, 2);
    EXPECT_FALSE(highlighter->_image->enabled()) << "nothing left to point at";
}

TEST_F(TutorialHighlighterFollowTest, ANewObjectReplacesTheOldOneBeforeTheNextFrame) {
    highlighter->Show(first);
    Frames(engine);
    highlighter->Show(second);
    EXPECT_NEAR(HoleX(), 0.0f, 1e-4f);
    // The old object goes to the right edge, where following it would give 1.0 instead of 0.
    first->SetPosition({5.625f, 0, 10});
    Frames(engine);
    EXPECT_NEAR(HoleX(), 0.0f, 1e-4f) << "the old object is no longer followed";
    // A few more frames, in case a follower of the old object is still running and takes turns
    // with the new one.
    Frames(engine, 3);
    EXPECT_NEAR(HoleX(), 0.0f, 1e-4f);
}

TEST_F(TutorialHighlighterFollowTest, APointShownWhileFollowingLastsOneFrame) {
    highlighter->Show(first);
    // Showing a point does not end the following: it moves the hole now, and the next frame puts
    // it back on the object. Call Hide first if the point is to stay.
    highlighter->Show(Vector3(-5.625f, 0, 10));
    EXPECT_NEAR(HoleX(), 0.0f, 1e-4f);
    Frames(engine);
    EXPECT_NEAR(HoleX(), 0.5f, 1e-4f) << "back on the followed object";

    highlighter->Hide();
    highlighter->Show(Vector3(-5.625f, 0, 10));
    // The same point as above, but after a hide nothing moves the hole away again.
    Frames(engine, 2);
    EXPECT_NEAR(HoleX(), 0.0f, 1e-4f) << "a hide ends the following";
}

class TutorialBlockerTest : public TutorialShadeTest {
protected:
    void SetUp() override {
        TutorialShadeTest::SetUp();
        // Tap goes through the interface's event handling, which needs an event system to reach a
        // button.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* screen = FullScreenChild("HomeScreen");
        panel = CreateRect("Panel", screen, {600, 400}, {0, -300});
        // Siblings on both sides put play at index 1 and shop at index 2. A button returned to the
        // front or the end of the panel would therefore be caught.
        CreateRect("Before", panel);
        play = AddCountingButton("ButtonPlay", {100, 50}, playClicks);
        shop = AddCountingButton("ButtonShop", {-100, -50}, shopClicks);
        CreateRect("After", panel);

        // Created after HomeScreen under the same canvas, so the shade is drawn above the screen's
        // buttons and gets the taps first.
        RectTransform* root = FullScreenChild("TutorialBlocker");
        Image* shade = AddShade(root);
        RectTransform* handBack = CreateRect("HandBack", root);
        RectTransform* handRect = CreateRect("Hand", handBack);
        auto* hand = handRect->gameObject()->AddComponent<Image>();
        handRect->gameObject()->SetActive(false);
        // A sibling after HandBack, so the hand is not on top to begin with and the blocker has to
        // move it there.
        CreateRect("Last", root);
        // As with the highlighter, the object sleeps while its fields are filled and wakes with
        // all of them set.
        root->gameObject()->SetActive(false);
        blocker = root->gameObject()->AddComponent<TutorialBlocker>();
        blocker->_image = shade;
        blocker->_hand = hand;
        blocker->_handBack = handBack;
        blocker->_handUp = Sprite::Create("HandUp", {});
        blocker->_handPress = Sprite::Create("HandPress", {});
        root->gameObject()->SetActive(true);
    }

    Button* AddCountingButton(const std::string& name, Vector2 at, int& clicks) {
        Button* button = CreateButton(name, panel, at);
        // The depth of 7 has no effect on the layout. It is there to be flattened while the button
        // is lifted and to be restored when it goes home.
        button->transform()->SetLocalPosition({at.x, at.y, 7});
        button->onClick.Add([&clicks] { ++clicks; });
        return button;
    }
    // The default hand position has a depth of 5, which the blocker must drop.
    void Show(Button* button, Vector3 hand = {300, 400, 5}) {
        blocker->Show(button, button->transform(), 1, TutorialType::None, "sofa", true, hand);
    }
    // The button's centre on the screen: the panel sits 300 below the centre of 1080 x 1920.
    static Vector2 ScreenPoint(Vector2 local) { return {540 + local.x, 660 + local.y}; }

    // Parent, position with its depth, and place among the siblings must all be as before the
    // lift; the sibling index also decides the drawing order.
    void ExpectAtHome(Button* button, Vector2 at, int siblingIndex) {
        EXPECT_EQ(button->transform()->parent(), panel) << button->gameObject()->name();
        EXPECT_EQ(button->transform()->localPosition(), Vector3(at.x, at.y, 7));
        EXPECT_EQ(button->transform()->GetSiblingIndex(), siblingIndex);
    }

    RectTransform* panel = nullptr;
    Button* play = nullptr;
    Button* shop = nullptr;
    int playClicks = 0;
    int shopClicks = 0;
    TutorialBlocker* blocker = nullptr;
};

TEST_F(TutorialBlockerTest, TheButtonIsLiftedAboveTheShadeAndTheHandPressesAtItsSpot) {
    Show(play);
    EXPECT_EQ(blocker->ShownButton(), play);
    EXPECT_EQ(play->transform()->parent(), blocker->transform());
    // The depth of 7 is gone while the button is on the blocker.
    EXPECT_EQ(play->transform()->localPosition().z, 0);
    EXPECT_TRUE(Approximately(play->transform()->position(), {ScreenPoint({100, 50}).x, 710, 0}, 1e-3f))
        << "it stays where it was on the screen";

    // The hole is centred on the button: 640 / 1080 is 0.5926 and 710 / 1080 is 0.6574. Its size
    // is the diagonal of the button's share of the blocker, 0.1852 wide and 0.0521 high, which
    // makes about 0.1924.
    Image& shade = *blocker->_image;
    EXPECT_TRUE(shade.enabled());
    EXPECT_NEAR(HolePosition(shade).x, 640.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(HolePosition(shade).y, 710.0f / 1080.0f, 1e-4f);
    // The button is 200 x 100 on a blocker of 1080 x 1920.
    EXPECT_NEAR(HoleSize(shade), Vector2(200.0f / 1080.0f, 100.0f / 1920.0f).magnitude(), 1e-5f);

    Transform* handBack = blocker->_handBack.get();
    EXPECT_EQ(handBack->position(), Vector3(300, 400, 0));
    // The lifted button is a child of the blocker too, so the hand has to come after it as well as
    // after Last.
    EXPECT_EQ(handBack->GetSiblingIndex(), blocker->transform()->childCount() - 1) << "drawn on top";
    EXPECT_TRUE(blocker->_hand->gameObject()->activeSelf());
}

// The home's screens are drawn through the interface camera, in world units far from the overlay's
// pixels; a button lifted from one shows where and as large as it did, and goes back as it was.
TEST_F(TutorialBlockerTest, AButtonFromAScreenSeenThroughACameraKeepsItsSpotAndSizeOnTheOverlay) {
    // An orthographic size of 5 is half the height: 10 world units cover 1920 pixels, so a pixel
    // is about 0.0052 units.
    auto* camera = GameObject::Create("InterfaceCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    Canvas* screen = CreateCanvas("Screen", 10, camera);
    Button* next = CreateButton("NextDay", screen->transform(), {0, -700}, {480, 160});
    Frames(engine);
    const Vector3 before = next->transform()->localPosition();
    // The hand 200 pixels below the button: the camera sees 10 units on 1920 pixels.
    Show(next, next->transform()->position() - Vector3(0, 200 * 10 / 1920.0f, 0));

    // The button is 700 below the centre: 960 - 700 = 260, with x in the middle at 540. Keeping
    // its world position instead would put it near the overlay's origin.
    EXPECT_TRUE(Approximately(next->transform()->position(), {540, 260, 0}, 0.01f))
        << "at its spot on the screen";
    // Keeping the world scale would leave the button about 2.5 pixels wide, 480 x 0.0052, so the
    // lift has to convert the scale between the two canvases.
    EXPECT_NEAR(next->transform()->lossyScale().x, 1.0f, 1e-4f) << "480 pixels wide, as before";
    // The hand's position is given in the world of the button's screen and is converted too: 200
    // pixels below 260 is 60.
    EXPECT_TRUE(Approximately(blocker->_handBack->position(), {540, 60, 0}, 0.01f));
    Tap(engine, {540, 260});
    EXPECT_EQ(blocker->ShownButton(), nullptr) << "the tap on its spot reached it";
    EXPECT_EQ(next->transform()->parent(), screen->transform());
    EXPECT_TRUE(Approximately(next->transform()->localPosition(), before, 1e-4f));
    // The scale changed for the overlay must be undone, or each lift would leave the button at a
    // different size.
    EXPECT_NEAR(next->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TutorialBlockerTest, TheHandPressesTwiceAndRestsInCyclesOfOnePointEightSeconds) {
    Show(play);
    Image& hand = *blocker->_hand;
    // A press takes 0.4 s, so two presses and the rest make the cycle of 1.8 s. The last
    // checkpoint, 2.05 s, is 0.25 s into the second cycle, where the hand is held down again.
    struct Checkpoint {
        float at;  // seconds since the show
        const char* sprite;
        float scale;  // between the two while it is scaling
    };
    // Each press: down in 0.1 s, held 0.2 s, up in 0.1 s; after two presses 1 s of rest.
    const Checkpoint checkpoints[] = {
        {0.2f, "HandPress", 0.85f}, {0.35f, "HandUp", 0.925f}, {0.6f, "HandPress", 0.85f},
        {0.9f, "HandUp", 1.0f},     {1.75f, "HandUp", 1.0f},   {2.05f, "HandPress", 0.85f},
    };
    float played = 0;
    for (const Checkpoint& checkpoint : checkpoints) {
        // Advances by the time since the last checkpoint in frames of 0.01 s. The added 0.5 rounds
        // to the nearest frame: 0.35 - 0.2 may come out just under 15 frames and would be cut to
        // 14.
        Frames(engine, static_cast<int>((checkpoint.at - played) * 100.0f + 0.5f), 0.01f);
        played = checkpoint.at;
        // At 0.35 s the hand is halfway up and already shows HandUp, so the sprite changes when
        // the rise begins and not when it ends.
        EXPECT_EQ(hand.spriteName(), checkpoint.sprite) << checkpoint.at;
        // The tolerance is half the distance between 0.85 and 1.0, so while the hand is scaling
        // any value between the two passes.
        EXPECT_NEAR(hand.transform()->localScale().x, checkpoint.scale, 0.075f) << checkpoint.at;
    }
}

TEST_F(TutorialBlockerTest, ATapOnTheButtonRunsItsOwnHandlersAndGivesItBack) {
    Show(play);
    Tap(engine, ScreenPoint({100, 50}));
    EXPECT_EQ(playClicks, 1) << "the button's own click still works";
    EXPECT_EQ(blocker->ShownButton(), nullptr);
    EXPECT_FALSE(blocker->_image->enabled());
    EXPECT_FALSE(blocker->_hand->gameObject()->activeSelf());
    // Play was the second child of the panel and must be so again, between Before and ButtonShop.
    ExpectAtHome(play, {100, 50}, 1);

    // Sampled after the hide. An animation still running on the inactive hand would change it
    // within the 30 frames.
    float scale = blocker->_hand->transform()->localScale().x;
    Frames(engine, 30);
    EXPECT_EQ(blocker->_hand->transform()->localScale().x, scale) << "the press animation was killed";

    // Showing again after a tap checks that the hide left the blocker ready for another button.
    Show(shop);
    // This is the spot of play, which now lies under the shade: the tap neither clicks it nor ends
    // the show.
    Tap(engine, ScreenPoint({100, 50}));
    EXPECT_EQ(playClicks, 1) << "the shade blocks every other button";
    EXPECT_EQ(blocker->ShownButton(), shop);
    Tap(engine, ScreenPoint({-100, -50}));
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(blocker->ShownButton(), nullptr);
}

TEST_F(TutorialBlockerTest, ASecondShowGivesTheFirstButtonBackFirst) {
    Show(play);
    // Play is home before shop is lifted. The order matters for the sibling index: with play still
    // away shop would be at 1, and would go back to the wrong place.
    Show(shop, {10, 20, 0});
    ExpectAtHome(play, {100, 50}, 1);
    EXPECT_EQ(shop->transform()->parent(), blocker->transform());
    EXPECT_EQ(blocker->_handBack->position(), Vector3(10, 20, 0));

    // Raised directly, since a tap could not get through the shade. The blocker must have dropped
    // its listener on play, or this click would hide shop.
    play->onClick.Raise();
    EXPECT_EQ(blocker->ShownButton(), shop) << "the first button's click no longer hides";
    shop->onClick.Raise();
    EXPECT_EQ(shopClicks, 1);
    ExpectAtHome(shop, {-100, -50}, 2);
    ExpectAtHome(play, {100, 50}, 1);
    EXPECT_FALSE(blocker->_image->enabled());
}

}  // namespace
