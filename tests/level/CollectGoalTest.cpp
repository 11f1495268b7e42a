// The two collect goals: per-colour targets with their bubbles, and the total of objects that belong to
// the zones, as the HUD and the level session see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "SessionScene.h"
#include "level/GameplayCameraServices.h"
#include "level/ObjectColorBubbleServices.h"
#include "level/ObjectTrigger.h"
#include "level/ObjectTriggerZone.h"
#include "level/TypedObjectTrigger.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"

namespace {

using testing_session::SessionTest;
using Items = HUDManagerServices::ProgressData::ItemCounts;
constexpr int kUnset = std::numeric_limits<int>::max();

// A bubble that only remembers what it shows; given back, it goes out of sight as a pooled one does.
class FakeBubble : public engine::Behaviour, public ObjectColorBubbleServices {
public:
    ObjectColor color = ObjectColor::None;
    engine::Ref<engine::Transform> owner;

    void Destroy() override { gameObject()->SetActive(false); }

    static void Install() { SetCreator(&Make); }
    static void Uninstall() { SetCreator(nullptr); }
    inline static int made = 0;

private:
    static ObjectColorBubbleServices* Make(ObjectColor color, engine::Transform* owner) {
        ++made;
        auto* bubble = engine::GameObject::Create("ObjectColorBubble")->AddComponent<FakeBubble>();
        bubble->color = color;
        bubble->owner = owner;
        return bubble;
    }
};

// Something coloured that a zone can be told has entered or left.
class Crate : public engine::Behaviour, public IColoredObject {
public:
    ::ObjectColor color = ::ObjectColor::None;
    ::ObjectColor ObjectColor() const override { return color; }
};

class FakeCamera : public engine::Behaviour, public GameplayCameraServices {
public:
    engine::Camera* Camera() const override { return nullptr; }
    engine::Transform* Target() const override { return target.get(); }
    void SetTarget(engine::Transform* value) override { target = value; }
    void OnCompleteScene() override {}
    engine::Ref<engine::Transform> target;
};

class CollectGoalTest : public SessionTest {
protected:
    CollectGoalTest() {
        FakeBubble::Install();
        FakeBubble::made = 0;
    }
    ~CollectGoalTest() override { FakeBubble::Uninstall(); }

    // Built inside a level: zones have no volume and crates lie apart, so only the test moves things.
    ObjectTriggerZone* Zone(ObjectColor color, const std::string& tag = "Untagged") {
        auto* object = engine::GameObject::Create("Zone" + std::to_string(zones.size()));
        object->SetTag(tag);
        auto* zone = object->AddComponent<ObjectTriggerZone>();
        zone->_color = color;
        zones.emplace_back(zone);
        return zone;
    }
    engine::Collider* NewCrate(ObjectColor color, const std::string& tag = "Untagged") {
        auto* object = engine::GameObject::Create("Crate");
        object->SetTag(tag);
        object->transform()->SetPosition({100.0f + 5.0f * static_cast<float>(crates.size()), 0, 0});
        object->AddComponent<Crate>()->color = color;
        auto* collider = object->AddComponent<engine::BoxCollider>();
        crates.emplace_back(collider);
        return collider;
    }
    engine::Transform* Anchor(const std::string& name) {
        return engine::GameObject::Create(name)->transform();
    }

    void Enter(int zone, int crate) { zones[zone]->OnTriggerEnter(crates[crate].get()); }
    void Exit(int zone, int crate) { zones[zone]->OnTriggerExit(crates[crate].get()); }

    // The colours of the bubbles on screen, in order of making.
    static std::vector<ObjectColor> Bubbles() {
        std::vector<ObjectColor> shown;
        for (FakeBubble* bubble : engine::FindObjectsOfType<FakeBubble>()) shown.push_back(bubble->color);
        return shown;
    }
    const HUDManagerServices::ProgressData& LastProgress() const { return hud->progress.back(); }

    std::vector<engine::Ref<ObjectTriggerZone>> zones;
    std::vector<engine::Ref<engine::Collider>> crates;
};

TEST_F(CollectGoalTest, GreenThreeAndPurpleTwoCountDownPerColourUntilBothAreDone) {
    engine::Ref<TypedObjectTrigger> goal;
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green);
        Zone(ObjectColor::Purple);
        for (int i = 0; i < 4; ++i) NewCrate(ObjectColor::Green);   // crates 0..3
        for (int i = 0; i < 2; ++i) NewCrate(ObjectColor::Purple);  // crates 4, 5
        goal = engine::GameObject::Create("Collect")->AddComponent<TypedObjectTrigger>();
        goal->_completeSceneDelay = 3;
        goal->_typePairs = {{ObjectColor::Green, 3, Anchor("GreenAnchor")},
                            {ObjectColor::Purple, 2, Anchor("PurpleAnchor")}};
    });
    StartGame();
    PlayFromHome();
    ASSERT_TRUE(goal);
    int completed = 0;
    goal->Completed.Add([&](TypedObjectTrigger* which) {
        EXPECT_EQ(which, goal.get());
        ++completed;
    });
    EXPECT_EQ(goal->LevelDescription(), "COLLECT ALL OBJECTS");
    EXPECT_EQ(LastProgress().Type(), HUDManagerServices::ProgressType::Items);
    EXPECT_EQ(LastProgress().TotalNumber(), 1);
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 3}, {ObjectColor::Purple, 2}}));
    EXPECT_EQ(Bubbles(), (std::vector<ObjectColor>{ObjectColor::Green, ObjectColor::Purple}));

    // Each step: what arrives or leaves, then the collected count and what is still wanted.
    struct Step {
        bool enters;
        int zone, crate;
        int collected;
        Items remaining;
        std::vector<ObjectColor> bubbles;
    };
    const Step steps[] = {
        {true,
         0,
         0,
         1,
         {{ObjectColor::Green, 2}, {ObjectColor::Purple, 2}},
         {ObjectColor::Green, ObjectColor::Purple}},
        {true,
         0,
         1,
         2,
         {{ObjectColor::Green, 1}, {ObjectColor::Purple, 2}},
         {ObjectColor::Green, ObjectColor::Purple}},
        // The third green meets its target and takes the green bubble away.
        {true, 0, 2, 3, {{ObjectColor::Green, 0}, {ObjectColor::Purple, 2}}, {ObjectColor::Purple}},
        // Taken back out: wanted again, but the bubble does not come back.
        {false, 0, 2, 2, {{ObjectColor::Green, 1}, {ObjectColor::Purple, 2}}, {ObjectColor::Purple}},
        {true, 0, 2, 3, {{ObjectColor::Green, 0}, {ObjectColor::Purple, 2}}, {ObjectColor::Purple}},
        // A fourth green is more than wanted: nothing below 0, but it is counted.
        {true, 0, 3, 4, {{ObjectColor::Green, 0}, {ObjectColor::Purple, 2}}, {ObjectColor::Purple}},
        {true, 1, 4, 5, {{ObjectColor::Green, 0}, {ObjectColor::Purple, 1}}, {ObjectColor::Purple}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.enters ? "enter " : "exit ") + std::to_string(step.crate));
        step.enters ? Enter(step.zone, step.crate) : Exit(step.zone, step.crate);
        EXPECT_EQ(LastProgress().CurrentNumber(), step.collected);
        EXPECT_EQ(LastProgress().Items(), step.remaining);
        EXPECT_EQ(Bubbles(), step.bubbles);
    }
    EXPECT_EQ(completed, 0);

    Enter(1, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(LastProgress().CurrentNumber(), 6);
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 0}, {ObjectColor::Purple, 0}}));
    EXPECT_TRUE(Bubbles().empty());

    // Won: later reports change nothing, and the session completes after the goal's delay.
    std::size_t pushes = hud->progress.size();
    Exit(0, 0);
    Exit(1, 5);
    EXPECT_EQ(hud->progress.size(), pushes);
    EXPECT_EQ(completed, 1);
    Seconds(2.9f);
    EXPECT_TRUE(result->shown.empty());
    Seconds(0.2f);
    EXPECT_EQ(result->shown.size(), 1u);
}

TEST_F(CollectGoalTest, AZoneSwitchedOffTakesItsBubbleAndSwitchedOnShowsANewOne) {
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green);
        Zone(ObjectColor::Green);
        Zone(ObjectColor::Purple)->SetActive(false);
        auto* goal = engine::GameObject::Create("Collect")->AddComponent<TypedObjectTrigger>();
        goal->_typePairs = {{ObjectColor::Green, 3, Anchor("GreenAnchor")},
                            {ObjectColor::Purple, 2, Anchor("PurpleAnchor")}};
    });
    StartGame();
    PlayFromHome();
    EXPECT_EQ(Bubbles(), std::vector<ObjectColor>{ObjectColor::Green})
        << "two green zones share one bubble; the inactive purple zone shows none";
    zones[0]->SetActive(false);
    EXPECT_TRUE(Bubbles().empty());
    zones[0]->SetActive(true);
    zones[2]->SetActive(true);
    EXPECT_EQ(Bubbles(), (std::vector<ObjectColor>{ObjectColor::Green, ObjectColor::Purple}));
    EXPECT_EQ(FakeBubble::made, 3);

    // The bubbles go back with the level.
    session->GoHomeScreen("test", false, {});
    Frames(3);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(CollectGoalTest, ALevelWithoutBubblesStillCounts) {
    FakeBubble::Uninstall();
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green);
        NewCrate(ObjectColor::Green);
        auto* goal = engine::GameObject::Create("Collect")->AddComponent<TypedObjectTrigger>();
        goal->_typePairs = {{ObjectColor::Green, 1, Anchor("GreenAnchor")}};
    });
    StartGame();
    PlayFromHome();
    Enter(0, 0);
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 0}}));
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

// A zone whose colour has no pair would keep a colour in the count that nothing clears, and the level
// could never be won; it is left out with an error.
TEST_F(CollectGoalTest, AZoneWithoutAPairIsIgnoredAndTheLevelCanBeWon) {
    engine::LogCapture log;
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green);
        Zone(ObjectColor::Yellow);
        NewCrate(ObjectColor::Green);
        NewCrate(ObjectColor::Yellow);
        auto* goal = engine::GameObject::Create("Collect")->AddComponent<TypedObjectTrigger>();
        goal->_typePairs = {{ObjectColor::Green, 1, nullptr}};
    });
    StartGame();
    PlayFromHome();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Zone1 wants Yellow"), 1);
    std::size_t pushes = hud->progress.size();
    Enter(1, 1);
    EXPECT_EQ(hud->progress.size(), pushes) << "the yellow zone is not counted";
    Enter(0, 0);
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 0}}));
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

// With two pairs of one colour only the first counts: the second one must not read the first one's
// remaining count as collected objects and finish the level before anything arrived.
TEST_F(CollectGoalTest, OnlyTheFirstPairOfAColourCounts) {
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green);
        for (int i = 0; i < 3; ++i) NewCrate(ObjectColor::Green);
        auto* goal = engine::GameObject::Create("Collect")->AddComponent<TypedObjectTrigger>();
        goal->_typePairs = {{ObjectColor::Green, 3, nullptr}, {ObjectColor::Green, 2, nullptr}};
    });
    StartGame();
    PlayFromHome();
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 3}}));
    Exit(0, 0);  // nothing inside: the zone reports 0
    EXPECT_EQ(LastProgress().CurrentNumber(), 0);
    Enter(0, 0);
    Enter(0, 1);
    EXPECT_EQ(LastProgress().Items(), (Items{{ObjectColor::Green, 1}}));
    Seconds(2.0f);
    EXPECT_TRUE(result->shown.empty());
    Enter(0, 2);
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

TEST(TypedObjectTriggerTargets, TheSumOfTargetsSaturatesInsteadOfOverflowing) {
    engine::Engine game;
    auto* object = engine::GameObject::Create("Collect");
    object->SetActive(false);
    auto* goal = object->AddComponent<TypedObjectTrigger>();
    using Pairs = std::vector<TypedObjectTrigger::TypePair>;
    struct Case {
        const char* name;
        Pairs pairs;
        int total;
        int green;
    };
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"green 3 purple 2", {{ObjectColor::Green, 3, nullptr}, {ObjectColor::Purple, 2, nullptr}}, 5, 3},
        {"one unset", {{ObjectColor::Purple, kUnset, nullptr}}, kUnset, 0},
        {"two unset",
         {{ObjectColor::Green, kUnset, nullptr}, {ObjectColor::Purple, kUnset, nullptr}},
         kUnset,
         kUnset},
        {"a repeated colour", {{ObjectColor::Green, 3, nullptr}, {ObjectColor::Green, 4, nullptr}}, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goal->_typePairs = c.pairs;
        EXPECT_EQ(goal->GetDestinationCount(), c.total);
        EXPECT_EQ(goal->GetDestinationCount(ObjectColor::Green), c.green);
    }
    EXPECT_EQ(TypedObjectTrigger::TypePair().DestinationCount(), kUnset);
}

struct TotalCase {
    const char* name;
    int destinationCount;
    int matching;
    int needed;
};

class TotalGoalTest : public CollectGoalTest, public testing::WithParamInterface<TotalCase> {};

// The needed count is the matching objects, capped by the goal's maximum; the last needed arrival wins
// the level and turns the camera to the goal's target.
TEST_P(TotalGoalTest, NeedsTheObjectsOfItsZonesUpToItsMaximum) {
    const TotalCase& c = GetParam();
    engine::Ref<ObjectTrigger> goal;
    engine::Ref<FakeCamera> camera;
    RegisterLevel("Level_A", [&] {
        camera = engine::GameObject::Create("Camera")->AddComponent<FakeCamera>();
        Zone(ObjectColor::Green);
        for (int i = 0; i < c.matching; ++i) NewCrate(ObjectColor::Green);
        NewCrate(ObjectColor::Purple);              // no zone of its colour
        NewCrate(ObjectColor::Green, "Elsewhere");  // no zone of its tag
        goal = engine::GameObject::Create("Collect")->AddComponent<ObjectTrigger>();
        goal->_destinationCount = c.destinationCount;
        goal->_customCameraTarget = Anchor("Podium");
    });
    StartGame();
    PlayFromHome();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->LevelDescription(), "COLLECT ALL OBJECTS");
    EXPECT_EQ(goal->GetDestinationCount(), c.needed);
    EXPECT_EQ(goal->TargetObjects().size(), static_cast<std::size_t>(c.matching));
    EXPECT_EQ(LastProgress().Type(), HUDManagerServices::ProgressType::Number);
    EXPECT_EQ(LastProgress().CurrentNumber(), 0);
    EXPECT_EQ(LastProgress().TotalNumber(), c.needed);

    for (int i = 0; i + 1 < c.needed; ++i) Enter(0, i);
    EXPECT_FALSE(camera->target);
    const int stray = c.matching + 1;
    // Needing nothing, the level is won at the zone's first report, here of an object that is not needed.
    Enter(0, c.needed == 0 ? stray : c.needed - 1);
    EXPECT_EQ(LastProgress().CurrentNumber(), std::max(c.needed, 1));
    ASSERT_TRUE(camera->target);
    EXPECT_EQ(camera->target->gameObject()->name(), "Podium");
    std::size_t pushes = hud->progress.size();
    Enter(0, stray);
    EXPECT_EQ(hud->progress.size(), pushes) << "won, the goal ignores the zones";
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TotalGoalTest,
    testing::Values(TotalCase{"FiveOfSeven", 5, 7, 5}, TotalCase{"SevenOfSevenWithTen", 10, 7, 7},
                    TotalCase{"Unset", kUnset, 7, 7}, TotalCase{"NothingMatches", kUnset, 0, 0}),
    [](const testing::TestParamInfo<TotalCase>& info) { return std::string(info.param.name); });

// The zones count every object of their colour; one with a tag of no zone counts toward the collected
// number but not toward the needed one.
TEST_F(CollectGoalTest, AnObjectWithAnotherTagCountsButIsNotNeeded) {
    engine::Ref<ObjectTrigger> goal;
    RegisterLevel("Level_A", [&] {
        Zone(ObjectColor::Green, "Shelf");
        NewCrate(ObjectColor::Green, "Shelf");
        NewCrate(ObjectColor::Green, "Shelf");
        NewCrate(ObjectColor::Green);
        goal = engine::GameObject::Create("Collect")->AddComponent<ObjectTrigger>();
    });
    StartGame();
    PlayFromHome();
    EXPECT_EQ(goal->GetDestinationCount(), 2);
    Enter(0, 2);
    EXPECT_EQ(LastProgress().CurrentNumber(), 1);
    EXPECT_EQ(LastProgress().TotalNumber(), 2);
    Enter(0, 0);
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), 1u);
}

}  // namespace
