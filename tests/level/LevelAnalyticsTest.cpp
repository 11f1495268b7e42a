// The funnel steps of the second to fifth days, read from the stick, the hero's offers, the zones, the
// socket and the floor goal, on every play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/FifthLevelAnalytics.h"
#include "level/FourthLevelAnalytics.h"
#include "level/ObjectTriggerZone.h"
#include "level/SecondLevelAnalytics.h"
#include "level/Socket.h"
#include "level/ThirdLevelAnalytics.h"
#include "level/WaterCleanTrigger.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace carrying;

namespace {

class LevelAnalyticsTest : public CarryingScene {
protected:
    void SetUp() override {
        // The data folder is global, so the old one is kept for TearDown to put back. The
        // temporary one is set before the base set-up, so that whatever that reads or writes lies
        // in it.
        _previousDataFolder = DataFolder::Get();
        DataFolder::Set(data.Path());
        CarryingScene::SetUp();
        hero = Holder<FakeHero>("Hero", {0, 0.5f, -5});
        green = Portable("Green", {2, 0.2f, 0}, Coloured(ObjectColor::Green));
        otherGreen = Portable("OtherGreen", {4, 0.2f, 0}, Coloured(ObjectColor::Green));
        thirdGreen = Portable("ThirdGreen", {6, 0.2f, 0}, Coloured(ObjectColor::Green));
        // Its colour is purple, whatever the field is called; the cases need it only as an object
        // that is not green.
        red = Portable("Purple", {-2, 0.2f, 0}, Coloured(ObjectColor::Purple));
        zone = Object("Zone", {0, 0.5f, 3})->AddComponent<ObjectTriggerZone>();
        socket = Object("Socket", {3, 0, 3})->AddComponent<Socket>();
        // Asleep: without a paint camera it would only complain; its events are raised by hand.
        GameObject* goal = Object("Goal", {0, 0, 0});
        goal->SetActive(false);
        floorGoal = goal->AddComponent<WaterCleanTrigger>();
        // Drops whatever the set-up may have tracked, so a test that does not use Run also starts
        // from an empty list.
        SdkStandIn::ClearTrackedCalls();
    }
    void TearDown() override { DataFolder::Set(_previousDataFolder); }

    static std::function<void(PortableObject&)> Coloured(ObjectColor color) {
        // The colour is captured by value because the returned function runs after this call has
        // ended.
        return [color](PortableObject& object) { object._color = color; };
    }

    // A component of the day on its own object, built before anything happens in the level.
    template <class T>
    T* Add(const std::function<void(T&)>& authored) {
        // The type's name is just a label here: its text depends on the compiler, so nothing
        // should look the object up by it.
        GameObject* object = Object(typeid(T).name(), {});
        // The references are filled in while the object is inactive, and activation comes last, so
        // the component wakes with them in place.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        authored(*component);
        object->SetActive(true);
        return component;
    }

    // What happens in the level, as the components hear it.
    void Move(Vector2 direction) { stick->DirectionUpdated.Raise(direction); }
    void Offer(PortableObject* object) { hero->PlayerHasPortableObjectNear.Raise(object); }
    // The take as the hero runs it: it holds the object, then offers nothing.
    void Take(PortableObject* object) {
        // The order matters: a take is recognised when nothing is offered while the hero holds the
        // object. Reversed, the empty offer would come with empty hands and count as no take.
        hero->TakePortableObject(object);
        Offer(nullptr);
    }
    void Drop() { hero->DropPortableObject(); }
    void Zone(int count) { zone->StateUpdated.Raise(zone, count); }

    // Returns the step numbers in sending order and leaves the tracked calls in place, so a caller
    // that wants a fresh list has to clear them first. A call with another event name fails the
    // test here.
    static std::vector<int> Steps() {
        std::vector<int> steps;
        for (const TrackedCall& tracked : SdkStandIn::TrackedCalls()) {
            // The expected list borrows the call's own first argument, so the comparison below
            // covers the number of arguments and those after the first. The step number itself is
            // judged by the caller.
            EXPECT_EQ(tracked.event, "tutor_step");
            // Every step goes out on every play, with no description.
            EXPECT_EQ(tracked.args, (std::vector<TrackedCall::Argument>{tracked.args.at(0), 0, ""}));
            steps.push_back(std::get<int>(tracked.args.at(0)));
        }
        return steps;
    }

    // The steps are compared as a whole list, so order and repeats count as much as the numbers.
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<int> steps;
    };
    // Each case in a fresh day: the component made by `make`, destroyed after the case.
    template <class Make>
    void Run(const std::vector<Case>& cases, Make make) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Component* component = make();
            // Cleared after the component is made, so a step sent on its creation would not be
            // counted to the case.
            SdkStandIn::ClearTrackedCalls();
            c.play();
            EXPECT_EQ(Steps(), c.steps);
            // Some cases end with an object in hand, which would carry over into the next one. The
            // drop comes after the comparison and cannot add to its list.
            if (hero->TakenObject()) Drop();
            Destroy(component->gameObject());
            // The frame completes the destruction. Without it the old component could still hear
            // the next case's events and send steps of its own.
            Frames(1);
        }
    }

    SecondLevelAnalytics* Second() {
        return Add<SecondLevelAnalytics>([this](SecondLevelAnalytics& a) {
            a._playerCharacter = hero;
            a._objectTriggerZone = zone;
        });
    }
    ThirdLevelAnalytics* Third() {
        return Add<ThirdLevelAnalytics>([this](ThirdLevelAnalytics& a) {
            a._playerCharacter = hero;
            a._plugObject = green;
            a._socket = socket;
        });
    }
    FourthLevelAnalytics* Fourth() {
        return Add<FourthLevelAnalytics>([this](FourthLevelAnalytics& a) {
            a._playerCharacter = hero;
            a._mopObject = green;
            a._waterCleanTrigger = floorGoal;
        });
    }
    FifthLevelAnalytics* Fifth() {
        // The zone is the one reference this day needs, as its steps come from the zone's counts
        // alone.
        return Add<FifthLevelAnalytics>([this](FifthLevelAnalytics& a) { a._objectTriggerZone = zone; });
    }

    testing_support::TempFolder data;
    FakeHero* hero = nullptr;
    PortableObject* green = nullptr;
    PortableObject* otherGreen = nullptr;
    PortableObject* thirdGreen = nullptr;
    PortableObject* red = nullptr;
    ObjectTriggerZone* zone = nullptr;
    Socket* socket = nullptr;
    WaterCleanTrigger* floorGoal = nullptr;

private:
    std::filesystem::path _previousDataFolder;
};

// Step 14 answers the first movement, 15 and 17 the first and second different green objects
// taken, 16 and 18 the zone's first count of one and of two. Takes and deliveries are tallied
// apart, so 17 can follow 15 with no 16 between them.
TEST_F(LevelAnalyticsTest, TheSecondDaySendsTheFirstMovementTwoGreenTakesAndTwoDeliveries) {
    Run(
        {
            {"the first movement only, zero directions ignored",
             [&] {
                 Move({0, 0});
                 Move({0.5f, 0});
                 Move({0, 1});
                 Move({0, 0});
             },
             {14}},
            {"the day played through",
             [&] {
                 Move({1, 0});
                 Offer(green);
                 Take(green);
                 Drop();
                 Zone(1);
                 Offer(otherGreen);
                 Take(otherGreen);
                 Drop();
                 Zone(2);
             },
             {14, 15, 16, 17, 18}},
            {"the same green object again and a non-green one send nothing",
             [&] {
                 // The second take of the same object does not count as the second green one; 17
                 // waits for otherGreen.
                 Take(green);
                 Drop();
                 Take(green);
                 Drop();
                 Take(red);
                 Drop();
                 Take(otherGreen);
             },
             {15, 17}},
            {"an offer, or none with empty hands, is no take",
             [&] {
                 Offer(green);
                 Offer(nullptr);
                 // The hero is called directly, without the empty offer that Take adds. He holds
                 // green, but the next report is an offer of red, so no 15 goes out.
                 hero->TakePortableObject(green);
                 Offer(red);
             },
             {}},
            {"a count that falls and rises again, and counts without a step",
             [&] {
                 // The counts run 0, 1, 0, 1, 2, 1, 2, 3, 4. The first 1 sends 16 and the first 2
                 // sends 18; the repeats, 0, 3 and 4 send nothing.
                 Zone(0);
                 Zone(1);
                 Zone(0);
                 Zone(1);
                 Zone(2);
                 Zone(1);
                 Zone(2);
                 Zone(3);
                 Zone(4);
             },
             {16, 18}},
            {"two objects arriving in one report send the step of two",
             [&] {
                 // A jump from nothing to 2 sends 18 alone, and the fall to 1 afterwards does not
                 // make up for the skipped 16.
                 Zone(2);
                 Zone(1);
             },
             {18}},
            {"a third green object has no step",
             [&] {
                 Take(green);
                 Drop();
                 Take(otherGreen);
                 Drop();
                 Take(thirdGreen);
             },
             {15, 17}},
        },
        [this] { return Second(); });
}

// Step 23 is the first movement, 24 the plug offered, 25 no offer while the plug is held, 26 a
// connection. Unlike the steps of the second day, the last three can go out again.
TEST_F(LevelAnalyticsTest, TheCableDaySendsTheMovementThePlugOfferedAndTakenAndEveryConnection) {
    // The plug is `green` here.
    Run(
        {
            {"the day played through",
             [&] {
                 Move({0, 1});
                 Move({1, 0});
                 Offer(green);
                 Take(green);
                 socket->Connected.Raise();
             },
             {23, 24, 25, 26}},
            {"offered again after an offer change while not held",
             [&] {
                 // The plug is offered five times but counted three times, so not every change of
                 // offer in between makes the next one count. In the mop's case of the next test,
                 // an empty offer with empty hands does.
                 Offer(green);
                 Offer(green);
                 Offer(red);
                 Offer(green);
                 Offer(nullptr);
                 Offer(green);
                 Offer(red);
                 Offer(nullptr);
                 Offer(green);
             },
             {24, 24, 24}},
            {"taken: every report of none while held, and no new offer step while held",
             [&] {
                 // Take reports an empty offer itself, which gives the first 25; the two written
                 // out here give the others. After the drop the plug brings no new 24, as no empty
                 // offer has come with empty hands since the first one.
                 Offer(green);
                 Take(green);
                 Offer(nullptr);
                 Offer(red);
                 Offer(green);
                 Offer(nullptr);
                 Drop();
                 Offer(green);
             },
             {24, 25, 25, 25}},
            {"a plug taken without an offer first still counts as taken", [&] { Take(green); }, {25}},
            {"other objects taken send nothing",
             [&] {
                 Offer(red);
                 Take(red);
             },
             {}},
            {"every connection",
             [&] {
                 // A connection needs no take before it and goes out each time; the disconnection
                 // between the two sends nothing.
                 socket->Connected.Raise();
                 socket->Disconnected.Raise();
                 socket->Connected.Raise();
             },
             {26, 26}},
        },
        [this] { return Third(); });
}

TEST_F(LevelAnalyticsTest, TheFloorDaySendsTheMopStepsCleaningBegunOnceAndTheCleanFloorOnce) {
    // The mop is `green` here.
    Run(
        {
            {"the day played through",
             [&] {
                 Offer(green);
                 Take(green);
                 // Three reports of progress yield a single 31.
                 floorGoal->ProgressChanged.Raise(0);
                 floorGoal->ProgressChanged.Raise(0.05f);
                 floorGoal->ProgressChanged.Raise(0.5f);
                 floorGoal->Completed.Raise();
             },
             {29, 30, 31, 32}},
            {"the mop steps repeat as the plug's do",
             [&] {
                 Offer(green);
                 Offer(nullptr);
                 Offer(green);
                 Take(green);
                 Offer(nullptr);
             },
             {29, 29, 30, 30}},
            {"nothing after the floor is clean",
             [&] {
                 // Completed comes first on purpose. It sends 32 without any earlier step and ends
                 // the day's reporting: the second Completed, the progress and the mop offered and
                 // taken all go unanswered.
                 floorGoal->Completed.Raise();
                 floorGoal->Completed.Raise();
                 floorGoal->ProgressChanged.Raise(1);
                 Offer(green);
                 Take(green);
             },
             {32}},
        },
        [this] { return Fourth(); });
}

// A step belongs to an exact count, not to a minimum: a first report of 4 sends neither 36 nor the
// steps below it.
TEST_F(LevelAnalyticsTest, TheFoodDaySendsOneTwoAndThreeObjectsInTheFridge) {
    Run(
        {
            {"counts that rise, fall and rise again",
             [&] {
                 // Of the counts 1, 2, 1, 2, 3, 2, 3, the first 1, 2 and 3 send 34, 35 and 36.
                 Zone(1);
                 Zone(2);
                 Zone(1);
                 Zone(2);
                 Zone(3);
                 Zone(2);
                 Zone(3);
             },
             {34, 35, 36}},
            {"a fourth object has no step", [&] { Zone(4); }, {}},
        },
        [this] { return Fifth(); });
}

TEST_F(LevelAnalyticsTest, ADayLeftBeforeTheStickMovedLeavesNoHandlerOnTheStick) {
    // Other parts of the scene may listen to the stick as well, so the test compares with this
    // count and not with zero.
    int before = stick->DirectionUpdated.SubscriberCount();
    Component* second = Second();
    Component* third = Third();
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), before + 2);
    Destroy(second->gameObject());
    Destroy(third->gameObject());
    // The handlers are expected to be gone once the destruction has been carried out in this
    // frame.
    Frames(1);
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), before);
    // The next day's first movement runs no dead day's handler.
    Move({1, 0});
    EXPECT_EQ(Steps(), std::vector<int>{});

    // The first movement removes the handler of a day that goes on.
    Second();
    Move({1, 0});
    // No frame runs between the movement and this count, so the handler has to be removed while
    // the event is being raised.
    EXPECT_EQ(stick->DirectionUpdated.SubscriberCount(), before);
}

}  // namespace
