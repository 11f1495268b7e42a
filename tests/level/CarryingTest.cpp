/*
 * Checks how portable objects are taken, carried, handed on and let go, and what goes with that:
 * hand poses, joints, helpers, hint arrows and landing sounds. The tests that check order register
 * listeners on one object and one holder. Event handlers add rows straight to the fixture's list,
 * while the holder's overridden hooks reach the same list through a file-wide pointer that is set
 * only while a test runs. Listening therefore has to start before the take under test, and a test
 * clears the list when it wants only the rows of its next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/HandHeldObject.h"
#include "level/PortableObjectInteractionFeedback.h"
#include "level/PropsPortableObject.h"
#include "level/Updater.h"
#include "platform/Log.h"
#include "platform/audio/HeadlessAudio.h"
#include "services/AudioScene.h"

using namespace engine;
using namespace carrying;

namespace {

// What one listener saw: the step, the object's Owner, the holder's TakenObject, how it was held.
struct Seen {
    // Names rather than pointers, with "-" for no owner or no taken object, so that an expected
    // table can be written as plain text.
    std::string step, owner, takenObject, attachment;
    // Lets EXPECT_EQ compare whole lists of rows, so a missing, extra or reordered step fails as
    // well as a wrong value.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument lookup, and a failed comparison then prints readable rows
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "{" << seen.step << ", " << seen.owner << ", " << seen.takenObject << ", "
               << seen.attachment << "}";
}

// The list of the running test. Holders are made by AddComponent and know nothing of the fixture,
// so their hooks reach it through here; null means that nothing is recorded.
std::vector<Seen>* journal = nullptr;

// A holder that writes its hooks into the journal.
class RecordingHolder : public PortableObjectReciever {
public:
    // The object whose state the hooks write down, whatever object they are called with. A holder
    // that was never passed to Listen keeps null here and stays silent.
    PortableObject* watched = nullptr;

protected:
    // The row is written before the base class runs, so it shows TakenObject as it was when the
    // news arrived. The tests expect it to be empty once the call is over.
    void OnPortableAway(PortableObjectReciever* reciever) override {
        Note(gameObject()->name() + ".OnPortableAway(" + (reciever ? NameOf(reciever) : "null") + ")");
        PortableObjectReciever::OnPortableAway(reciever);
    }
    // Unlike OnPortableAway, this and the next hook do not pass the call on to the base class;
    // they only leave a row.
    void OnObjectAdded(PortableObject*) override { Note(gameObject()->name() + ".OnObjectAdded"); }
    void OnObjectRemoved(PortableObject*) override { Note(gameObject()->name() + ".OnObjectRemoved"); }

private:
    void Note(const std::string& step);
};

using RecordingHero = FakeHeroOf<RecordingHolder>;

// Fixture that owns the rows. GoogleTest makes a new one for each test, so the list starts out
// empty.
class CarryingTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        journal = &seen;
    }
    // From here on Note returns at once, so a hook called while the scene is taken apart cannot
    // write to a list that is about to go.
    void TearDown() override { journal = nullptr; }

    // Every event of the object and of the holder, written with what it could read at the time.
    void Listen(PortableObject* object, RecordingHolder* holder) {
        holder->watched = object;
        // The event passes only the holder, so the object is captured to let Write read its state
        // at that moment.
        object->Taken.Add(
            [this, object](PortableObjectReciever* by) { Write(object, "Taken(" + NameOf(by) + ")"); });
        object->Dropped.Add(
            [this, object](PortableObjectReciever* by) { Write(object, "Dropped(" + NameOf(by) + ")"); });
        holder->ObjectTaken.Add(
            [this, holder](PortableObject* o) { Write(o, NameOf(holder) + ".ObjectTaken"); });
        holder->ObjectDroped.Add(
            [this, holder](PortableObject* o) { Write(o, NameOf(holder) + ".ObjectDroped"); });
        // Write reads TakenObject from this holder whichever event it records. When an event of
        // another holder is written, the third column still belongs to the one given here.
        this->holder = holder;
    }
    // Reads the state inside the event, not afterwards, which is how a row can show a
    // half-finished take. Without a listened holder the third column is "-", the same as for an
    // empty one.
    void Write(const PortableObject* object, const std::string& step) {
        seen.push_back({step, NameOf(object->Owner()), holder ? NameOf(holder->TakenObject()) : "-",
                        Attachment(object)});
    }

public:
    std::vector<Seen> seen;
    RecordingHolder* holder = nullptr;
};

// The hooks' counterpart of Write: the third column is the TakenObject of the holder whose hook
// runs.
void RecordingHolder::Note(const std::string& step) {
    if (!journal || !watched) return;
    journal->push_back({step, NameOf(watched->Owner()), NameOf(TakenObject()), Attachment(watched)});
}

TEST_F(CarryingTest, TakeAndPutRunTheirStepsInOrderAndEachListenerSeesTheStateOfItsStep) {
    PortableObject* box = Portable("Box");
    auto* hero = Holder<RecordingHero>("Hero");
    Listen(box, hero);

    hero->TakePortableObject(box);
    hero->DropPortableObject();

    // Taken comes when the holder already names the box, but the box has neither owner nor joint
    // yet. On the way out the first three steps still see everything in place, and only
    // OnPortableAway finds the box free and without owner.
    std::vector<Seen> expected = {
        // step                      Owner   TakenObject  attachment
        {"Taken(Hero)", "-", "Box", "free"},
        {"Hero.OnObjectAdded", "Hero", "Box", "joint to Hero"},
        {"Hero.ObjectTaken", "Hero", "Box", "joint to Hero"},
        {"Hero.ObjectDroped", "Hero", "Box", "joint to Hero"},
        {"Hero.OnObjectRemoved", "Hero", "Box", "joint to Hero"},
        {"Dropped(Hero)", "Hero", "Box", "joint to Hero"},
        {"Hero.OnPortableAway(null)", "-", "Box", "free"},
    };
    EXPECT_EQ(seen, expected);
    // The last row still had Box as TakenObject, so the cleared holder can only be seen after the
    // drop has returned.
    EXPECT_EQ(hero->TakenObject(), nullptr);
    EXPECT_EQ(box->Owner(), nullptr);
}

TEST_F(CarryingTest, ATakeFromAnotherHolderMovesTheObjectAndTheFirstHearsOnlyThatItWentAway) {
    PortableObject* box = Portable("Box");
    auto* first = Holder<RecordingHolder>("Socket", {0, 0.5f, 1});
    auto* second = Holder<RecordingHero>("Hero", {0, 0.5f, -1});
    // Makes the socket's hold read "kinematic", so that the rows tell it apart from the hero's
    // joint.
    first->_kinematicJoint = true;
    Listen(box, first);
    first->TakePortableObject(box);
    seen.clear();
    // The hero is not passed to Listen, so its watched stays null and its hooks add no rows; this
    // one event is all that is recorded of it.
    second->ObjectTaken.Add([this](PortableObject* o) { Write(o, "Hero.ObjectTaken"); });

    second->TakePortableObject(box);

    // Taken still sees the old owner and the old hold. By the time the hero reports the take, the
    // socket's TakenObject is already empty.
    std::vector<Seen> expected = {
        // step                      Owner     Socket's TakenObject  attachment
        {"Taken(Hero)", "Socket", "Box", "kinematic"},
        {"Socket.OnPortableAway(Hero)", "Socket", "Box", "kinematic"},
        {"Hero.ObjectTaken", "Hero", "-", "joint to Hero"},
    };
    EXPECT_EQ(seen, expected) << "no ObjectDroped, OnObjectRemoved nor Dropped for the socket";
    EXPECT_EQ(first->TakenObject(), nullptr);
    EXPECT_EQ(second->TakenObject(), box);

    // The socket no longer listens: a later take away from the hero does not reach it.
    seen.clear();
    auto* third = Holder<PortableObjectReciever>("Npc", {2, 0.5f, 0});
    third->TakePortableObject(box);
    // The one row comes from the handler on the box itself, which outlives changes of holder. Its
    // "-" is the socket's TakenObject, not the hero's.
    EXPECT_EQ(seen, (std::vector<Seen>{{"Taken(Npc)", "Hero", "-", "joint to Hero"}}));
    EXPECT_EQ(second->TakenObject(), nullptr);
    EXPECT_EQ(box->Owner(), third);
}

TEST_F(CarryingTest, TakesWhileHoldingDropsWhileEmptyAndDeadObjectsAreIgnored) {
    PortableObject* kept = Portable("Kept");
    PortableObject* other = Portable("Other", {1, 0.2f, 0});
    auto* hero = Holder<FakeHero>("Hero");
    int taken = 0, dropped = 0;
    hero->ObjectTaken.Add([&](PortableObject*) { ++taken; });
    hero->ObjectDroped.Add([&](PortableObject*) { ++dropped; });

    hero->DropPortableObject();
    hero->TakePortableObject(nullptr);
    hero->TakePortableObject(kept);
    hero->TakePortableObject(other);
    EXPECT_EQ(hero->TakenObject(), kept);
    EXPECT_EQ(other->Owner(), nullptr);
    EXPECT_EQ(Attachment(other), "free");

    hero->DropPortableObject();
    // No frame runs between this and the next take, so the holder has to refuse the object on the
    // destroy request alone.
    Destroy(other->gameObject());
    hero->TakePortableObject(other);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    // Only the take and the drop of Kept count; the empty drop, the null, the second object and
    // the destroyed one raise no event.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(dropped, 1);
}

TEST_F(CarryingTest, ACopyOfAHolderKeepsItsSettingsButHoldsNothing) {
    PortableObject* box = Portable("Box");
    auto* socket = Holder<PortableObjectReciever>("Socket");
    socket->_kinematicJoint = true;
    socket->TakePortableObject(box);

    // Copied while the box is held, so that a reference to it could be carried over by mistake.
    auto* copy = Instantiate(*socket);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->KinematicJoint());
    // The copy has to find its own body; with the original's, its joints would tie objects to the
    // wrong holder.
    EXPECT_EQ(copy->Rigidbody(), copy->GetComponent<Rigidbody>());
    EXPECT_EQ(copy->TakenObject(), nullptr);
    Holder<PortableObjectReciever>("Npc")->TakePortableObject(box);
    EXPECT_EQ(socket->TakenObject(), nullptr) << "the original still heard the take away";
}

TEST_F(CarryingTest, AHandHeldObjectRidesInTheHandAtItsPoseAndGoesBackToItsParentWhenDropped) {
    GameObject* shelf = Object("Shelf", {3, 0, 0});
    auto* book = Portable<PropsPortableObject>("Book", {3, 1, 0});
    // Gives the book a parent to return to; without one, going back and merely being unparented
    // would look the same.
    book->transform()->SetParent(shelf->transform(), true);
    auto* pose = book->gameObject()->AddComponent<HandHeldObject>();
    pose->_position = {0, 0.1f, 0.2f};
    pose->_rotation = {0, 90, 0};
    book->SetHandHeldObject(pose);
    int poseTaken = 0, poseDropped = 0;
    pose->Taken.Add([&] { ++poseTaken; });
    pose->Dropped.Add([&] { ++poseDropped; });
    auto* hero = Holder<FakeHero>("Hero");
    // Attachment knows a hand by the name "Hand" and reads the holder's name from the hand's
    // parent, so both matter here.
    hero->_hand = GameObject::Create("Hand", hero->transform())->transform();
    EXPECT_EQ(pose->Object(), book);

    hero->TakePortableObject(book);
    EXPECT_EQ(Attachment(book), "hand of Hero");
    EXPECT_TRUE(Approximately(book->transform()->localPosition(), {0, 0.1f, 0.2f}, 1e-5f));
    EXPECT_TRUE(Approximately(book->transform()->localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(book->Rigidbody()->isKinematic());
    // In the hand the book just follows the transform: its body is kinematic, does not collide and
    // has no joint.
    EXPECT_FALSE(book->Rigidbody()->detectCollisions());
    EXPECT_TRUE(book->GetComponents<FixedJoint>().empty());

    // Moves the hero so that the drop happens away from the place of the take. With the hand at
    // the hero's origin and no rotation, the book is now at {-2, 0.6, 4.2}.
    hero->transform()->SetPosition({-2, 0.5f, 4});
    Vector3 carriedTo = book->transform()->position();
    hero->DropPortableObject();
    EXPECT_EQ(book->transform()->parent(), shelf->transform());
    EXPECT_TRUE(Approximately(book->transform()->position(), carriedTo, 1e-5f)) << "its world pose is kept";
    EXPECT_FALSE(book->Rigidbody()->isKinematic());
    EXPECT_TRUE(book->Rigidbody()->detectCollisions());
    EXPECT_EQ(poseTaken, 1);
    EXPECT_EQ(poseDropped, 1);
}

TEST_F(CarryingTest, AHandHeldObjectOfAHolderWithoutHandSnapsToItsAnchorThenIsJoinedAndLetGo) {
    auto* book = Portable<PropsPortableObject>("Book", {3, 1, 0});
    auto* pose = book->gameObject()->AddComponent<HandHeldObject>();
    book->SetHandHeldObject(pose);
    auto* npc = Holder<PortableObjectReciever>("Npc", {0, 0.5f, 0});
    auto* anchor = GameObject::Create("Anchor", npc->transform())->transform();
    anchor->SetLocalPosition({0, 0.5f, 0.6f});
    anchor->SetLocalEulerAngles({0, 45, 0});
    // A scale other than 1 shows that the book takes on the anchor's scale too, not just its
    // position and rotation.
    anchor->SetLocalScale({2, 2, 2});
    npc->_achor = anchor;

    npc->TakePortableObject(book);
    // The holder's {0, 0.5, 0} plus the anchor's local {0, 0.5, 0.6}. The book copies this pose
    // but does not become a child of the anchor.
    EXPECT_TRUE(Approximately(book->transform()->position(), {0, 1, 0.6f}, 1e-5f));
    EXPECT_TRUE(Approximately(book->transform()->rotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Approximately(book->transform()->localScale(), {2, 2, 2}, 1e-5f));
    EXPECT_EQ(Attachment(book), "joint to Npc");
    EXPECT_EQ(book->transform()->parent(), nullptr);

    npc->DropPortableObject();
    EXPECT_EQ(Attachment(book), "free") << "the joint goes with the drop";
}

TEST_F(CarryingTest, AKinematicHolderFreezesTheObjectWhereItIsWithoutAJoint) {
    PortableObject* box = Portable("Box", {2, 0.2f, 2});
    auto* joining = Holder<PortableObjectReciever>("Npc");
    auto* socket = Holder<PortableObjectReciever>("Socket", {5, 0.5f, 0});
    socket->_kinematicJoint = true;

    joining->TakePortableObject(box);
    // Makes sure there is a joint to lose; otherwise the last check would pass without proving
    // anything.
    ASSERT_EQ(Attachment(box), "joint to Npc");
    socket->TakePortableObject(box);
    EXPECT_EQ(Attachment(box), "kinematic");
    EXPECT_EQ(box->transform()->position(), Vector3(2, 0.2f, 2));
    // Attachment skips a joint that is marked for destruction, while GetComponents may still list
    // it. The steps let it really go before the list is checked, and show that the box stays
    // frozen.
    Steps(5);
    EXPECT_EQ(Attachment(box), "kinematic");
    EXPECT_TRUE(box->GetComponents<FixedJoint>().empty()) << "the joint of the first holder is gone";
}

TEST_F(CarryingTest, AnObjectTakenByHandFromAJointLeavesTheJointAndOneTakenFromAHandLeavesTheHand) {
    auto* book = Portable<PropsPortableObject>("Book");
    auto* pose = book->gameObject()->AddComponent<HandHeldObject>();
    book->SetHandHeldObject(pose);
    auto* npc = Holder<PortableObjectReciever>("Npc", {0, 0.5f, 1});
    auto* hero = Holder<FakeHero>("Hero", {0, 0.5f, -1});
    hero->_hand = GameObject::Create("Hand", hero->transform())->transform();

    npc->TakePortableObject(book);
    hero->TakePortableObject(book);
    EXPECT_EQ(Attachment(book), "hand of Hero");
    Steps(1);
    EXPECT_TRUE(book->GetComponents<FixedJoint>().empty()) << "the first holder's joint is gone";

    npc->TakePortableObject(book);
    EXPECT_EQ(book->transform()->parent(), nullptr) << "back to where it was before the hand";
    EXPECT_EQ(Attachment(book), "joint to Npc");
    // The hand had made the body kinematic and switched its collisions off; both must be undone,
    // or the joint would hold a body that does not simulate.
    EXPECT_FALSE(book->Rigidbody()->isKinematic());
    EXPECT_TRUE(book->Rigidbody()->detectCollisions());
}

TEST_F(CarryingTest, TakeHelpersRunOnlyWhileHeldAndDropHelpersOnlyWhileFree) {
    Updater* onTake = nullptr;
    Updater* onDrop = nullptr;
    // The callback runs while the object is still inactive, so the helper lists are filled before
    // it wakes. Each list has a null entry, once after and once before the helper, which must be
    // skipped.
    PortableObject* box = Portable("Box", {0, 0.2f, 0}, [&](PortableObject& object) {
        onTake = object.gameObject()->AddComponent<Updater>();
        onDrop = object.gameObject()->AddComponent<Updater>();
        object._takeHelpers = {onTake, nullptr};
        object._dropHelpers = {nullptr, onDrop};
    });
    int taken = 0, dropped = 0;
    onTake->Updated.Add([&] { ++taken; });
    onDrop->Updated.Add([&] { ++dropped; });
    EXPECT_EQ(box->GetTakeHelper<Updater>(), onTake);
    EXPECT_EQ(box->GetDropelper<Updater>(), onDrop);
    auto* hero = Holder<FakeHero>("Hero");

    hero->TakePortableObject(box);
    EXPECT_TRUE(onTake->enabled());
    EXPECT_FALSE(onDrop->enabled());
    Steps(3);
    // One update a step, so three steps held give 3 and 0. The two steps after the drop then add
    // only to the other count, giving 3 and 2.
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(dropped, 0);

    hero->DropPortableObject();
    EXPECT_FALSE(onTake->enabled());
    EXPECT_TRUE(onDrop->enabled());
    Steps(2);
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(dropped, 2);
}

TEST_F(CarryingTest, TheObjectReadsItsDirectionToItsOwnerOnTheFloorPlane) {
    PortableObject* box = Portable("Box", {1, 0.2f, 0});
    EXPECT_EQ(box->DirectionToOwherUnorm(), Vector3::zero());
    auto* hero = Holder<FakeHero>("Hero", {4, 3, 4});
    hero->TakePortableObject(box);
    // From {1, 0.2, 0} to {4, 3, 4} is {3, 2.8, 4}; without the height it is {3, 0, 4}, of length
    // 5, which normalised gives {0.6, 0, 0.8}. With the height the distance would be about 5.7.
    EXPECT_TRUE(Approximately(box->DirectionToOwherUnorm(), {3, 0, 4}, 1e-5f));
    EXPECT_NEAR(box->DistanceToOwner(), 5, 1e-5f);
    EXPECT_TRUE(Approximately(box->DirectionToOwher(), {0.6f, 0, 0.8f}, 1e-5f));
    // The scene puts the MeshFilter on the "Mesh" child, so the object itself has nothing to
    // measure.
    EXPECT_TRUE(Approximately(box->LocalBounds().extents, Vector3::zero(), 0))
        << "no mesh on the object itself";
}

TEST_F(CarryingTest, AnObjectWithoutBodyOrColliderIsReportedAndCannotBeTaken) {
    // Has to exist before the objects, because the errors are logged while the components are
    // being added.
    LogCapture log;
    GameObject* bare = Object("Bare", {0, 0, 0});
    bare->AddComponent<BoxCollider>();
    auto* noBody = bare->AddComponent<PortableObject>();
    // Loose has neither body nor collider, while Bare lacks only the body; both give the same
    // message, once each.
    auto* noCollider = Object("Loose", {1, 0, 0})->AddComponent<PortableObject>();
    EXPECT_EQ(log.Count(LogLevel::Error, "Bare: a carryable object needs a rigid body and a collider"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Loose: a carryable object needs a rigid body and a collider"), 1);
    auto* hero = Holder<FakeHero>("Hero");

    for (PortableObject* object : {noBody, noCollider}) {
        EXPECT_FALSE(object->AllowsTake());
        object->Interact(true, std::make_shared<Material>());
        hero->TakePortableObject(object);
        EXPECT_EQ(hero->TakenObject(), nullptr);
        EXPECT_EQ(object->Owner(), nullptr);
        EXPECT_EQ(object->InteractionFeedback(), nullptr);
    }
    // Gives a take button two frames to turn up before the HUD is checked to be empty.
    Frames(2);
    EXPECT_TRUE(elements->elements.empty());
}

TEST_F(CarryingTest, OnlyTheHerosTakeReturnsTheArrowAndItIsReturnedOnce) {
    PortableObject* box =
        Portable("Box", {0, 0.2f, 0}, [](PortableObject& object) { object._showHintAtStart = true; });
    // The setting is made before the box is activated, so the arrow is already there without a
    // frame having run.
    ASSERT_NE(box->ShownHintArrow(), nullptr);
    auto* socket = Holder<PortableObjectReciever>("Socket", {2, 0.5f, 0});
    auto* hero = Holder<FakeHero>("Hero");

    socket->TakePortableObject(box);
    EXPECT_NE(box->ShownHintArrow(), nullptr) << "a socket leaves the arrow";
    EXPECT_EQ(ActiveArrows(), 1);
    hero->TakePortableObject(box);
    EXPECT_EQ(box->ShownHintArrow(), nullptr);
    EXPECT_EQ(ActiveArrows(), 0);

    // A tutorial takes the pooled arrow; the hero's next takes leave it alone.
    HintArrow* tutorials = HintArrow::Create({5, 0, 5});
    ASSERT_NE(tutorials, nullptr);
    // The box must have forgotten its arrow by now. If these takes returned it again, the
    // tutorial's arrow would vanish and the pool would hold it twice.
    hero->DropPortableObject();
    hero->TakePortableObject(box);
    hero->DropPortableObject();
    Frames(1);
    EXPECT_TRUE(tutorials->gameObject()->activeSelf());
    EXPECT_EQ(ActiveArrows(), 1);
    EXPECT_NE(HintArrow::Create({6, 0, 6}), tutorials) << "the pool does not hand the same arrow out twice";
}

TEST_F(CarryingTest, TheDelayedArrowComesAfterItsTimeUnlessTheHeroTookTheObject) {
    struct Case {
        const char* takenBy;
        bool arrow;
    };
    // The cases share one scene, so each one removes its own box and holder and must leave no
    // active arrow for the next.
    for (const Case& c : {Case{"nobody", true}, Case{"Socket", true}, Case{"Hero", false}}) {
        SCOPED_TRACE(c.takenBy);
        PortableObject* box =
            Portable(std::string("Box") + c.takenBy, {0, 0.2f, 0}, [](PortableObject& object) {
                object._showDelayedHint = true;
                object._delayedHintTime = 1;
            });
        PortableObjectReciever* holder = nullptr;
        if (std::string(c.takenBy) == "Socket") holder = Holder<PortableObjectReciever>("Socket");
        if (std::string(c.takenBy) == "Hero") holder = Holder<FakeHero>("Hero");
        // Half a second, so the take falls in the middle of the one-second delay. The five frames
        // after it bring the total to 1.125 s, just past it.
        Frames(4);
        if (holder) holder->TakePortableObject(box);
        EXPECT_EQ(box->ShownHintArrow(), nullptr);
        Frames(5);
        EXPECT_EQ(box->ShownHintArrow() != nullptr, c.arrow);
        if (holder) holder->DropPortableObject();
        Destroy(box->gameObject());
        if (holder) Destroy(holder->gameObject());
        Frames(1);
        EXPECT_EQ(ActiveArrows(), 0) << "an object's arrow goes back with it";
    }
}

TEST_F(CarryingTest, AnObjectShowingItsArrowGetsNoSecondOneAfterTheDelay) {
    PortableObject* box = Portable("Box", {0, 0.2f, 0}, [](PortableObject& object) {
        object._showHintAtStart = true;
        object._showDelayedHint = true;
        object._delayedHintTime = 1;
    });
    HintArrow* first = box->ShownHintArrow();
    box->ShowHintArrow();
    // Two seconds, twice the delay, so the delayed hint has come due while the first arrow is
    // still shown.
    Frames(16);
    EXPECT_EQ(box->ShownHintArrow(), first);
    EXPECT_EQ(ActiveArrows(), 1);
}

TEST_F(CarryingTest, ContactsInTheFirstSecondOfAnObjectAreSilentAndLaterFloorContactsSound) {
    testing_audio::BuildDirector();
    testing_audio::BuildPlayer();
    Floor()->gameObject()->SetTag("Floor");
    Box("Table", {3, 0.5f, 0}, {1, 1, 1});
    auto falls = [] { return HeadlessAudio::CountOf("Sounds/ObjectFalls"); };
    HeadlessAudio::Clear();
    PortableObject* box = Portable("Box", {0, 0.5f, 0});
    PortableObject* thrown = Portable("Thrown", {3, 1.5f, 0});
    // Portable makes its objects without gravity, and these have to fall.
    for (PortableObject* object : {box, thrown}) object->Rigidbody()->SetUseGravity(true);
    // Set by hand so that a later change to Discrete can be seen. The early landing must leave it
    // alone, just as it makes no sound.
    thrown->Rigidbody()->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    Steps(40);  // 0.8 s: both have landed, the box on the floor, the thrown one on the table
    EXPECT_EQ(falls(), 0);
    EXPECT_EQ(thrown->Rigidbody()->collisionDetectionMode(), CollisionDetectionMode::Continuous);

    // Brings the age of both objects to 60 steps, or 1.2 s, so the next landings come after the
    // silent first second.
    Steps(20);
    box->transform()->SetPosition({0, 1, 0});
    thrown->transform()->SetPosition({3, 2, 0});
    Steps(40);
    // Both land again, but only the box touches something tagged "Floor"; the table has no such
    // tag, so the thrown one adds no sound.
    EXPECT_EQ(falls(), 1);
    EXPECT_EQ(thrown->Rigidbody()->collisionDetectionMode(), CollisionDetectionMode::Discrete)
        << "its first landing on something else than the floor";
}

}  // namespace
