#pragma once
// Finds what overlaps and what touches after a physics step, compares it with the step before and
// tells the objects involved which contacts began and which ended (the rules are in Physics.h).
#include <map>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;
class PhysicsWorld;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world) : _world(world) {}

    // Called after each step.
    void Update();
    // The collider left the world: its pairs go without an exit.
    void Forget(int colliderId);

private:
    // Keyed by the two colliders' instance ids, the smaller first; `a` is the smaller.
    using Key = std::pair<int, int>;
    struct Overlap {
        Ref<Collider> a, b;
    };
    struct Touch {
        Ref<Collider> a, b;
        Vector3 impulseOnA;
        Vector3 pointSum;
        std::vector<ContactPoint> contactsOnA;
    };
    struct Change {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } kind;
        Ref<Collider> a, b;
        Collision forA, forB;
    };

    std::map<Key, Overlap> FindOverlaps() const;
    std::map<Key, Touch> FindTouches() const;
    Change MakeCollisionChange(Change::Kind kind, const Touch& touch, bool entering) const;
    Vector3 VelocityAt(const Collider* collider, Vector3 point, bool beforeStep) const;
    void Deliver(const Change& change);
    void Notify(Collider* self, const Change& change, bool sideA);

    PhysicsWorld& _world;
    std::map<Key, Overlap> _overlaps;
    std::map<Key, Touch> _touches;
};

}  // namespace engine
