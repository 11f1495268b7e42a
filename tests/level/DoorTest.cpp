/*
 * Exercises a Door in three layers. A recording controller first checks which open and close
 * commands the door sends as agents enter, leave, vanish or the lock changes. The real double and
 * slide controllers then turn those commands into leaf poses over many physics steps, and finally
 * the door prefabs from the content folder run the same path whole. The door learns of things
 * through its trigger volume, so a move has to be followed by a physics step before its effect can
 * be checked. Table tests rebuild the scene with Restart, after which earlier pointers to scene
 * objects must not be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/Door.h"
#include "level/DoubleDoorController.h"
#include "level/SlideDoorController.h"
#include "platform/LayerMask.h"
#include "platform/Resources.h"
#include "platform/content/ContentLibrary.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// Writes down what the door asks of it.
class RecordingController : public DoorController {
public:
    // Keeps just the sign of the direction, and a direction of exactly 0 is logged as "open- ".
    // The trailing space separates commands, so the whole history can be compared as one string.
    void Open(float direction) override { log += direction > 0 ? "open+ " : "open- "; }
    void Close() override { log += "close "; }
    std::string log;
};

// A door at the origin facing +z, with a 2 m trigger; things are moved in front of it (+z), behind it
// (-z) or away, one physics step per move.
class DoorTest : public test::PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        // The layer is named only when no layer has that name yet, so an index given to it earlier
        // stays in use. Look it up by name rather than assuming 8.
        if (LayerMask::NameToLayer("Object") < 0) LayerMask::SetLayerName(8, "Object");
        MakeDoor();
    }

    // The trigger is centred on the origin, so positions with |z| below 1 and x near 0 are inside
    // it. No controller is attached here: a test has to set one before it can observe commands.
    void MakeDoor() {
        BoxCollider* volume = Box("Door", {0, 0, 0}, {2, 2, 2});
        volume->SetIsTrigger(true);
        door = volume->gameObject()->AddComponent<Door>();
        door->_tags = {"Player", "NPC"};
    }

    // Clears the scene for the next case of a table.
    void Restart() {
        // Removes the roots with everything below them, including the old door and its recorder.
        // The step after it lets the removal take effect before the new door is made in the same
        // place, and MakeDoor then replaces the stale door pointer.
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) Destroy(root);
        Steps(1);
        MakeDoor();
    }

    // The recorder sits on the door's own object and goes with it at the next Restart, so a fresh
    // one with an empty log is needed for each case.
    RecordingController* Recorder() {
        auto* recorder = door->gameObject()->AddComponent<RecordingController>();
        door->_doorController = recorder;
        return recorder;
    }

    // A small kinematic thing away from the door.
    BoxCollider* Thing(const std::string& name, const std::string& tag, int layer = 0) {
        BoxCollider* box = Box(name, {10, 0, 0}, {0.4f, 0.4f, 0.4f});
        // The body is kinematic, so the thing stays exactly where MoveTo puts it and no force or
        // contact shifts it during the step.
        Body(box, 1, false)->SetIsKinematic(true);
        box->gameObject()->SetTag(tag);
        box->gameObject()->SetLayer(layer);
        return box;
    }

    void MoveTo(Component* thing, Vector3 position) {
        thing->transform()->SetPosition(position);
        // Trigger entries and exits are raised by the physics step. Without it the door would not
        // yet know of the move when the caller checks.
        Steps(1);
    }

    Door* door = nullptr;
};

enum class Act { Front, Behind, Away, Lock, Unlock, AutoCloseOff, AutoCloseOn };

// The log is the whole history expected after the step, not what the step adds. The index is
// ignored by the lock and auto-close acts, which give 0.
struct Step {
    Act act;
    int who;  // index into the things: 0 hero, 1 bystander, 2 carried prop, 3 thrown prop
    const char* log;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(DoorTest, OpensForAgentsAndClosesWhenTheLastHasGone) {
    // The third case separates counting from choosing a side. The hero stands in front of a locked
    // door, then the untagged prop arrives behind it. Unlocking gives "open- ", the side of the
    // prop, although the hero is at +z. The prop leaving changes nothing, and the hero leaving
    // closes the door, so the hero alone was holding it open.
    const Scenario scenarios[] = {
        {"two agents, one leaves, then the other",
         {{Act::Front, 0, "open+ "},
          {Act::Behind, 1, "open+ "},
          {Act::Away, 0, "open+ "},
          {Act::Away, 1, "open+ close "}}},
        {"a carried prop counts by the layer of its body",
         {{Act::Behind, 2, "open- "}, {Act::Away, 2, "open- close "}}},
        {"a prop of another layer opens nothing but sets the side",
         {{Act::Lock, 0, ""},
          {Act::Front, 0, ""},
          {Act::Behind, 3, ""},
          {Act::Unlock, 0, "open- "},
          {Act::Away, 3, "open- "},
          {Act::Away, 0, "open- close "}}},
        {"without auto-close the door stays open until it is switched back on",
         {{Act::AutoCloseOff, 0, ""},
          {Act::Front, 0, "open+ "},
          {Act::Away, 0, "open+ "},
          {Act::AutoCloseOn, 0, "open+ close "}}},
        {"locking closes an occupied door, unlocking opens it to the stored side",
         {{Act::Behind, 1, "open- "},
          {Act::Lock, 0, "open- close "},
          {Act::Lock, 0, "open- close "},
          {Act::Unlock, 0, "open- close open- "}}},
        {"a locked door without auto-close stays open",
         {{Act::Front, 0, "open+ "}, {Act::AutoCloseOff, 0, "open+ "}, {Act::Lock, 0, "open+ "}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        Restart();
        RecordingController* recorder = Recorder();
        const int object = LayerMask::NameToLayer("Object");
        // The order must match the indices used in the steps. The two props share the tag
        // "Untagged" and differ just in layer, so what the door makes of them can come from
        // nothing but the layer.
        BoxCollider* things[] = {Thing("hero", "Player"), Thing("bystander", "NPC"),
                                 Thing("carried", "Untagged", object), Thing("thrown", "Untagged")};
        for (const Step& step : scenario.steps) {
            switch (step.act) {
                case Act::Front:
                    MoveTo(things[step.who], {0.5f, 0, 0.5f});
                    break;
                case Act::Behind:
                    MoveTo(things[step.who], {-0.5f, 0, -0.5f});
                    break;
                case Act::Away:
                    MoveTo(things[step.who], {10, 0, 0});
                    break;
                case Act::Lock:
                    // No physics step follows the lock and auto-close acts, so the door has to
                    // send its command from within the setter. The same goes for switching
                    // auto-close on after the hero has gone: "close " must be there on return.
                    door->SetLocked(true);
                    break;
                case Act::Unlock:
                    door->SetLocked(false);
                    break;
                case Act::AutoCloseOff:
                    door->SetAutoClose(false);
                    break;
                case Act::AutoCloseOn:
                    door->SetAutoClose(true);
                    break;
            }
            // Comparing the full history also catches a repeated or surplus command, such as a
            // second "close " when a locked door is locked again.
            EXPECT_EQ(recorder->log, step.log);
        }
    }
}

// The engine raises no exit for a collider that goes away inside the trigger.
TEST_F(DoorTest, AnAgentThatGoesAwayInsideNoLongerHoldsTheDoorOpen) {
    enum class Gone { Destroyed, Deactivated, ColliderOff };
    for (Gone gone : {Gone::Destroyed, Gone::Deactivated, Gone::ColliderOff}) {
        SCOPED_TRACE(static_cast<int>(gone));
        Restart();
        RecordingController* recorder = Recorder();
        BoxCollider* hero = Thing("hero", "Player");
        MoveTo(hero, {0, 0, 0.5f});
        // Makes sure the hero was counted before he goes. Otherwise the zero count at the end
        // would prove nothing.
        ASSERT_EQ(door->Obstacles(), 1);
        switch (gone) {
            case Gone::Destroyed:
                Destroy(hero->gameObject());
                break;
            case Gone::Deactivated:
                hero->gameObject()->SetActive(false);
                break;
            case Gone::ColliderOff:
                hero->SetEnabled(false);
                break;
        }
        // One step is all the door gets to notice the loss. In the destroyed case the hero pointer
        // must not be used from here on.
        Steps(1);
        EXPECT_EQ(recorder->log, "open+ close ");
        EXPECT_EQ(door->Obstacles(), 0);
        EXPECT_FALSE(door->Opened());
    }
}

TEST_F(DoorTest, DoubleDoorLeavesSwingAwayFromTheAgent) {
    auto* controller = door->gameObject()->AddComponent<DoubleDoorController>();
    door->_doorController = controller;
    BoxCollider* blocker = Box("Blocker", {0, 0, 0}, {2, 2, 0.1f});
    controller->_collider = blocker;
    controller->_left = Object("Left", {-1, 0, 0})->transform();
    controller->_right = Object("Right", {1, 0, 0})->transform();
    BoxCollider* hero = Thing("hero", "Player");
    struct Case {
        Vector3 from;
        float left, right;
    };
    // For the agent in front, the left leaf hinged at x -1 reaches along +x, and a yaw of +90
    // turns +x to -z, away from him. The right leaf mirrors it with -90, and an agent behind flips
    // both signs. Each pass ends closed, so the second side starts from the same pose as the
    // first.
    for (const Case& side : {Case{{0, 0, 0.8f}, 90, -90}, Case{{0, 0, -0.8f}, -90, 90}}) {
        MoveTo(hero, side.from);
        Steps(30);
        // The difference is taken around the circle because an angle of -90 may be read back as
        // 270, which a plain comparison would reject.
        EXPECT_NEAR(Mathf::DeltaAngle(controller->_left->localEulerAngles().y, side.left), 0, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(controller->_right->localEulerAngles().y, side.right), 0, 0.01f);
        // The blocker must be off while the door is open so that the agent can pass, and on again
        // once it has closed.
        EXPECT_FALSE(blocker->enabled());
        MoveTo(hero, {10, 0, 0});
        Steps(30);
        EXPECT_NEAR(Mathf::DeltaAngle(controller->_left->localEulerAngles().y, 0), 0, 0.01f);
        EXPECT_TRUE(blocker->enabled());
    }
}

TEST_F(DoorTest, SlideDoorLeavesSlideToTheirOffsets) {
    auto* controller = door->gameObject()->AddComponent<SlideDoorController>();
    door->_doorController = controller;
    controller->_left = Object("Left", {-0.5f, 1, 0})->transform();
    // For the left leaf this is the open x, so it travels from -0.5 to -1.5. The checks on the
    // whole position also hold y at 1 and z at 0.
    controller->_offset = -1.5f;
    controller->_leftClosedOffset = -0.5f;
    controller->_rightClosedOffset = 0.5f;  // the right leaf is missing: it is skipped
    BoxCollider* hero = Thing("hero", "Player");
    MoveTo(hero, {0, 0, -0.8f});
    Steps(12);
    // Strictly between the two ends after 13 steps, counting the one in MoveTo: the leaf has to
    // slide gradually rather than jump.
    float halfway = controller->_left->localPosition().x;
    EXPECT_LT(halfway, -0.5f);
    EXPECT_GT(halfway, -1.5f);
    Steps(20);
    EXPECT_TRUE(Approximately(controller->_left->localPosition(), Vector3(-1.5f, 1, 0)));
    // Leaving before the leaf is open turns it back from where it is.
    MoveTo(hero, {10, 0, 0});
    // Each move gives the leaf a single step before the next command, so both reversals meet it in
    // motion. It must still end exactly at its closed offset.
    MoveTo(hero, {0, 0, 0.8f});
    MoveTo(hero, {10, 0, 0});
    Steps(30);
    EXPECT_TRUE(Approximately(controller->_left->localPosition(), Vector3(-0.5f, 1, 0)));
}

// The game's door prefabs, placed facing +z with the hero coming from the front.
TEST_F(DoorTest, TheDoorPrefabsOpenForTheHeroAndLetHimThrough) {
    // The path starts from this source file, two folders up from tests/level. If the compiler was
    // given a relative path, the test has to run from a directory where that path still resolves.
    ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
    struct Case {
        const char* prefab;
        const char* leftMesh;
        const char* rightMesh;
        Vector3 leftOpen, rightOpen;
    };
    const Case cases[] = {
        {"Props/DoubleDoor", "Left/Mesh", "Right/Mesh", {-1, 1, -0.5f}, {1, 1, -0.5f}},
        {"Props/SlideDoor", "LeftTrack/Left/Mesh", "RightTrack/Right/Mesh", {-1.5f, 1, 0}, {1.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Restart();
        auto* prefab = Resources::Load<Door>(c.prefab);
        ASSERT_NE(prefab, nullptr);
        // Restart has also left its bare door at the origin. It has no controller, so the checks
        // read the placed copy instead.
        Door* placed = Instantiate(*prefab);
        Transform* left = placed->transform()->Find(c.leftMesh);
        Transform* right = placed->transform()->Find(c.rightMesh);
        ASSERT_TRUE(left && right);
        auto* blocker = placed->transform()->Find("Blocker")->GetComponent<BoxCollider>();
        BoxCollider* hero = Thing("hero", "Player");
        MoveTo(hero, {0, 1, 1});
        Steps(30);
        EXPECT_TRUE(placed->Opened());
        EXPECT_FALSE(blocker->enabled());
        // The mesh is measured in world space because a hinged leaf turns about its pivot, which
        // itself stays put. A mesh centre closed at x -0.5 on a hinge at x -1 swings to {-1, 1,
        // -0.5}, while the sliding one just shifts to x -1.5.
        EXPECT_TRUE(Approximately(left->position(), c.leftOpen, 1e-3f));
        EXPECT_TRUE(Approximately(right->position(), c.rightOpen, 1e-3f));
        MoveTo(hero, {10, 0, 0});
        Steps(30);
        EXPECT_TRUE(blocker->enabled());
        EXPECT_TRUE(Approximately(left->position(), {-0.5f, 1, 0}, 1e-3f));
        EXPECT_TRUE(Approximately(right->position(), {0.5f, 1, 0}, 1e-3f));
    }
}

}  // namespace
