// Water containers: the bucket pouring while held and for a while after a drop, the vase spilling once
// tipped over after its delay, the first spill of each making the bystanders react, and the cooler
// spilling the bottle that leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/HandHeldObject.h"
#include "level/PaintCamera.h"
#include "level/PaintVfx.h"
#include "level/PropsPortableObject.h"
#include "level/SimpleWaterContainer.h"
#include "level/WaterContainer.h"
#include "level/WaterCooler.h"
#include "platform/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/FakeNpc.h"
#include "support/PaintCameraRig.h"
#include "support/PhysicsScene.h"

namespace {

using engine::Vector3;
using ReactionType = NPCServices::ReactionType;

// Fifty steps make a second, and a check 0.1 s from a deadline is five steps away from it.
constexpr float kStep = 0.02f;

// Keeps the type of each negative reaction in the order it was shown and drops all others, so
// `seen` counts the spills the bystander minded.
class WatchingNpc : public FakeNpc {
public:
    void ShowReaction(Reaction reaction, ReactionType type) override {
        if (reaction == Reaction::Negative) seen.push_back(type);
    }
    std::vector<ReactionType> seen;
};

class WaterContainerTest : public test::PhysicsScene {
protected:
    void SetUp() override {
        test::PhysicsScene::SetUp();
        // Nothing is drawn here: the containers' first spills are what the bystanders hear of.
        PaintCamera* paint = test::MakePaintCamera({0, 10, 0}, 4, 0);
        npc = engine::GameObject::Create("Bystander")->AddComponent<WatchingNpc>();
        // The only link between bystander and containers is this list, so an NPC that is not added
        // here would show no reaction.
        paint->AddNPC(npc);
    }

    // Adding 0.5 before the cast rounds to the nearest step. A quotient that comes out a little
    // below 5, as 0.1 / 0.02 may in floats, would otherwise be cut to 4 steps.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    // The container's water stream, switched off until it pours.
    static PaintVfx* Stream(engine::GameObject* container) {
        engine::GameObject* water = engine::GameObject::Create("Water", container->transform());
        water->SetActive(false);
        return water->AddComponent<PaintVfx>();
    }
    static WaterContainer* Bucket(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Inactive until the pose and the water are set, so the container has both when it wakes.
        object->SetActive(false);
        auto* container = object->AddComponent<WaterContainer>();
        container->_handHeldObject = object->AddComponent<HandHeldObject>();
        container->_water = Stream(object);
        object->SetActive(true);
        return container;
    }
    // A carryable vase standing upright, its delay counting from now.
    static SimpleWaterContainer* Vase(bool spillOnce = true) {
        engine::GameObject* object = Object("Vase", {0, 0, 0});
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>();
        // Kinematic, so the vase keeps the angle Tilt gives it instead of falling or rolling.
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<PropsPortableObject>();
        auto* filter =
            engine::GameObject::Create("Mesh", object->transform())->AddComponent<engine::MeshFilter>();
        auto* vase = object->AddComponent<SimpleWaterContainer>();
        vase->_water = Stream(object);
        vase->_meshFilter = filter;
        // A mesh of its own, so comparing pointers tells the empty vase from the full one.
        vase->_emptyMesh = std::make_shared<engine::Mesh>();
        vase->_spillOnce = spillOnce;
        // Waking starts the delay, so the times in the tests count from this call.
        object->SetActive(true);
        return vase;
    }
    // Sets the angle outright and does not add to the one before: Tilt(vase, 0) stands it upright
    // again.
    static void Tilt(engine::Component* container, float degrees) {
        container->transform()->SetRotation(engine::Quaternion::Euler(degrees, 0, 0));
    }

    WatchingNpc* npc = nullptr;
};

TEST_F(WaterContainerTest, TheFirstSpillOfEachContainerMakesTheBystandersReactAndLaterOnesDoNot) {
    WaterContainer* first = Bucket("First");
    WaterContainer* second = Bucket("Second");
    Steps(1);
    first->StartOnDroppedCoroutine();
    Seconds(1);
    EXPECT_EQ(npc->seen, std::vector<ReactionType>{ReactionType::Water});
    // Comes 1 s into the spill begun above, so the container is set off again while it still
    // pours.
    first->Disconnected();
    Seconds(1);
    EXPECT_EQ(npc->seen.size(), 1u) << "the same container again";
    second->StartOnDroppedCoroutine();
    Seconds(1);
    // The second container gets a reaction of its own, so the first spill is remembered per
    // container and not per bystander.
    EXPECT_EQ(npc->seen, (std::vector<ReactionType>{ReactionType::Water, ReactionType::Water}));
    EXPECT_TRUE(first->HasSpilled() && second->HasSpilled());
}

// A carried bucket pours while held and for 2 s after each drop; a spill that ends sets the water to
// whether the bucket is held then, even with a later spill still running.
TEST_F(WaterContainerTest, ABucketPoursWhileHeldAndForTwoSecondsAfterEachDrop) {
    enum class Act { Take, Drop, Check };
    struct Step {
        // Seconds since the bucket was made. Steps must be in rising order, since the wait is the
        // difference to the step before.
        float at;
        Act act;
        bool pouring;  // for Check
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each spill lasts 2 s from its drop. In the first case the drop at 1 ends at 3. In the second
    // the bucket is held again from 1.5, so the end at 3 finds it held and the water stays on. In
    // the third the drop at 2 would last until 4, but the first spill ends at 3 with empty hands
    // and turns the water off.
    const Case cases[] = {
        {"held, then dropped",
         {{0, Act::Check, false},
          {0.1f, Act::Take, false},
          {0.2f, Act::Check, true},
          {1, Act::Drop, false},
          {2.9f, Act::Check, true},
          {3.1f, Act::Check, false}}},
        {"dropped and taken again within 2 s keeps pouring",
         {{0.1f, Act::Take, false},
          {1, Act::Drop, false},
          {1.5f, Act::Take, false},
          {3.1f, Act::Check, true},
          {5, Act::Check, true}}},
        {"dropped, taken and dropped again stops when the first spill ends",
         {{0.1f, Act::Take, false},
          {1, Act::Drop, false},
          {1.5f, Act::Take, false},
          {2, Act::Drop, false},
          {2.9f, Act::Check, true},
          {3.1f, Act::Check, false},
          {4.1f, Act::Check, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaterContainer* bucket = Bucket(c.name);
        HandHeldObject* pose = bucket->_handHeldObject.get();
        float now = 0;
        for (const Step& step : c.steps) {
            Seconds(step.at - now);
            now = step.at;
            switch (step.act) {
                case Act::Take:
                    // The bucket listens to its pose, so raising the event stands in for a real
                    // take without any hero.
                    pose->Taken.Raise();
                    break;
                case Act::Drop:
                    pose->Dropped.Raise();
                    break;
                case Act::Check:
                    EXPECT_EQ(bucket->IsPouring(), step.pouring) << "at " << step.at;
                    break;
            }
        }
        engine::Destroy(bucket->gameObject());
    }
}

// Tilted further than 45 degrees after standing 1 s since the start or since a take, a vase spills.
TEST_F(WaterContainerTest, AVaseSpillsOnlyTippedFurtherThanItsAngleAndAfterItsDelay) {
    struct Case {
        const char* name;
        // Seconds since the vase was made; stillAt and pouringAt use the same clock.
        float takenAt;  // below 0: never taken
        float tilt;
        float stillAt, pouringAt;  // below 0: never pours
    };
    // With a delay of 1 s a vase tipped at the start pours from 1 s, so it is checked at 0.9 and
    // 1.1. The one taken at 2 has long passed its first delay and would pour at once, but the take
    // starts a new one that ends at 3. At exactly 45 degrees it has not poured even after 3 s.
    const Case cases[] = {
        {"tipped over from the start waits out the delay", -1, 90, 0.9f, 1.1f},
        {"tipped right after a take waits a delay from the take", 2, 90, 2.9f, 3.1f},
        {"a tilt of exactly 45 degrees", -1, 45, 3, -1},
        {"a tilt just past 45 degrees", -1, 46, 0.9f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleWaterContainer* vase = Vase();
        auto* prop = vase->GetComponent<PropsPortableObject>();
        float now = 0;
        if (c.takenAt >= 0) {
            // The vase stands upright until the take, so the time before it cannot cause a spill.
            Seconds(c.takenAt);
            now = c.takenAt;
            prop->Taken.Raise(nullptr);
        }
        Tilt(vase, c.tilt);
        Seconds(c.stillAt - now);
        EXPECT_FALSE(vase->IsPouring());
        if (c.pouringAt >= 0) {
            Seconds(c.pouringAt - c.stillAt);
            EXPECT_TRUE(vase->IsPouring());
        }
        // The bystander reacts exactly in the cases that pour.
        EXPECT_EQ(npc->seen.empty(), c.pouringAt < 0);
        engine::Destroy(vase->gameObject());
        Seconds(1);
        // Cleared last, once the vase is gone, so the next case starts with an empty list. Its
        // vase is a new one whose first spill counts again.
        npc->seen.clear();
    }
}

TEST_F(WaterContainerTest, AOneTimeVaseEmptiesForGoodWhileAnotherPoursOnAsLongAsItLiesTipped) {
    SimpleWaterContainer* once = Vase(true);
    // No mesh was given to the filter, so this is what a new filter holds, and the second vase
    // below starts with the same.
    engine::MeshPtr full = once->_meshFilter->sharedMesh();
    Tilt(once, 90);
    Seconds(1.1f);
    ASSERT_TRUE(once->IsPouring());
    // At 1.1 s the spill has run for 0.1 s: the mesh changes when the water starts, not when it
    // ends.
    EXPECT_EQ(once->_meshFilter->sharedMesh(), once->_emptyMesh);
    // Now at 3.1 s, past the end of a spill that ran from 1 s to 3 s.
    Seconds(2);
    EXPECT_FALSE(once->IsPouring());
    EXPECT_FALSE(once->enabled()) << "switched off for good";
    // The vase still lies tipped, so without the switch-off a new spill would have begun by now.
    Seconds(2);
    EXPECT_FALSE(once->IsPouring());
    engine::Destroy(once->gameObject());

    SimpleWaterContainer* again = Vase(false);
    Tilt(again, 90);
    Seconds(1.1f);
    ASSERT_TRUE(again->IsPouring());
    EXPECT_EQ(again->_meshFilter->sharedMesh(), full) << "only a one-time spill shows the empty mesh";
    // The checks fall at 3.1, 5.1 and 7.1 s. Spills start at about 1, 3, 5 and 7 s, so each check
    // finds the water of a fresh one.
    for (int i = 0; i < 3; ++i) {
        Seconds(2);
        EXPECT_TRUE(again->IsPouring()) << "a new spill starts the frame after the last ends";
    }
    Tilt(again, 0);
    // Standing the vase up does not cut off the running spill, which may last up to 2 s more;
    // after that none follows.
    Seconds(2.1f);
    EXPECT_FALSE(again->IsPouring());
    EXPECT_TRUE(again->enabled());
}

TEST_F(WaterContainerTest, OnlyABottleLeavingTheCoolerSpillsAndOnlyABodyTaggedCooler) {
    // Reaches from -0.5 to 0.5 along x, so a bottle at x = 5 is well outside it.
    engine::BoxCollider* volume = Box("Cooler", {0, 1, 0}, {1, 2, 1});
    // A trigger reports bodies that enter and leave without pushing them.
    volume->SetIsTrigger(true);
    volume->gameObject()->AddComponent<WaterCooler>();
    struct Case {
        const char* name;
        const char* tag;
        bool spills;
    };
    for (const Case& c :
         {Case{"a bottle tagged Cooler", "Cooler", true}, Case{"an untagged bottle", "Untagged", false}}) {
        SCOPED_TRACE(c.name);
        engine::BoxCollider* bottle = Box("Bottle", {5, 1, 0}, {0.3f, 0.5f, 0.3f});
        // The test moves the bottle by setting its position, and a kinematic body does not fall in
        // between.
        Body(bottle, 1, false)->SetIsKinematic(true);
        bottle->gameObject()->SetTag(c.tag);
        WaterContainer* container = Bucket("Water bottle");
        // The water container is a child of the tagged body, so the cooler has to find it below
        // the bottle that leaves.
        container->transform()->SetParent(bottle->transform(), false);
        // Lets physics see the bottle outside first, so that the move into the volume counts as
        // entering.
        Steps(2);
        bottle->transform()->SetPosition({0, 1, 0});
        // Long enough for a spill started by entering to show.
        Seconds(0.5f);
        EXPECT_FALSE(container->IsPouring()) << "entering does nothing";
        bottle->transform()->SetPosition({5, 1, 0});
        // The leaving is noticed in a physics step, so the check cannot follow the move directly.
        Steps(2);
        EXPECT_EQ(container->IsPouring(), c.spills);
        // Past the 2 s of a spill: the tagged bottle has run out, the other never began.
        Seconds(2.1f);
        EXPECT_FALSE(container->IsPouring());
        engine::Destroy(bottle->gameObject());
        Steps(1);
    }
}

}  // namespace
