/*
 * Checks what renderers report about their meshes and that scene files can set them up. The
 * fixture makes two meshes from bare bounds, which is enough for world bounds, recorded draws and
 * blend shape weights. The last test stands alone: it writes a content folder, mounts it, loads
 * two scenes from it and reads the placed components and the logged error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class RenderModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The centre is off the object's origin and the three sides differ, so a turn or scale
        // applied to the wrong axis shows in the numbers.
        box = Meshes::Add({"Box", Bounds(Vector3(0.5f, 0, 0), Vector3(1, 2, 4)), 0, nullptr});
        // Has one blend shape, so index 0 is valid and index 1 is not.
        belly = Meshes::Add({"Belly", Bounds(Vector3::zero(), Vector3::one()), 1, nullptr});
    }
    Engine engine;
    LogCapture log;
    MeshPtr box, belly;
};

// The object's own turn applies before the parent's scale. In the other order the doubling would
// fall on the box's width of 1 and not on its depth of 4.
TEST_F(RenderModelTest, WorldBoundsFollowARotatedScaledParentedRenderer) {
    GameObject* parent = GameObject::Create("Shelf");
    parent->transform()->SetPosition(Vector3(1, 2, 3));
    parent->transform()->SetLocalScale(Vector3(2, 1, 1));
    GameObject* object = GameObject::Create("Crate");
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    object->AddComponent<MeshFilter>()->SetSharedMesh(box);
    auto* renderer = object->AddComponent<MeshRenderer>();

    Bounds bounds = renderer->bounds();
    // The box's depth of 4 lies along the parent's x after the turn, where the parent doubles it.
    EXPECT_NEAR(bounds.size().x, 8, 1e-4);
    EXPECT_NEAR(bounds.size().y, 2, 1e-4);
    EXPECT_NEAR(bounds.size().z, 1, 1e-4);
    // The turn sends the box's +x to -z, so the centre's offset of 0.5 ends at z = 3 - 0.5 = 2.5,
    // where the parent's scale of x does not touch it.
    Vector3 center = object->transform()->TransformPoint(Vector3(0.5f, 0, 0));
    EXPECT_NEAR(bounds.center.x, center.x, 1e-4);
    EXPECT_NEAR(bounds.center.z, center.z, 1e-4);
    EXPECT_NEAR(center.z, 3 - 0.5f, 1e-4);
}

// No MeshFilter is added, so there is nothing to measure; the bounds shrink to a point that still
// follows the object's position.
TEST_F(RenderModelTest, ARendererWithoutAMeshHasAnEmptyBoxAtItsObject) {
    GameObject* object = GameObject::Create("Empty");
    object->transform()->SetPosition(Vector3(4, 0, 0));
    Bounds bounds = object->AddComponent<MeshRenderer>()->bounds();
    EXPECT_EQ(bounds.center, Vector3(4, 0, 0));
    EXPECT_EQ(bounds.size(), Vector3::zero());
}

// A draw made between two ticks is listed until the next tick empties the list, so a mesh drawn
// this way has to be drawn again for the next frame.
TEST_F(RenderModelTest, ADrawnMeshIsRecordedForItsFrameOnly) {
    engine.Tick(0.1f);
    auto material = std::make_shared<Material>();
    Graphics::DrawMesh(box, Matrix4x4::TRS(Vector3(1, 0, 0), Quaternion::identity(), Vector3::one()),
                       material, 0);
    ASSERT_EQ(Graphics::DrawsThisFrame().size(), 1u);
    EXPECT_EQ(Graphics::DrawsThisFrame().front().matrix.translation, Vector3(1, 0, 0));
    EXPECT_EQ(Graphics::DrawsThisFrame().front().material, material);
    engine.Tick(0.1f);
    EXPECT_TRUE(Graphics::DrawsThisFrame().empty());
}

// The mesh is set first because it decides which indices exist. A weight for a shape it lacks is
// dropped and reads back as 0, and the two bad calls log one warning between them.
TEST_F(RenderModelTest, BlendShapeWeightsExistOnlyForTheMeshsShapes) {
    auto* skin = GameObject::Create("FatGuy")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(belly);
    skin->SetBlendShapeWeight(0, 60);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 60);
    skin->SetBlendShapeWeight(1, 20);
    skin->SetBlendShapeWeight(1, 30);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no blend shape"), 1);
}

TEST(RenderSceneFileTest, MeshesLightsAndAnimatorsArePlacedFromSceneFiles) {
    testing_support::TempFolder content;
    // Makes the parent folders first, since a file stream does not create them. The stream is a
    // temporary that closes at the end of its statement, so the text is written out before the
    // content is mounted.
    auto write = [&](const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((content.Path() / relative).parent_path());
        std::ofstream(content.Path() / relative) << text;
    };
    write("meshes.json",
          R"({"meshes": [{"name": "Crate", "primitive": "Cube", "offset": [0, 0.5, 0]},
        {"name": "Belly", "primitive": "Capsule", "offset": [0, 1, 0], "blendShapes": 1}]})");
    write("animators/Walker.json", R"({"layers": [{"name": "Base", "defaultState": "Walk",
        "states": [{"name": "Walk", "length": 0.8, "loop": true}]}]})");
    // References go by name: sharedMesh picks an entry of meshes.json and _controller a file under
    // animators. _rootBone is a path starting at a root object, here to a child listed after the
    // component that names it.
    write("scenes/Yard.json", R"({"objects": [
        {"name": "Crate", "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Crate"}},
                                         {"type": "MeshRenderer", "fields": {"enabled": false}}]},
        {"name": "Guy", "components": [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "Belly", "_rootBone": "Guy/Hips"}},
                                       {"type": "Animator", "fields": {"_controller": "Walker"}}],
         "children": [{"name": "Hips"}]},
        {"name": "Sun", "components": [{"type": "Light", "fields": {"intensity": 0.5}}]}]})");
    // Names a mesh that meshes.json does not hold, to provoke the error counted at the end.
    write("scenes/Broken.json", R"({"objects": [{"name": "Crate",
        "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Barrel"}}]}]})");

    // Declared after the folder, so the engine is destroyed first and the folder object outlives
    // it.
    Engine engine;
    LogCapture log;
    SceneManager::RegisterBuilder("Main", [](Scene) {});
    SceneManager::LoadScene("Main");
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    SceneManager::LoadSceneAsync("Yard");
    SceneManager::LoadSceneAsync("Broken");
    // One tick is enough for both loads: the yard's objects are in place and the other scene's
    // error is logged.
    engine.Tick(0.1f);

    // The roots come in the order of the file, which the indices below rely on: crate, guy, sun.
    auto roots = SceneManager::GetSceneByName("Yard").GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    auto* crate = roots[0]->GetComponent<MeshRenderer>();
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->enabled());
    // The object sits at the origin, so the centre is the mesh's own offset of 0.5. A disabled
    // renderer still reports its bounds.
    EXPECT_EQ(crate->bounds().center, Vector3(0, 0.5f, 0));
    auto* skin = roots[1]->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->rootBone(), roots[1]->transform()->Find("Hips"));
    // Holds because the mesh entry asks for one blend shape; without it index 0 would be dropped.
    skin->SetBlendShapeWeight(0, 100);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 100);
    EXPECT_TRUE(roots[1]->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(roots[2]->GetComponent<Light>()->intensity(), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error, "no mesh named 'Barrel'"), 1);
}

}  // namespace
