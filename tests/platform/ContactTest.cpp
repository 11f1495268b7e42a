/*
 * Moves bodies and colliders through physics steps and checks which contact callbacks each object
 * hears, in what order and with what data. Listeners on the objects write a line for each
 * callback, and a test compares the whole list, so a repeated or unexpected contact fails as
 * surely as a lost one. Contacts are found and delivered while stepping, which is why changes to
 * the scene show up only after the next step. Triggers report enter and exit, solid colliders hit
 * and part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// Writes down every contact its object hears of.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> lines;
    // Copies, so that impulse, velocity and contact points can be examined after the callback has
    // returned.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider* other) override { lines.push_back("enter " + other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { lines.push_back("exit " + other->gameObject()->name()); }
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.gameObject()->name());
        collisions.push_back(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        lines.push_back("part " + collision.gameObject()->name());
    }
};

// Takes a collider or a body alike and puts the log on its object. Calling it before the steps
// matters, because a log does not hear of contacts that began before it was added.
ContactLog* Listen(Component* on) {
    return on->gameObject()->AddComponent<ContactLog>();
}

class ContactTest : public test::PhysicsScene {
protected:
    // A static trigger box of size 2 at the origin.
    BoxCollider* Zone() {
        BoxCollider* zone = Box("zone", {0, 0, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
        return zone;
    }
};

using Strings = std::vector<std::string>;

TEST_F(ContactTest, ADynamicBodyPassingThroughAStaticTriggerEntersAndExitsOnce) {
    ContactLog* zone = Listen(Zone());
    // Switched off, it still hears contacts (so that a contact can switch it on).
    zone->SetEnabled(false);
    SphereCollider* ball = Ball("ball", {-3, 0, 0}, 0.25f);
    Body(ball, 1, false)->SetVelocity({5, 0, 0});
    ContactLog* ballLog = Listen(ball);
    Steps(60);
    EXPECT_EQ(zone->lines, (Strings{"enter ball", "exit ball"}));
    EXPECT_EQ(ballLog->lines, (Strings{"enter zone", "exit zone"}));
}

TEST_F(ContactTest, AKinematicBodyMovedThroughAStaticTriggerEntersAndExits) {
    ContactLog* zone = Listen(Zone());
    BoxCollider* crate = Box("crate", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* body = Body(crate);
    body->SetIsKinematic(true);
    // Entry k holds the number of lines after step k + 1, so counts[8] belongs to the 9th step.
    std::vector<std::size_t> counts;
    for (int i = 1; i <= 30; ++i) {
        body->MovePosition({-3.0f + 0.2f * static_cast<float>(i), 0, 0});
        Steps(1);
        counts.push_back(zone->lines.size());
    }
    EXPECT_EQ(zone->lines, (Strings{"enter crate", "exit crate"}));
    // It enters in the step its leading face crosses x = -1 (the 9th) and leaves in the one its
    // trailing face passes x = 1 (the 22nd).
    EXPECT_EQ(counts[7], 0u);
    // The crate's half size is 0.25. Its leading face is at -1.15 after 8 steps and at -0.95 after
    // 9; its trailing face is at 0.95 after 21 steps and at 1.15 after 22.
    EXPECT_EQ(counts[8], 1u);
    EXPECT_EQ(counts[20], 1u);
    EXPECT_EQ(counts[21], 2u);
}

// The moving side is the trigger here and the post has no body at all. The sensor's kinematic body
// is what makes the pair count.
TEST_F(ContactTest, AKinematicTriggerSweepingOverStaticCollidersSeesThem) {
    Box("post", {0, 0, 0}, {0.2f, 2, 0.2f});
    BoxCollider* sensor = Box("sensor", {-3, 0, 0});
    sensor->SetIsTrigger(true);
    Rigidbody* body = Body(sensor);
    body->SetIsKinematic(true);
    ContactLog* log = Listen(sensor);
    for (int i = 1; i <= 30; ++i) {
        body->MovePosition({-3.0f + 0.2f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_EQ(log->lines, (Strings{"enter post", "exit post"}));
}

// Neither object has a body, and such a pair is not reported even though the shapes overlap.
TEST_F(ContactTest, AStaticColliderInsideAStaticTriggerRaisesNothing) {
    ContactLog* zone = Listen(Zone());
    Box("shelf", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Steps(5);
    EXPECT_TRUE(zone->lines.empty());
}

TEST_F(ContactTest, AnObjectCreatedInsideAZoneEntersAtTheNextStepAndOnlyOnce) {
    ContactLog* zone = Listen(Zone());
    Steps(2);
    BoxCollider* crate = Box("crate", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(crate, 1, false);
    // Creating the crate inside the zone does not call the handler; the contact waits for the
    // step.
    EXPECT_TRUE(zone->lines.empty());
    Steps(1);
    EXPECT_EQ(zone->lines, (Strings{"enter crate"}));
    Steps(10);
    EXPECT_EQ(zone->lines, (Strings{"enter crate"}));
}

TEST_F(ContactTest, ABoxAsleepInAZoneStaysInside) {
    // Bullet's box-against-box test skips a pair of which neither side is awake: a zone must still
    // see a box that came to rest in it and fell asleep.
    Floor();
    ContactLog* zone = Listen(Zone());
    Body(Box("crate", {0.2f, 0.25f, 0}, {0.5f, 0.5f, 0.5f}));
    // Bodies at rest sleep after two seconds.
    Steps(250);
    EXPECT_EQ(zone->lines, (Strings{"enter crate"}));
}

TEST_F(ContactTest, LeavingTheWorldRaisesNoExitAndComingBackEntersAgain) {
    ContactLog* zone = Listen(Zone());
    BoxCollider* crate = Box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(crate, 1, false);
    BoxCollider* other = Box("other", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(other, 1, false);
    Steps(1);
    ASSERT_EQ(zone->lines, (Strings{"enter crate", "enter other"}));
    // Three ways of leaving the world are tried: switching the collider off, deactivating the
    // object and destroying it. None writes an exit line, but the old contact is forgotten, so the
    // crate enters anew when it is switched on again.
    crate->SetEnabled(false);
    other->gameObject()->SetActive(false);
    Steps(3);
    crate->SetEnabled(true);
    Steps(1);
    Destroy(crate->gameObject());
    Steps(3);
    EXPECT_EQ(zone->lines, (Strings{"enter crate", "enter other", "enter crate"}));
}

TEST_F(ContactTest, ABodyThatStopsDetectingCollisionsLeavesAndComesBack) {
    ContactLog* zone = Listen(Zone());
    Rigidbody* body = Body(Box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f}), 1, false);
    Steps(1);
    // Unlike a collider that is switched off, a body that stops detecting collisions does raise an
    // exit.
    body->SetDetectCollisions(false);
    Steps(1);
    body->SetDetectCollisions(true);
    Steps(1);
    EXPECT_EQ(zone->lines, (Strings{"enter crate", "exit crate", "enter crate"}));
}

TEST_F(ContactTest, AHitReportsTheOtherSideItsBodyAndTheImpulse) {
    BoxCollider* wall = Box("wall", {1.5f, 0, 0}, {1, 4, 4});
    ContactLog* wallLog = Listen(wall);
    // The ball's surface and the wall's near face both lie at x = 1, so they touch from the start
    // and the hit falls in the first step.
    SphereCollider* ball = Ball("ball", {0.5f, 0, 0}, 0.5f);
    Rigidbody* body = Body(ball, 2.0f, false);
    ContactLog* ballLog = Listen(ball);
    body->SetVelocity({5, 0, 0});
    Steps(1);
    ASSERT_EQ(wallLog->lines, (Strings{"hit ball"}));
    ASSERT_EQ(ballLog->lines, (Strings{"hit wall"}));
    const Collision& onWall = wallLog->collisions.front();
    EXPECT_EQ(onWall.collider(), ball);
    EXPECT_EQ(onWall.rigidbody(), body);
    // A 2 kg ball stopped from 5 m/s: 10 N s, pushing the wall the way the ball went.
    EXPECT_NEAR(onWall.impulse.x, 10.0f, 0.5f);
    EXPECT_NEAR(onWall.impulse.y, 0.0f, 0.01f);
    // The speed of approach, not what is left after the hit: the ball itself is almost at rest by
    // now.
    EXPECT_TRUE(Approximately(onWall.relativeVelocity, {5, 0, 0}, 1e-4f));
    ASSERT_FALSE(onWall.contacts.empty());
    EXPECT_TRUE(Approximately(onWall.contacts.front().normal, {1, 0, 0}, 1e-3f));
    const Collision& onBall = ballLog->collisions.front();
    EXPECT_EQ(onBall.collider(), wall);
    // The wall has no body, so the ball's side of the contact gives null here, while the collider
    // is still known.
    EXPECT_EQ(onBall.rigidbody(), nullptr);
    // Each side is told the impulse that acts on itself, so the two have opposite signs.
    EXPECT_NEAR(onBall.impulse.x, -10.0f, 0.5f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
    // Sends the ball away again so that the contact ends.
    body->SetVelocity({-5, 0, 0});
    Steps(3);
    EXPECT_EQ(wallLog->lines, (Strings{"hit ball", "part ball"}));
}

TEST_F(ContactTest, AKinematicBodyMeetingAStaticColliderRaisesAContactWithoutImpulse) {
    ContactLog* wallLog = Listen(Box("wall", {2, 0, 0}, {1, 4, 4}));
    Rigidbody* body = Body(Box("door", {0, 0, 0}));
    body->SetIsKinematic(true);
    for (int i = 1; i <= 10; ++i) {
        body->MovePosition({0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    ASSERT_EQ(wallLog->lines, (Strings{"hit door"}));
    EXPECT_EQ(wallLog->collisions.front().impulse, Vector3::zero());
    // A kinematic body goes exactly where it is told; the wall neither stops it nor pushes it
    // back.
    EXPECT_EQ(body->transform()->position().x, 1.0f);
}

// Listeners are known by the callbacks their classes override, wherever and however they do.
class HitLog : public Behaviour {
public:
    Strings lines;
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.gameObject()->name());
    }
};
// Overrides nothing itself, so looking only at the callbacks declared in the class would miss it.
class InheritedHitLog : public HitLog {};
// The override is private, which does not keep a virtual call through the base class from reaching
// it.
class PrivateHitLog : public Behaviour {
public:
    Strings lines;

private:
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.gameObject()->name());
    }
};

TEST_F(ContactTest, ListenersAreKnownByTheirClassesAndOneAddedDuringAContactHearsItEnd) {
    BoxCollider* wall = Box("wall", {1.5f, 0, 0}, {1, 4, 4});
    auto* inherited = wall->gameObject()->AddComponent<InheritedHitLog>();
    auto* hidden = wall->gameObject()->AddComponent<PrivateHitLog>();
    SphereCollider* ball = Ball("ball", {0.5f, 0, 0}, 0.5f);
    Rigidbody* body = Body(ball, 2.0f, false);
    body->SetVelocity({5, 0, 0});
    Steps(1);
    EXPECT_EQ(inherited->lines, (Strings{"hit ball"}));
    EXPECT_EQ(hidden->lines, (Strings{"hit ball"}));
    // Added after the hit, so its list must hold the end of the contact only, without a hit made
    // up for it.
    ContactLog* late = Listen(wall);
    body->SetVelocity({-5, 0, 0});
    Steps(3);
    EXPECT_EQ(late->lines, (Strings{"part ball"}));
}

// What a handler changes does not spoil the contacts still due in the same step.
class Switcher : public Behaviour {
public:
    Collider* toSwitchOff = nullptr;
    void OnTriggerEnter(Collider*) override {
        if (toSwitchOff) toSwitchOff->SetEnabled(false);
        GameObject::Create("spawned")->AddComponent<BoxCollider>();
    }
};

// The crate overlaps both zones, so two enters come due in the same step. The first zone's handler
// switches the crate off, and the second zone must then hear nothing. This relies on the first
// zone being told before the second.
TEST_F(ContactTest, AHandlerThatSwitchesAColliderOffDropsTheContactsStillDueForIt) {
    BoxCollider* first = Zone();
    BoxCollider* second = Box("second", {0, 0, 0}, {2, 2, 2});
    second->SetIsTrigger(true);
    ContactLog* secondLog = Listen(second);
    BoxCollider* crate = Box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(crate, 1, false);
    first->gameObject()->AddComponent<Switcher>()->toSwitchOff = crate;
    // The second step shows that the dropped contact is not delivered late either.
    Steps(2);
    EXPECT_TRUE(secondLog->lines.empty());
    EXPECT_FALSE(crate->enabled());
}

}  // namespace
