// The carry tutorials of the first days, step by step: their texts, the stick's locks, their arrows,
// the box day's funnel steps, and a drop that misses its place.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TutorialScene.h"
#include "level/GarbageTutorial.h"
#include "level/HintScreenServices.h"
#include "level/InteriorPortableObject.h"
#include "level/ObjectTriggerZone.h"
#include "level/SlingshotTutorial.h"
#include "level/SmallBoxTutorial.h"
#include "level/SortFoodTutorial.h"
#include "level/TypedObjectTrigger.h"
#include "platform/physics/Collider.h"

using namespace engine;

namespace {

using Points = std::vector<Vector3>;

// Keeps the closed callback instead of running it, so the test decides when the hint screen
// closes. A further Show replaces the kept callback.
class RecordingOpener : public HintScreenServices {
public:
    void Show(Parameters parameters, std::function<void()> closed) override {
        opened.push_back(parameters.Type);
        close = std::move(closed);
    }
    std::vector<HintType> opened;
    std::function<void()> close;
};

// Leads a tutorial by hand: the test moves the stick, offers and takes the object, calls the
// tutorial's trigger methods directly and raises the event of the zone or goal, reading texts,
// locks and arrows in between. The builders fill in a tutorial's references and call StartLevel
// last, so that it starts with them in place.
class LevelTutorialsTest : public tutorials::TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        zone = Object("Zone", {3, 0.5f, 3})->AddComponent<ObjectTriggerZone>();
        // Any collider that is not the carried object; it stands for whatever else may enter the
        // place.
        walker = Box("Walker", {-3, 0.5f, 0});
    }

    // Like the other builders it also sets the box member, which CarryToThePlace relies on, so a
    // builder has to run first.
    SmallBoxTutorial* SmallBox() {
        auto* tutorial = Tutorial<SmallBoxTutorial>();
        box = Portable("Box", {1, 0.2f, 1});
        tutorial->_playerCharacter = hero;
        tutorial->_box = box;
        tutorial->_objectTriggerZone = zone;
        StartLevel(tutorial);
        return tutorial;
    }
    SortFoodTutorial* SortFood() {
        auto* tutorial = Tutorial<SortFoodTutorial>();
        box = Portable("Fish", {1, 0.2f, 1});
        tutorial->_playerCharacter = hero;
        tutorial->_food = box;
        tutorial->_trigger = zone;
        StartLevel(tutorial);
        return tutorial;
    }
    GarbageTutorial* Garbage() {
        auto* tutorial = Tutorial<GarbageTutorial>();
        // Two fields for one object: box serves the helpers shared by the days, bag the places
        // that need the interior type.
        box = bag = Portable<InteriorPortableObject>("Bag", {1, 0.2f, 1});
        // Asleep: only its win is raised by hand.
        GameObject* goalObject = Object("Goal", {0, 0, 0});
        goalObject->SetActive(false);
        goal = goalObject->AddComponent<TypedObjectTrigger>();
        tutorial->_playerCharacter = hero;
        tutorial->_garbage = bag;
        tutorial->_trigger = goal;
        StartLevel(tutorial);
        return tutorial;
    }
    // Walks, takes and carries into the place: the tutorial then asks for the drop.
    void CarryToThePlace(TutorialBase* tutorial) {
        stick->Move();
        Offer(box);
        hero->TakePortableObject(box);
        tutorial->OnTriggerEnter(box->GetComponent<Collider>());
        Frames(1);
    }
    void Report() { zone->StateUpdated.Raise(zone, 1); }

    ObjectTriggerZone* zone = nullptr;
    Collider* walker = nullptr;
    PortableObject* box = nullptr;
    InteriorPortableObject* bag = nullptr;
    TypedObjectTrigger* goal = nullptr;
};

// Steps 7 to 11 stand for walking, the offer, the take, the arrival and the report of the drop.
// The list is compared from its start at nearly each stage, so a step sent too early, twice or not
// at all shows where it happens.
TEST_F(LevelTutorialsTest, TheBoxDayWalksThePlayerThroughItsFunnelSteps) {
    SmallBoxTutorial* tutorial = SmallBox();
    EXPECT_EQ(Locks(), "walks, shown, demo");
    EXPECT_TRUE(FunnelSteps().empty()) << "the demonstration waits for the stick";

    stick->Move();
    EXPECT_EQ(FunnelSteps(), std::vector<int>{7});
    EXPECT_EQ(hud->lastText, SmallBoxTutorial::MoveToTheGreenBox);
    EXPECT_EQ(hud->lastDelay, 0);

    Offer(box);
    EXPECT_EQ(FunnelSteps(), (std::vector<int>{7, 8}));
    // With the box in reach the hero is held in place, and the take below lets him walk again.
    EXPECT_EQ(Locks(), "motion locked, shown");
    EXPECT_EQ(hud->lastText, SmallBoxTutorial::HoldToGetObject);
    EXPECT_TRUE(HandShown(box));

    hero->TakePortableObject(box);
    Frames(1);
    EXPECT_EQ(FunnelSteps(), (std::vector<int>{7, 8, 9}));
    // The lock moves from walking to dropping, so the box cannot be put down on the way.
    EXPECT_EQ(Locks(), "walks, drop locked, shown, demo");
    EXPECT_EQ(hud->lastText, SmallBoxTutorial::TakeTheObjectToItsPlace);
    EXPECT_EQ(Arrows(), Points{tutorial->transform()->position()});
    EXPECT_TRUE(Highlighted()) << "the place is spotlit until the stick moves";
    stick->Move();
    EXPECT_FALSE(Highlighted());

    // Anything at all reaching the place will do, the hero walking in included.
    tutorial->OnTriggerEnter(walker);
    tutorial->OnTriggerExit(walker);
    Frames(1);
    EXPECT_EQ(FunnelSteps().size(), 3u) << "it has to stay there until the next frame";
    tutorial->OnTriggerEnter(walker);
    Frames(1);
    EXPECT_EQ(FunnelSteps(), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, SmallBoxTutorial::TapToDropObject);
    EXPECT_TRUE(Arrows().empty());

    zone->StateUpdated.Raise(zone, 0);  // whatever the count
    EXPECT_EQ(FunnelSteps(), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(Locks(), "walks");
    EXPECT_EQ(hud->lastText, "");
    Report();
    EXPECT_EQ(FunnelSteps().size(), 5u) << "once";
}

TEST_F(LevelTutorialsTest, TheFoodDayPointsAtTheFishAndThenAtTheFridge) {
    SortFoodTutorial* tutorial = SortFood();
    // The zone stands at {3, 0.5, 3}, which puts this arrow at {3.5, 0.5, 2.7}.
    const Vector3 fridge = zone->transform()->position() + Vector3(0.5f, 0, -0.3f);
    EXPECT_EQ(tutorial->TriggerArrowPosition(), fridge);

    stick->Move();
    EXPECT_EQ(Arrows(), Points{box->transform()->position()});
    Offer(box);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, SortFoodTutorial::TakeFoodMessage);
    EXPECT_LT(hud->lastDelay, 0) << "for the HUD's 2 s";

    hero->TakePortableObject(box);
    EXPECT_EQ(Locks(), "walks, drop locked, shown, demo");
    EXPECT_EQ(Arrows(), Points{fridge});

    tutorial->OnTriggerEnter(walker);
    Frames(1);
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, SortFoodTutorial::PutFoodMessage);
    EXPECT_EQ(hud->lastDelay, 0);
    EXPECT_TRUE(Arrows().empty());
    // A frame here is about a tenth of a second, so 51 of them run just past the five seconds.
    Frames(51);
    EXPECT_EQ(Arrows(), Points{fridge}) << "still waiting after 5 s, it points again";

    Report();
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(hud->lastText, "");
    EXPECT_EQ(Locks(), "walks") << "the other foods are still to be brought";
}

TEST_F(LevelTutorialsTest, AFishPutDownInTimeGetsNoSecondArrow) {
    SortFoodTutorial* tutorial = SortFood();
    CarryToThePlace(tutorial);
    // About two seconds, well short of the five after which the arrow returns. The 60 frames after
    // the report pass that moment, so an arrow still pending would have shown by then.
    Frames(20);
    Report();
    Frames(60);
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(LevelTutorialsTest, TheGarbageDayWaitsForTheBagItselfAtTheTruck) {
    GarbageTutorial* tutorial = Garbage();
    stick->Move();
    // This arrow hangs 1 above the bag, where the food day's points at the position of the fish
    // itself.
    EXPECT_EQ(Arrows(), Points{bag->transform()->position() + Vector3(0, 1, 0)});
    Offer(bag);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, GarbageTutorial::TakeGarbageMessage);

    hero->TakePortableObject(bag);
    EXPECT_EQ(Locks(), "walks, drop locked, shown, demo");
    EXPECT_EQ(hud->lastText, GarbageTutorial::ThrowGarbageMessage);
    EXPECT_LT(hud->lastDelay, 0);
    EXPECT_EQ(Arrows(), Points{tutorial->transform()->position()});

    // In the second entry the bag's arrival would have counted by itself, but another collider
    // entering after it in the same frame takes that back.
    struct Entry {
        const char* name;
        std::vector<bool> bagFirst;  // who enters, in order: the bag (true) or another collider
        bool reached;
    };
    for (const Entry& entry : {Entry{"another collider", {false}, false},
                               Entry{"the bag, then another collider", {true, false}, false}}) {
        SCOPED_TRACE(entry.name);
        for (bool isBag : entry.bagFirst)
            tutorial->OnTriggerEnter(isBag ? bag->GetComponent<Collider>() : walker);
        EXPECT_EQ(tutorial->TriggerReached(), entry.reached);
        Frames(1);
        EXPECT_EQ(Locks(), "walks, drop locked, shown, demo");
    }

    // An arrival that was taken back does not spoil a later one: the bag enters again, this time
    // alone, and the step goes on.
    tutorial->OnTriggerEnter(bag->GetComponent<Collider>());
    Frames(1);
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, GarbageTutorial::DropGarbageMessage);
    EXPECT_TRUE(Arrows().empty());

    goal->Completed.Raise(goal);
    EXPECT_EQ(Locks(), "motion locked") << "the day is won; the hero stays where he is";
}

TEST_F(LevelTutorialsTest, TheRopeDayShowsItsHintBeforeTheShot) {
    auto opener = std::make_shared<RecordingOpener>();
    HintScreenServices::SetInstance(opener);
    auto* tutorial = Tutorial<SlingshotTutorial>();
    auto* trolley = Portable<InteriorPortableObject>("Trolley", {1, 0.2f, 1});
    Transform* anchor = Object("SlingAnchor", {0, 0, -2})->transform();
    tutorial->_playerCharacter = hero;
    tutorial->_box = trolley;
    tutorial->_slingAnchor = anchor;
    tutorial->_objectTriggerZone = zone;
    StartLevel(tutorial);

    stick->Move();
    EXPECT_EQ(hud->lastText, SlingshotTutorial::MoveToTheGreenBox);
    EXPECT_LT(hud->lastDelay, 0);
    EXPECT_EQ(Arrows(), Points{trolley->transform()->position() + Vector3(0, 1, 0)});
    Offer(trolley);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(Locks(), "motion locked, shown, demo");
    EXPECT_EQ(hud->lastText, SlingshotTutorial::HoldToGetObject);

    hero->TakePortableObject(trolley);
    ASSERT_EQ(opener->opened, std::vector<HintScreenServices::HintType>{HintScreenServices::HintType::Wire});
    // Has to stop the test on failure, because calling an empty std::function below would throw.
    ASSERT_TRUE(opener->close);
    EXPECT_EQ(Locks(), "motion locked, shown, demo") << "the shot waits for the hint to close";

    opener->close();
    EXPECT_EQ(Locks(), "walks, drop locked, shown, demo");
    EXPECT_EQ(hud->lastText, SlingshotTutorial::ShotMessage);
    EXPECT_EQ(Arrows(), Points{anchor->position()});
    Frames(3);
    // Frames without any force leave the arrow standing, so it is the pull and not the passing of
    // time that removes it.
    EXPECT_EQ(Arrows().size(), 1u);
    // The rope pulls the trolley away from the hero.
    trolley->AddForceAtPosition(trolley->DirectionToOwher() * -5.0f, trolley->transform()->position(),
                                ForceMode::Force);
    // Guards the premise: had no force been gathered, a missing arrow below would say nothing
    // about the rope.
    ASSERT_GT(trolley->AccumulatedForce().magnitude(), 0);
    Frames(1);
    EXPECT_TRUE(Arrows().empty()) << "the rope has started to pull";

    Report();
    // The report frees the stick of its demonstration, but the drop stays locked.
    EXPECT_EQ(Locks(), "walks, drop locked");
    // The instance is static, and without this the opener would stay in place for later tests.
    HintScreenServices::SetInstance(nullptr);
}

// The hero is locked while the tutorial asks for the drop; a drop that no report answers within a
// second lets him walk again, and the step still ends at the report.
TEST_F(LevelTutorialsTest, ADropBesideThePlaceDoesNotStrandTheHero) {
    // The build function makes the tutorial, report raises the event its last step waits for, and
    // stepEnded reads a trace that the end leaves: funnel step 11, the cleared text or the stick's
    // demonstration gone. In the box day back() finds a step, as the stick's first move has
    // already sent 7.
    struct Case {
        const char* name;
        std::function<TutorialBase*()> build;
        std::function<void()> report;
        std::function<bool()> stepEnded;
    };
    // The functions capture the fixture and not its objects, because box and goal are set only
    // when build runs.
    std::vector<Case> cases{
        {"box day", [this] { return SmallBox(); }, [this] { Report(); },
         [] { return FunnelSteps().back() == 11; }},
        {"food day", [this] { return SortFood(); }, [this] { Report(); },
         [this] { return hud->lastText.empty(); }},
        {"garbage day, a goal of more bags", [this] { return Garbage(); },
         [this] { goal->Completed.Raise(goal); }, [this] { return !stick->animation; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialBase* tutorial = c.build();
        CarryToThePlace(tutorial);
        // Without a lock to begin with, finding the hero free later would prove nothing.
        ASSERT_TRUE(stick->lockMotion);
        hero->DropPortableObject();
        // At about a tenth of a second a frame, nine frames stay short of the second and the two
        // after them pass it.
        Frames(9);
        EXPECT_TRUE(stick->lockMotion) << "a second to land";
        Frames(2);
        EXPECT_FALSE(stick->lockMotion);
        EXPECT_FALSE(c.stepEnded());

        // Picked up again after the miss: the step must still be waiting for its report, although
        // the hero was let go meanwhile.
        hero->TakePortableObject(box);
        c.report();
        EXPECT_TRUE(c.stepEnded());
        // The cases share one hero and one stick, so the tutorial and its object are removed, a
        // frame carries that out, and the lock is cleared by hand, as a day can end with the hero
        // still locked.
        Destroy(tutorial->gameObject());
        Destroy(box->gameObject());
        Frames(1);
        stick->SetLockMotion(false);
    }
}

TEST_F(LevelTutorialsTest, AGarbageDayWonByTheDropKeepsTheHeroStill) {
    GarbageTutorial* tutorial = Garbage();
    CarryToThePlace(tutorial);
    hero->DropPortableObject();
    // The win comes three frames after the drop, inside the second allowed for landing. The 20
    // frames that follow run past the end of that second, so a release still pending from the drop
    // would unlock the hero and fail the test.
    Frames(3);
    goal->Completed.Raise(goal);
    Frames(20);
    EXPECT_TRUE(stick->lockMotion);
}

}  // namespace
