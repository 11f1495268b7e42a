#pragma once
// Finds what overlaps and what touches after a physics step, compares it with the step before and
// tells the objects involved which contacts began and which ended (the rules are in Physics.h).
// The pairs of both steps are kept as lists sorted by the colliders' instance ids, and the lists
// are reused from step to step, so that a step in which little changes costs little. Only the
// components whose classes take a contact callback hear of contacts.
#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/physics/Collision.h"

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
    // The two colliders' instance ids (never negative), the smaller in the high half, so that keys
    // are ordered as the pairs of ids.
    using Key = std::uint64_t;
    static Key KeyOf(int smaller, int larger) {
        return static_cast<Key>(smaller) << 32 | static_cast<std::uint32_t>(larger);
    }
    // Colliders in the lists are in the world: a collider that leaves is forgotten at once.
    struct Overlap {
        Key key;
        Collider* a;
        Collider* b;
    };
    // Touching points summed in the order Bullet holds them.
    struct PointSum {
        Vector3 sum;
        int count = 0;
    };
    struct Touch {
        Key key;
        Collider* a;
        Collider* b;
        // The points of the last step.
        PointSum points;
    };
    // The touching points of one manifold that belong to a pair that did not touch before.
    struct TouchRun {
        Key key;
        Collider* a;
        Collider* b;
        int manifold;
        int firstPoint;
        PointSum points;
    };
    struct Change {
        enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } kind;
        Ref<Collider> a, b;
        Collision forA, forB;
    };

    void FindOverlaps();
    void FindTouches();
    // Where the points of a run go: the sum of a pair that touched before, or the run itself.
    PointSum& SumFor(const TouchRun& run);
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
    // The points of this step of each pair in `_touches`, and the runs of the other pairs.
    std::vector<PointSum> _stillTouching;
    std::vector<Key> _touchKeys;  // of `_touches`, to look them up
    std::vector<TouchRun> _foundRuns;
    std::vector<detail::ColliderRecord*> _overlapping;
    std::vector<Overlap> _nextOverlaps;
    std::vector<Touch> _nextTouches;
    std::vector<Change> _changes;
    std::vector<Change> _exits;
};

}  // namespace engine
