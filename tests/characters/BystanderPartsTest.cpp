// The bystanders' colour marker and the fed bystander's belly.
#include <gtest/gtest.h>

#include "characters/FatGuyStomach.h"
#include "characters/NPCColor.h"
#include "level/IColoredObject.h"
#include "platform/Engine.h"
#include "platform/render/Mesh.h"
#include "support/InterfaceTestKit.h"

using namespace engine;

namespace {

// The engine is a member, so it already exists when the constructor body registers and loads the
// scene. The scene's builder is empty, which leaves each test with just the objects it creates
// itself.
class BystanderPartsTest : public ::testing::Test {
protected:
    BystanderPartsTest() {
        SceneManager::RegisterBuilder("Level", [](Scene) {});
        SceneManager::LoadScene("Level");
    }
    Engine engine;
};

TEST_F(BystanderPartsTest, ABystandersColourMarkerIsWhatZonesMatchItBy) {
    GameObject* bystander = GameObject::Create("Bystander");
    bystander->AddComponent<NPCColor>()->_objectColor = ObjectColor::Yellow;
    // The lookup goes through the interface rather than the concrete type, since that is how the
    // test's reader of the colour gets at it.
    auto* colored = bystander->GetComponent<IColoredObject>();
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(colored->ObjectColor(), ObjectColor::Yellow);
}

TEST_F(BystanderPartsTest, TheBellyFollowsItsBlendInTheShapeAndTheBone) {
    struct Case {
        float blend;
        Vector3 scale;
    };
    GameObject* body = GameObject::Create("FatGuy");
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(Meshes::Build("Belly", {{"Cube", {}, Vector3::one()}}, 1));
    GameObject* bone = GameObject::Create("Root", body->transform());
    auto* stomach = body->AddComponent<FatGuyStomach>();
    stomach->_meshRenderer = skin;
    stomach->_rootBone = bone->transform();
    // Width and depth grow by blend / 100 and height by half of that: 50 gives 1.5, 1.25, 1.5. The
    // case of 150 shows that neither the weight nor the scale is clamped at 100.
    for (const Case& c : {Case{0, {1, 1, 1}}, Case{50, {1.5f, 1.25f, 1.5f}}, Case{100, {2, 1.5f, 2}},
                          Case{150, {2.5f, 1.75f, 2.5f}}}) {
        SCOPED_TRACE(c.blend);
        stomach->SetBlend(c.blend);
        // The weight and the bone are read after the frames have run, so the test does not demand
        // that SetBlend applies them at once.
        testing_support::Frames(engine);
        EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), c.blend);
        Vector3 scale = bone->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        EXPECT_FLOAT_EQ(scale.z, c.scale.z);
    }
}

}  // namespace
