/*
 * Writes a small scene as JSON into a temporary content folder, mounts that folder and loads the
 * scene by name, then checks the components that come out of it. The text has to be on disk before
 * the mount, and the mount has to succeed before the load. Field values are checked first, then
 * the engine is ticked so that the speed limit and the joint have to prove themselves in motion.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "level/ObjectTriggerZone.h"
#include "level/VelocityLimiter.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A yard authored as a scene file: a floor, a delivery zone and a crate dropped with a speed limit
// next to a lamp held to a post.
constexpr const char* kYard = R"({"objects": [
    {"name": "Floor", "position": [0, -0.1, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [20, 0.2, 20]}}]},
    {"name": "Zone", "position": [3, 0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
        {"type": "ObjectTriggerZone", "fields": {"_color": "Purple", "_disableTriggerExit": true}}]},
    {"name": "Crate", "position": [0, 8, 0], "components": [
        {"type": "BoxCollider", "fields": {"center": [0, 0.25, 0], "size": [0.5, 0.5, 0.5]}},
        {"type": "Rigidbody", "fields": {"mass": 4, "constraints": 112}},
        {"type": "VelocityLimiter", "fields": {"_maxVelocity": 2}}]},
    {"name": "Post", "position": [-3, 1, 0], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
    {"name": "Lamp", "position": [-3, 2, 0], "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.2}},
        {"type": "Rigidbody", "fields": {}},
        {"type": "FixedJoint", "fields": {"connectedBody": "Post"}}]}]})";

TEST(PhysicsContentTest, BodiesCollidersJointsZonesAndHelpersComeFromSceneFiles) {
    testing_support::TempFolder content;
    // An output file stream creates no folders, so this has to exist before the scene is written
    // into it.
    std::filesystem::create_directories(content.Path() / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the mount reads them.
    std::ofstream(content.Path() / "project.json") << R"({"layers": {}})";
    std::ofstream(content.Path() / "scenes" / "Yard.json") << kYard;
    Engine engine;
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    ASSERT_TRUE(SceneManager::LoadScene("Yard").IsValid());

    auto* zone = FindObjectOfType<ObjectTriggerZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Color(), ObjectColor::Purple);
    EXPECT_TRUE(zone->_disableTriggerExit);
    EXPECT_TRUE(zone->GetComponent<BoxCollider>()->isTrigger());

    auto* limiter = FindObjectOfType<VelocityLimiter>();
    ASSERT_NE(limiter, nullptr);
    Rigidbody* crate = limiter->GetComponent<Rigidbody>();
    // The scene text gives the limiter no body, yet it holds the one on its own object.
    EXPECT_EQ(limiter->_rigidbody.get(), crate);
    EXPECT_EQ(crate->mass(), 4.0f);
    for (int i = 0; i < 60; ++i) engine.Tick(0.02f);
    // Held to 2 m/s, it has fallen about 2.4 m in 1.2 s where a free fall would be 7 m.
    EXPECT_NEAR(crate->transform()->position().y, 5.6f, 0.1f);

    // The scene text names the connected body only as "Post"; after loading it is a reference to
    // that object's body.
    FixedJoint* joint = FindObjectOfType<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody()->gameObject()->name(), "Post");
    // Checked after the same 1.2 s in which the crate fell: the lamp is still at its starting
    // height of 2, held by its joint.
    EXPECT_NEAR(joint->transform()->position().y, 2.0f, 0.01f);
}

}  // namespace
