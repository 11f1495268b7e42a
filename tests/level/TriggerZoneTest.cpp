/*
 * Moves kinematic boxes by hand through a stepped physics scene and compares the events that a
 * trigger zone raises, as whole sequences, so an extra event fails a test just as a missing one
 * does. The vectors counts and received are filled by the listeners that Zone adds; a test that
 * builds its zone with MakeZone has to listen for itself. The zone and its listeners must exist
 * before the first move, and objects start outside it, so that a move produces an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/ColorObjectTrigger.h"
#include "level/ObjectTriggerZone.h"
#include "level/PortableObject.h"
#include "level/TaggedTriggerZone.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// A character's colour marker: coloured, but not a portable object.
class CharacterColor : public Behaviour, public IColoredObject {
public:
    ::ObjectColor color = ::ObjectColor::None;
    ::ObjectColor ObjectColor() const override { return color; }
};

class TriggerZoneTest : public test::PhysicsScene {
protected:
    template <class Zone>
    Zone* MakeZone(Vector3 position) {
        // The volume is centred on the position and spans 1 to each side: at the origin it covers
        // -1 to 1 on every axis. The moves in the tests are worked out from these edges.
        BoxCollider* volume = Box("zone", position, {2, 2, 2});
        volume->SetIsTrigger(true);
        return volume->gameObject()->AddComponent<Zone>();
    }

    ObjectTriggerZone* Zone(ObjectColor color) {
        auto* zone = MakeZone<ObjectTriggerZone>({0, 0, 0});
        zone->_color = color;
        zone->StateUpdated.Add([this](ObjectTriggerZone*, int count) { counts.push_back(count); });
        zone->ObjectRecieved.Add([this](PortableObject* object) { received.push_back(object); });
        return zone;
    }

    // A carryable object away from the zone, moved by hand between steps.
    PortableObject* Portable(const std::string& name, ObjectColor color, Vector3 position = {10, 0, 0}) {
        BoxCollider* box = Box(name, position, {0.4f, 0.4f, 0.4f});
        // Kinematic, so contacts and forces do not shift it and its place depends on MoveTo alone.
        Body(box, 1, false)->SetIsKinematic(true);
        auto* portable = box->gameObject()->AddComponent<PortableObject>();
        portable->_color = color;
        return portable;
    }

    // The position changes in one jump, with nothing reported for the path between. The step
    // afterwards lets physics find the new overlaps, so the events are already recorded when this
    // returns.
    void MoveTo(Component* thing, Vector3 position) {
        thing->transform()->SetPosition(position);
        Steps(1);
    }

    std::vector<int> counts;
    std::vector<PortableObject*> received;
};

TEST_F(TriggerZoneTest, AnObjectOfTheZonesColourIsCountedInAndOut) {
    Zone(ObjectColor::Green);
    PortableObject* green = Portable("green", ObjectColor::Green);
    PortableObject* purple = Portable("purple", ObjectColor::Purple);
    // Purple stays at the centre while green comes and goes, so the 1 and 0 below also show that
    // it is not part of the number.
    MoveTo(purple, {0, 0, 0});
    EXPECT_TRUE(counts.empty()) << "another colour raises nothing";
    MoveTo(green, {0.5f, 0, 0});
    MoveTo(green, {10, 0, 0});
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    // Only the entry hands over the object; the exit changes the count and nothing else.
    EXPECT_EQ(received, (std::vector<PortableObject*>{green}));
}

TEST_F(TriggerZoneTest, AnObjectWithTwoCollidersCountsOnceAndLeavesWithItsLastCollider) {
    Zone(ObjectColor::Yellow);
    PortableObject* chair = Portable("chair", ObjectColor::Yellow);
    auto* back = chair->gameObject()->AddComponent<BoxCollider>();
    back->SetCenter({1, 0, 0});
    back->SetSize({0.4f, 0.4f, 0.4f});
    // The back sits 1 to the right of the seat. At -1.5 the seat covers -1.7 to -1.3, outside the
    // zone, while the back covers -0.7 to -0.3, inside it.
    MoveTo(chair, {-1.5f, 0, 0});  // the back enters
    MoveTo(chair, {-0.5f, 0, 0});  // the seat enters too
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
    // The back now covers 1.3 to 1.7. The count is reported again although it has not changed,
    // because the event follows each collider and not each change.
    MoveTo(chair, {0.5f, 0, 0});  // the back leaves, the seat stays
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
    MoveTo(chair, {5, 0, 0});  // the seat leaves too
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 0}));
    // The object is handed over once per collider that enters, so a listener can get the same
    // object twice without an exit between.
    EXPECT_EQ(received, (std::vector<PortableObject*>{chair, chair}));
}

TEST_F(TriggerZoneTest, AnObjectDestroyedInsideIsNotCountedAnyMore) {
    Zone(ObjectColor::Green);
    PortableObject* first = Portable("first", ObjectColor::Green);
    PortableObject* second = Portable("second", ObjectColor::Green);
    MoveTo(first, {0.5f, 0, 0});
    Destroy(first->gameObject());
    // The destruction itself reports no count. It shows only in the next arrival, which gives 1
    // where a stale entry would give 2.
    Steps(1);
    MoveTo(second, {-0.5f, 0, 0});
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
}

TEST_F(TriggerZoneTest, WithExitsSwitchedOffAnObjectTakenOutStaysCounted) {
    Zone(ObjectColor::Green)->_disableTriggerExit = true;
    PortableObject* green = Portable("green", ObjectColor::Green);
    MoveTo(green, {0, 0, 0});
    MoveTo(green, {10, 0, 0});
    MoveTo(green, {0, 0, 0});
    // The second 1 comes from the return: the exit reports nothing, and coming back does not count
    // the object twice.
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
}

TEST_F(TriggerZoneTest, ASwitchedOffZoneIgnoresArrivalsAndDeparturesAndKeepsItsCount) {
    ObjectTriggerZone* zone = Zone(ObjectColor::Green);
    std::vector<bool> switches;
    zone->ActiveStateChanged.Add([&switches](bool active) { switches.push_back(active); });
    PortableObject* kept = Portable("kept", ObjectColor::Green);
    PortableObject* late = Portable("late", ObjectColor::Green);
    MoveTo(kept, {0.5f, 0, 0});
    zone->SetActive(false);
    // The repeated call changes nothing and raises no second event, hence a single false in
    // switches.
    zone->SetActive(false);
    MoveTo(kept, {10, 0, 0});
    MoveTo(late, {0, 0, 0});
    zone->SetActive(true);
    // The late object is inside by now, but its arrival fell in the time the zone was off, and
    // switching on does not look for objects already there.
    Steps(2);
    EXPECT_EQ(counts, (std::vector<int>{1}));
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    // The late one was never counted: its leaving still reports the count, which stays 1.
    MoveTo(late, {-10, 0, 0});
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
}

TEST_F(TriggerZoneTest, ACharacterOfTheColourIsCountedWithNoPortableObject) {
    Zone(ObjectColor::Purple);
    BoxCollider* body = Box("girl", {10, 0, 0}, {0.4f, 1.6f, 0.4f});
    Body(body, 50, false)->SetIsKinematic(true);
    body->gameObject()->AddComponent<CharacterColor>()->color = ObjectColor::Purple;
    MoveTo(body, {0, 0, 0});
    EXPECT_EQ(counts, (std::vector<int>{1}));
    // The event is raised with null for something coloured that is not a PortableObject, so a
    // listener must check before using the pointer.
    EXPECT_EQ(received, (std::vector<PortableObject*>{nullptr}));
}

TEST_F(TriggerZoneTest, ATaggedZoneCountsAsAPlainOne) {
    auto* zone = MakeZone<TaggedTriggerZone>({0, 0, 0});
    zone->_color = ObjectColor::Garbage;
    // No count is -1, so a listener that was never called cannot pass for one that was.
    int last = -1;
    zone->StateUpdated.Add([&last](ObjectTriggerZone*, int count) { last = count; });
    MoveTo(Portable("bag", ObjectColor::Garbage), {0, 0, 0});
    EXPECT_EQ(last, 1);
}

TEST_F(TriggerZoneTest, AColourTriggerKeepsEveryEntryOfItsColoursInOrder) {
    // The colours are read when the pan wakes, after the scene has set them.
    BoxCollider* volume = Box("pan", {0, 0, 0}, {2, 2, 2});
    volume->SetIsTrigger(true);
    // On an active object AddComponent would wake the trigger at once, with its list of colours
    // still empty.
    volume->gameObject()->SetActive(false);
    auto* pan = volume->gameObject()->AddComponent<ColorObjectTrigger>();
    pan->_supportedObjects = {ObjectColor::Steak, ObjectColor::Fish};
    volume->gameObject()->SetActive(true);
    std::vector<std::string> journal;
    pan->ObjectTriggerEnter.Add(
        [&journal](GameObject* object) { journal.push_back("in " + object->name()); });
    pan->ObjectTriggerExit.Add(
        [&journal](GameObject* object) { journal.push_back("out " + object->name()); });
    PortableObject* fish = Portable("fish", ObjectColor::Fish);
    PortableObject* steak = Portable("steak", ObjectColor::Steak);
    auto* tail = steak->gameObject()->AddComponent<BoxCollider>();
    tail->SetCenter({0.5f, 0, 0});
    tail->SetSize({0.2f, 0.2f, 0.2f});
    MoveTo(Portable("bread", ObjectColor::Bread), {0, 0, 0});
    MoveTo(fish, {0, 0.5f, 0});
    MoveTo(steak, {0, -0.5f, 0});
    ASSERT_EQ(pan->Objects().size(), 3u);
    EXPECT_EQ(pan->Objects()[0], fish->gameObject());
    // The steak stands twice, once per collider, and needs two exits to go.
    EXPECT_EQ(pan->Objects()[1], steak->gameObject());
    EXPECT_EQ(pan->Objects()[2], steak->gameObject());
    // The main box covers -1.5 to -1.1 and is out; the tail, 0.5 to the right, covers -0.9 to -0.7
    // and is still in. One exit removes one of the two entries.
    MoveTo(steak, {-1.3f, -0.5f, 0});  // the tail stays in
    ASSERT_EQ(pan->Objects().size(), 2u);
    MoveTo(steak, {-10, 0, 0});
    EXPECT_EQ(pan->Objects().size(), 1u);
    // A destroyed object drops out of the list without an exit event, which is why the journal has
    // no "out fish".
    Destroy(fish->gameObject());
    Steps(1);
    EXPECT_TRUE(pan->Objects().empty());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"in fish", "in steak", "in steak", "out steak", "out steak"}));
}

}  // namespace
