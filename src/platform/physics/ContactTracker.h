#pragma once
// Finds what overlaps and what touches after a physics step, compares it with the step before and
// tells the objects involved which contacts began and which ended (the rules are in Physics.h).
// The pairs of both steps are kept as lists sorted by the colliders' instance ids, and the lists
// are reused from step to step, so that a step in which little changes costs little. Only the
// components whose classes take a contact callback hear of contacts.
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/physics/Collision.h"

class btPersistentManifold;

namespace engine {

class Collider;
class PhysicsWorld;
namespace detail {
struct ColliderRecord;
}

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world) : _world(world) {}

    // Called after each step.
    void Update();
    // The collider left the world: its pairs go without an exit.
    void Forget(int colliderId);

private:
    // The two colliders' instance ids, the smaller first.
    using Key = std::pair<int, int>;
    // Colliders in the lists are in the world: a collider that leaves is forgotten at once.
    struct Overlap {
        Key key;
        Collider* a;
        Collider* b;
    };
    struct Touch {
        Key key;
        Collider* a;
        Collider* b;
        // The sum of the touching points of the last step, and their number.
        Vector3 pointSum;
        int points;
    };
    // The touching points of one manifold that belong to one pair, found in a step.
    struct TouchRun {
        Key key;
        Collider* a;
        Collider* b;
        int manifold;
        int firstPoint;
        Vector3 pointSum;
        int points;
    };
    struct Change {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } kind;
        Ref<Collider> a, b;
        Collision forA, forB;
    };

    void FindOverlaps();
    void FindTouches();
    void CompareOverlaps();
    void CompareTouches();
    // Exits go after the enters of their kind.
    void MoveExits();
    // The pair's points in the step, in the order Bullet holds them.
    template <class Visit>
    void ForEachPoint(const TouchRun* runs, std::size_t count, Visit visit) const;
    Change CollisionEnter(const Touch& touch, const TouchRun* runs, std::size_t count) const;
    Change CollisionExit(const Touch& touch) const;
    Vector3 VelocityAt(const Collider* collider, Vector3 point, bool beforeStep) const;
    void Deliver(const Change& change);
    void Notify(Collider* self, const Change& change, bool sideA);

    PhysicsWorld& _world;
    std::vector<Overlap> _overlaps;
    std::vector<Touch> _touches;
    // Scratch lists, kept for their storage.
    std::vector<Overlap> _foundOverlaps;
    std::vector<TouchRun> _foundRuns;
    std::vector<detail::ColliderRecord*> _overlapping;
    std::vector<Overlap> _nextOverlaps;
    std::vector<Touch> _nextTouches;
    std::vector<Change> _changes;
    std::vector<Change> _exits;
};

}  // namespace engine
