// 3D items from the content's "3dItems/" templates, their bounds for the interface shader, and the
// small 3D scene with its camera, its lights and the spun model.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/GameLight.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/CameraHooks.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "ui/UI3DCamera.h"
#include "ui/UI3DItem.h"
#include "ui/UI3DItemContentCheck.h"
#include "ui/UI3DObject.h"
#include "ui/UI3DScene.h"
#include "ui/UIObjectRenderer.h"

using namespace engine;

namespace {

// A quarter second is exact in binary, so four frames add up to exactly one second, which the fade
// values of the spin tests rely on.
constexpr float kFrame = 0.25f;

class UI3DTest : public ::testing::Test {
protected:
    // Content is mounted before any item template can be loaded, and the scene is loaded before
    // the panel is made. A fatal failure in here makes gtest skip the test body, so the tests need
    // not check the mount again.
    void SetUp() override {
        ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        engine.Tick(kFrame);
        panel = GameObject::Create("Panel")->transform();
        // The panel stands away from the origin, so an item placed in world space instead of
        // relative to its parent would fail the local position checks.
        panel->SetPosition(Vector3(100, 200, 0));
    }

    // Declared first, so the engine is built before the log capture and the fixture's other
    // members, and is destroyed after them.
    Engine engine;
    LogCapture log;
    Transform* panel = nullptr;
};

// Makes two items from one template, the first with the anchor shift and a rotation and the second
// with neither, then changes one material to show that the other item and the template keep
// theirs.
TEST_F(UI3DTest, TwoItemsOfOneTemplateDrawWithMaterialInstancesOfTheirOwn) {
    UI3DItem* first = UI3DItem::InstantiateForUi("hat_cowboy", panel, true, Quaternion::Euler(0, 30, 0));
    UI3DItem* second = UI3DItem::InstantiateForUi("hat_cowboy", panel, false, Quaternion::identity());
    ASSERT_TRUE(first && second);
    UI3DItem* original = Resources::Load<UI3DItem>("3dItems/hat_cowboy");
    MaterialPtr template_ = original->_meshRender->sharedMaterial();

    EXPECT_EQ(first->transform()->parent(), panel);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0, original->_anchorShift));
    // Guards the position checks around it: with a shift of zero, an item that ignored the request
    // would look the same as one that followed it.
    EXPECT_NE(original->_anchorShift, 0.0f);
    EXPECT_EQ(second->transform()->localPosition(), Vector3::zero()) << "no anchor shift asked for";
    EXPECT_TRUE(Approximately(first->transform()->localEulerAngles(), Vector3(0, 30, 0)));
    EXPECT_EQ(first->transform()->localScale(), Vector3::one());
    EXPECT_EQ(first->gameObject()->layer(), UI3DItem::kUILayer);

    MaterialPtr a = first->_meshRender->sharedMaterial();
    MaterialPtr b = second->_meshRender->sharedMaterial();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, template_);
    for (const MaterialPtr& material : {a, b}) {
        EXPECT_EQ(material->shaderName(), "Vantiq/UI/DefaultShader");
        EXPECT_FLOAT_EQ(material->GetFloat(UI3DItem::Perspective()), 0.55f);
        EXPECT_FLOAT_EQ(material->GetFloat(UI3DItem::PerspectiveNearPlane()), 3);
        EXPECT_FLOAT_EQ(material->GetFloat(UI3DItem::CustomScale()), 290);
        EXPECT_EQ(material->GetVector(UI3DItem::CustomLightDir()), Vector4(1, -2, 1, 0));
    }
    // From here only the first item's material is written to. The second must keep its color and
    // its scale of 290, which it could not do if the two shared one instance.
    Color before = b->GetColor("_Color");
    a->SetColor("_Color", Color::red());
    a->SetFloat(UI3DItem::CustomScale(), 10);
    EXPECT_EQ(b->GetColor("_Color"), before);
    EXPECT_FLOAT_EQ(b->GetFloat(UI3DItem::CustomScale()), 290);
    // The template still has its own shader and a scale of 0, so the interface shader and its
    // values went to the copies alone. Otherwise later items would start from a changed template.
    EXPECT_EQ(template_->shaderName(), "Standard");
    EXPECT_FLOAT_EQ(template_->GetFloat(UI3DItem::CustomScale()), 0);
}

TEST_F(UI3DTest, AnItemWithoutATemplateIsLoggedAndNullSoTheCallerGoesOnWithoutIt) {
    // The ids stand for a template that does not exist, a path that climbs out of the item folder
    // to a settings asset, and an empty id. The three end alike, with null and a logged error.
    for (const std::string id : {"hat_missing", "../settings/GameSettings", ""}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(UI3DItem::InstantiateForUi(id, panel, true, Quaternion::identity()), nullptr);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
    // A failed call must not leave a half-made child behind under the panel.
    EXPECT_EQ(panel->childCount(), 0);
}

TEST_F(UI3DTest, TheContentCheckNamesALookWithoutItsTemplate) {
    GameSettings settings;
    ASSERT_TRUE(GameSettings::ReadAsset(R"({"_characterClothesSettings": {
        "_hats": [{"_id": "hat_default"}, {"_id": "hat_missing"}], "_suits": [{"_id": "suit_default"}]}})",
                                        settings));
    // Indices in the field path count from zero, so the second hat is reported as _hats[1]. The
    // default hat and suit raise nothing, which leaves exactly one error.
    std::vector<ContentError> errors = CheckUI3DItems(settings);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "settings/GameSettings.json");
    EXPECT_EQ(errors[0].field, "_characterClothesSettings._hats[1]._id");
    EXPECT_NE(errors[0].message.find("hat_missing"), std::string::npos);
}

TEST_F(UI3DTest, AStaticMeshGetsAHugeBoxSharedByEveryObjectThatDrawsIt) {
    UI3DItem* item = UI3DItem::InstantiateForUi("suit_chef", panel, false, Quaternion::identity());
    ASSERT_TRUE(item);
    // For a static mesh the box is stored in the mesh and not in the renderer, so whoever changes
    // it changes it for each object that uses the same mesh.
    MeshPtr mesh = item->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh->bounds, Bounds(Vector3::zero(), Vector3(4000, 4000, 4000)));

    GameObject* other = GameObject::Create("Other");
    other->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = other->AddComponent<MeshRenderer>();
    // The second object was never handed to the item code. It stands unscaled at the origin, so
    // its world box equals the mesh's box of 4000, within float rounding.
    EXPECT_NEAR(renderer->bounds().size().x, 4000, 1e-2);
    EXPECT_NEAR(renderer->bounds().center.y, 0, 1e-2);
}

// Runs RecalculateBounds over both renderer kinds. A custom scale of 0 means that the material's
// scale is used, and if that is 0 too the box stays as it was. For a skinned mesh the size is
// multiplied and the center kept: (2, 4, 6) times 3 gives (6, 12, 18).
TEST_F(UI3DTest, BoundsFollowTheScaleGivenOrTheMaterialsAndOnlyAKnownRendererKind) {
    const Bounds rest(Vector3(0, 1, 0), Vector3(2, 4, 6));
    struct Case {
        const char* name;
        float materialScale;
        float customScale;
        bool skinned;
        Bounds expected;
    };
    const Case cases[] = {
        {"a static mesh", 0, 290, false, Bounds(Vector3::zero(), Vector3(4000, 4000, 4000))},
        {"a static mesh, scale from the material", 2, 0, false,
         Bounds(Vector3::zero(), Vector3(4000, 4000, 4000))},
        {"no scale anywhere leaves the box", 0, 0, false, rest},
        {"a skinned mesh's extents times the scale", 0, 3, true,
         Bounds(Vector3(0, 1, 0), Vector3(6, 12, 18))},
        {"a skinned mesh, scale from the material", 2, 0, true, Bounds(Vector3(0, 1, 0), Vector3(4, 8, 12))},
        {"a skinned mesh without a scale", 0, 0, true, rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a mesh of its own, because the static cases overwrite the bounds in the
        // mesh and would spoil the rest box of the next one.
        MeshPtr mesh = Meshes::Add({std::string("Mesh ") + c.name, rest, 0, nullptr});
        MaterialPtr material = MakeBuiltInMaterial("Standard", Color::white());
        material->SetFloat(UI3DObject::CustomScale(), c.materialScale);
        GameObject* object = GameObject::Create(c.name);
        UI3DObject bounds;
        if (c.skinned) {
            auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
            renderer->SetSharedMesh(mesh);
            renderer->SetSharedMaterial(material);
            bounds.RecalculateBounds(renderer, c.customScale);
            // A skinned renderer carries its own local box, so the result is read there and the
            // mesh, which others may share, must be unchanged.
            EXPECT_EQ(renderer->localBounds(), c.expected);
            EXPECT_EQ(mesh->bounds, rest) << "the skinned mesh itself stays";
        } else {
            object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            auto* renderer = object->AddComponent<MeshRenderer>();
            renderer->SetSharedMaterial(material);
            bounds.RecalculateBounds(renderer, c.customScale);
            EXPECT_EQ(mesh->bounds, c.expected);
        }
    }
    UI3DObject().RecalculateBounds(nullptr, 290);  // nothing to do, and no crash
}

// Spins a model by frames of kFrame seconds and tells each frame's turn in degrees.
class SpinTest : public UI3DTest {
protected:
    // The model is assigned before the extra frame runs, so the spinner has already been through a
    // frame with it when Turn takes its first measurement.
    void SetUp() override {
        UI3DTest::SetUp();
        model = GameObject::Create("Model")->transform();
        spinner = GameObject::Create("Image")->AddComponent<UIObjectRenderer>();
        spinner->_UIObject = model;
        engine.Tick(kFrame);
    }

    // Runs exactly one frame per call. DeltaAngle gives the shortest signed difference, so a step
    // from 359 to 1 degree reads as 2 and not as -358; this holds while a frame turns the model by
    // less than 180 degrees.
    float Turn() {
        float before = model->localEulerAngles().y;
        engine.Tick(kFrame);
        return Mathf::DeltaAngle(before, model->localEulerAngles().y);
    }
    // Calls the handler directly without running a frame, so several drags can fall into one. The
    // vertical 3 is there to show that it adds nothing to the turn.
    void Drag(float dx) {
        PointerEventData data;
        data.delta = Vector2(dx, 3);
        spinner->OnDrag(data);
    }

    // A drag across the whole screen width turns the model by 90 degrees, against the sign of the
    // movement. On a width of 1080, -5 pixels give 450 / 1080, about 0.42 degrees, and 20 pixels
    // give about -1.67.
    static float TurnFor(float pixels) { return 90 * (-pixels / static_cast<float>(Screen::width())); }

    Transform* model = nullptr;
    UIObjectRenderer* spinner = nullptr;
    PointerEventData pointer;
};

TEST_F(SpinTest, IdleSpinsDragsFollowTheFingerAndTheReleaseFadesBackToIdle) {
    EXPECT_NEAR(Turn(), TurnFor(-5), 1e-3) << "at rest: about 0.42 degrees a frame";
    spinner->OnBeginDrag(pointer);
    Drag(40);
    Drag(20);  // the later movement of the frame counts
    // The turn is that of 20 pixels, neither 40 nor the sum of 60: a later drag in the same frame
    // replaces the earlier one.
    EXPECT_NEAR(Turn(), TurnFor(20), 1e-3);
    EXPECT_NEAR(Turn(), 0, 1e-4) << "a resting finger freezes the model";
    EXPECT_NEAR(Turn(), 0, 1e-4);
    spinner->OnEndDrag(pointer);
    // The last movement counts though the finger rested; then it fades out over one second.
    const float fade[] = {20, 13.75f, 5, -1.875f, -5, -5};
    // Each value is a fading drag part plus a growing idle part. The drag's 20 is multiplied in
    // turn by 0.75, 0.5, 0.25 and 0, giving 15, 7.5, 1.875 and 0, while the idle -5 comes in by
    // quarters. So the third frame is 7.5 - 2.5 = 5, where a straight blend would give 7.5.
    for (float pixels : fade) EXPECT_NEAR(Turn(), TurnFor(pixels), 1e-3) << pixels;
}

TEST_F(SpinTest, WithoutAFadeTimeTheIdleSpinResumesRightAfterTheRelease) {
    // With no fade time the first frame after the release already turns at the idle rate, whereas
    // the default still repeats the last drag in that frame.
    spinner->_maxRotationTime = 0;
    spinner->OnBeginDrag(pointer);
    Drag(30);
    EXPECT_NEAR(Turn(), TurnFor(30), 1e-3);
    spinner->OnEndDrag(pointer);
    EXPECT_NEAR(Turn(), TurnFor(-5), 1e-3);
}

// Whether the game light shone while the camera's picture was made.
class LightWatch : public Behaviour, public CameraHooks {
public:
    // Takes one sample per picture. A watch without a light records false, so a false only means
    // "switched off" when a light was set.
    void OnRenderImage(const RenderTexturePtr&, const RenderTexturePtr&) override {
        seen.push_back(light && light->enabled());
    }
    // A Ref becomes empty when its light is destroyed, so the hook can go on running after that.
    Ref<Light> light;
    std::vector<bool> seen;
};

class SceneCameraTest : public UI3DTest {
protected:
    // Has to be called before MakeCamera when the camera should know the light: the tests find it
    // in the camera's list right after creation, before any frame has run.
    Light* MakeGameLight() {
        GameObject* object = GameObject::Create("WorldLighting");
        auto* light = object->AddComponent<Light>();
        object->AddComponent<GameLight>()->_light = light;
        return light;
    }
    UI3DCamera* MakeCamera(Light* watched) {
        GameObject* object = GameObject::Create("ItemCamera");
        object->AddComponent<Camera>();
        auto* camera = object->AddComponent<UI3DCamera>();
        watch = object->AddComponent<LightWatch>();
        watch->light = watched;
        return camera;
    }
    LightWatch* watch = nullptr;
};

TEST_F(SceneCameraTest, TheGameLightIsOffWhileTheCameraRendersAndGetsItsOwnStateBack) {
    Light* light = MakeGameLight();
    UI3DCamera* camera = MakeCamera(light);
    ASSERT_EQ(camera->lights().size(), 1u);

    engine.Tick(kFrame);
    // Exactly one picture was made, and the light was off during it. The check below then shows
    // that it is on again after the frame.
    EXPECT_EQ(watch->seen, std::vector<bool>{false});
    EXPECT_TRUE(light->enabled());

    // Switching the light off beforehand tells restoring the earlier state apart from simply
    // switching it on after each render.
    light->SetEnabled(false);
    engine.Tick(kFrame);
    EXPECT_FALSE(light->enabled()) << "a light that was off stays off";
}

TEST_F(SceneCameraTest, ACameraWithoutAGameLightOrWhoseLightWentRendersOnWithoutIt) {
    UI3DCamera* unlit = MakeCamera(nullptr);
    EXPECT_TRUE(unlit->lights().empty());
    engine.Tick(kFrame);

    Light* light = MakeGameLight();
    UI3DCamera* camera = MakeCamera(light);
    ASSERT_EQ(camera->lights().size(), 1u);
    Destroy(light->gameObject());
    // Two frames make sure that the camera renders at least once after the light is really gone.
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    // The list keeps its entry but the reference in it is empty, so code that walks the lights
    // must test each one.
    EXPECT_FALSE(camera->lights().front());
}

TEST_F(SceneCameraTest, TheSceneTextureIsScreenSizedMadeOnceAndShownByTheImage) {
    GameObject* object = GameObject::Create("ItemScene");
    auto* camera = object->AddComponent<Camera>();
    auto* scene = object->AddComponent<UI3DScene>();
    scene->_camera = camera;
    // The first call makes the texture and also sets it as the camera's target; later calls hand
    // back the same one.
    RenderTexturePtr texture = scene->TargetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), Screen::width());
    EXPECT_EQ(texture->height(), Screen::height());
    EXPECT_TRUE(texture->hasDepthBuffer());
    EXPECT_EQ(camera->targetTexture(), texture);
    Screen::SetResolution(640, 480);
    EXPECT_EQ(scene->TargetTexture(), texture) << "not remade for a new screen size";

    GameObject* image = GameObject::Create("Image");
    // The image stays inactive until both references are set, because the spinner passes the
    // scene's texture to the image when it becomes active.
    image->SetActive(false);
    auto* raw = image->AddComponent<RawImage>();
    auto* spinner = image->AddComponent<UIObjectRenderer>();
    spinner->_image = raw;
    spinner->_scene = scene;
    image->SetActive(true);
    EXPECT_EQ(raw->texture(), texture);

    // Only the scene component is destroyed, not its object, so the camera lives on and must have
    // let go of the texture it was drawing into.
    Destroy(scene);
    engine.Tick(kFrame);
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

}  // namespace
