// The render step's camera hooks, renderers' own material instances, shaders by name and skinned
// bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/CameraHooks.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

using namespace engine;

namespace {

// Points at the running fixture's lines, because a HookJournal is made by AddComponent and gets
// nothing handed to it. SetUp sets it and TearDown clears it, so a hook may write between those
// two calls and at no other time.
std::vector<std::string>* journal = nullptr;

// Writes each hook it hears as "<object>:<hook>".
class HookJournal : public Behaviour, public CameraHooks {
public:
    void OnPreRender() override { Write("pre"); }
    // Keeps the last pair alone: each frame overwrites it, so a test reads it straight after the
    // Tick it asks about. Nothing is drawn into the destination here.
    void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& destination) override {
        Write("image");
        lastSource = source;
        lastDestination = destination;
    }
    void OnPostRender() override { Write("post"); }

    RenderTexturePtr lastSource, lastDestination;

private:
    void Write(const std::string& hook) { journal->push_back(gameObject()->name() + ":" + hook); }
};

class RenderStepTest : public ::testing::Test {
protected:
    // The journal is set before the first frame runs. The scene's builder makes nothing, and the
    // tick comes before the test adds its objects, so lines is still empty when the test body
    // starts.
    void SetUp() override {
        journal = &lines;
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        engine.Tick(0.02f);
    }
    void TearDown() override { journal = nullptr; }

    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* object = GameObject::Create(name);
        auto* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }

    Engine engine;
    std::vector<std::string> lines;
};

// The cameras are made in the order 2, -1, 0, 1, so drawing them in creation order would put Front
// first and fail. Expected is -1, 0, 2, with each camera finishing pre, image and post before the
// next one begins.
TEST_F(RenderStepTest, EachEnabledCameraGetsItsHooksInDepthOrderEveryFrame) {
    Camera* front = MakeCamera("Front", 2);
    Camera* back = MakeCamera("Back", -1);
    Camera* middle = MakeCamera("Middle", 0);
    Camera* off = MakeCamera("Off", 1);
    for (Camera* camera : {front, back, middle, off}) camera->gameObject()->AddComponent<HookJournal>();
    // Its depth of 1 lies between Middle and Front, so a disabled camera that still got its hooks
    // would show up inside the expected list and not just at its end.
    off->SetEnabled(false);
    // A disabled hook on an enabled camera hears nothing.
    GameObject* quiet = GameObject::Create("Quiet");
    quiet->AddComponent<Camera>()->SetDepth(5);
    quiet->AddComponent<HookJournal>()->SetEnabled(false);

    engine.Tick(0.02f);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Back:pre", "Back:image", "Back:post", "Middle:pre", "Middle:image",
                                        "Middle:post", "Front:pre", "Front:image", "Front:post"}));
    // Emptied so that the count below belongs to the second frame alone: three cameras times three
    // hooks make 9. Without this the two frames would add up to 18.
    lines.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(lines.size(), 9u);
}

TEST_F(RenderStepTest, RenderImageGetsTheDrawnPictureAndTheCameraTarget) {
    Camera* screenCamera = MakeCamera("Screen", 0);
    auto* onScreen = screenCamera->gameObject()->AddComponent<HookJournal>();
    Camera* textureCamera = MakeCamera("Texture", 1);
    // A small size, given by hand, lets the check tell a source sized after the target from one
    // sized after the screen.
    RenderTexturePtr target = RenderTexture::Create("Target", 8, 4);
    textureCamera->SetTargetTexture(target);
    auto* onTexture = textureCamera->gameObject()->AddComponent<HookJournal>();

    engine.Tick(0.02f);
    // The source is dereferenced below, so a hook that was not called has to end the test here.
    ASSERT_TRUE(onScreen->lastSource);
    EXPECT_EQ(onScreen->lastDestination, nullptr) << "null is the screen";
    EXPECT_EQ(onScreen->lastSource->width(), Screen::width());
    EXPECT_EQ(onScreen->lastSource->height(), Screen::height());
    ASSERT_TRUE(onTexture->lastSource);
    EXPECT_EQ(onTexture->lastDestination, target);
    EXPECT_NE(onTexture->lastSource, target) << "the source is a temporary of the target's size";
    EXPECT_EQ(onTexture->lastSource->width(), 8);
    // HookJournal copies nothing from source to destination itself, so the match has to hold
    // without any help from the hook.
    EXPECT_EQ(onTexture->lastSource->pixels(), target->pixels());
}

TEST_F(RenderStepTest, OwnMaterialsAreCopiesMadeOnTheFirstReadAndCopiesOfTheRendererStartShared) {
    GameObject* object = GameObject::Create("Item");
    auto* renderer = object->AddComponent<MeshRenderer>();
    MaterialPtr shared = MakeBuiltInMaterial("Standard", Color::red());
    // The empty second slot checks that copying keeps the number and order of slots and passes a
    // null through as null.
    renderer->SetSharedMaterials({shared, nullptr});

    const std::vector<MaterialPtr>& own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(renderer->materials()[0], own[0]) << "later reads give the same instance";
    EXPECT_EQ(renderer->sharedMaterial(), own[0]) << "the instance is what the renderer draws with";
    // Written after the copy was made: blue goes into the instance, and the shared material must
    // still read red.
    own[0]->SetColor("_Color", Color::blue());
    EXPECT_EQ(shared->GetColor("_Color"), Color::red());

    // The order of these checks matters. The copied renderer first has the same instance as the
    // original, and its own read of material() then replaces that with a copy. Checking
    // sharedMaterial() after that read would find them different.
    auto* copy = Instantiate(*renderer);
    EXPECT_EQ(copy->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_NE(copy->material(), renderer->sharedMaterial());
    // Blue, not red: the second copy is made from the original renderer's instance, with the
    // change written to it, and not from the first shared material.
    EXPECT_EQ(copy->material()->GetColor("_Color"), Color::blue());

    // Setting the list again must also undo the renderer's state of having its own copies.
    // Otherwise material() would hand out shared itself, and writes to it would reach whoever else
    // uses it.
    renderer->SetSharedMaterial(shared);
    EXPECT_NE(renderer->material(), shared) << "a new shared list gets instances of its own again";
}

TEST_F(RenderStepTest, ShadersAreFoundByNameAndAMaterialKeepsItsValuesWhenItChangesShader) {
    EXPECT_TRUE(Shader::Find("Standard"));
    EXPECT_TRUE(Shader::Find("Unlit"));
    EXPECT_FALSE(Shader::Find("NoSuchShader"));
    // Serves as the pattern for the shader: the properties declared on it, with their values, are
    // what a material gets when it changes to this shader and lacks them.
    Material takes("Test/Glow");
    takes.DeclareFloat("_Glow", 0.5f).DeclareColor("_Color", Color::green());
    Shader::Register("Test/Glow", takes);
    auto glow = Shader::Find("Test/Glow");
    ASSERT_TRUE(glow);

    MaterialPtr material = MakeBuiltInMaterial("Standard", Color::red());
    // The two properties take different paths. _Glow comes from the shader's pattern with 0.5,
    // while _Color was already set to red and must not be replaced by the pattern's green.
    material->SetShader(*glow);
    EXPECT_EQ(material->shaderName(), "Test/Glow");
    EXPECT_TRUE(material->HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(material->GetColor("_Color"), Color::red()) << "a value it held stays";
}

TEST_F(RenderStepTest, MeshBoundsAreWritableAndASkinnedRendererHasLocalBoundsOfItsOwn) {
    // Bounds takes a centre and a full size, not half extents: the 2 given here is read back as
    // size().x below.
    MeshPtr mesh = Meshes::Add({"Shirt", Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)), 0, nullptr});
    GameObject* object = GameObject::Create("Hero");
    object->transform()->SetPosition(Vector3(10, 0, 0));
    auto* skinned = object->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(mesh);
    EXPECT_EQ(skinned->localBounds(), mesh->bounds);

    // Six wide against the mesh's two, so the checks can tell which box is in use. The object
    // stands at x 10 and the box is centred on local x 0, so the world centre is at 10.
    skinned->SetLocalBounds(Bounds(Vector3(0, 1, 0), Vector3(6, 6, 6)));
    EXPECT_NEAR(skinned->bounds().size().x, 6, 1e-4);
    EXPECT_NEAR(skinned->bounds().center.x, 10, 1e-4);
    EXPECT_NEAR(mesh->bounds.size().x, 2, 1e-4) << "the mesh keeps its own box";

    GameObject* other = GameObject::Create("Prop");
    other->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* still = other->AddComponent<MeshRenderer>();
    // Written after the renderer was set up and read back with no tick between, so the renderer's
    // bounds have to follow the mesh's present box, not one remembered from SetSharedMesh.
    mesh->bounds = Bounds(Vector3::zero(), Vector3(4, 4, 4));
    EXPECT_NEAR(still->bounds().size().y, 4, 1e-4) << "a written mesh box shows for every object drawing it";
    EXPECT_EQ(Meshes::Find("Shirt")->bounds.size(), Vector3(4, 4, 4));
}

}  // namespace
