// The floor and restroom goals in a played level: the HUD's share of the way to the clean-floor
// threshold, the win once the water coverage is down to it (and, in the restroom, an object in its
// zone), and thresholds of 100 or more that would divide by nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "SessionScene.h"
#include "level/ObjectTriggerZone.h"
#include "level/PaintCamera.h"
#include "level/PaintPostprocess.h"
#include "level/RestroomTrigger.h"
#include "level/WaterCleanTrigger.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Shader.h"
#include "platform/ui/Camera.h"

namespace {

using testing_session::SessionTest;

class WaterGoalTest : public SessionTest {
protected:
    // A cleaning level with its paint camera and a goal of type T at threshold `minValue`; a restroom
    // goal gets its zone.
    template <class T>
    T* PlayLevel(float minValue) {
        // Only registers the builder. It runs when the level is loaded, and fills goal, paint and
        // zone, so these are empty until the game is played. minValue is copied into it.
        RegisterLevel("Level_A", [this, minValue] {
            engine::GameObject* cameraObject = engine::GameObject::Create("PaintCamera");
            // Inactive until its camera and material are set, as the paint camera needs them when
            // it wakes.
            cameraObject->SetActive(false);
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(4);
            paint = cameraObject->AddComponent<PaintCamera>();
            paint->_camera = camera;
            paint->_postprocessMaterial = std::make_shared<engine::Material>(kPaintPostprocessShader);
            cameraObject->SetActive(true);

            engine::GameObject* goalObject = engine::GameObject::Create("CleanGoal");
            goalObject->SetActive(false);
            T* made = goalObject->AddComponent<T>();
            // Held as the base type for both goals; the cast at the end of PlayLevel gives the
            // test its own type back.
            goal = made;
            made->_minValue = minValue;
            // Differs from the 1 s after which the result is expected, so a test can tell which of
            // the two delays was used.
            made->_completeSceneDelay = 3;
            // Resolved at compile time: only the restroom goal gets a zone, so `zone` stays empty
            // in floor levels and ZoneCount must not be used there.
            if constexpr (std::is_same_v<T, RestroomTrigger>) {
                zone = engine::GameObject::Create("Zone")->AddComponent<ObjectTriggerZone>();
                made->_objectTriggerZone = zone;
            }
            // Both listeners are added before the goal wakes, so nothing it raises while starting
            // is missed.
            made->ProgressChanged.Add([this](float progress) { progressChanges.push_back(progress); });
            made->Completed.Add([this] { ++completedEvents; });
            goalObject->SetActive(true);
            // Read once the goal has woken, so PushesFrom(creationPush) gives what reached the HUD
            // from then on.
            creationPush = hud->progress.size();
        });
        StartGame();
        PlayFromHome();
        EXPECT_NE(goal, nullptr);
        return dynamic_cast<T*>(goal.get());
    }
    // The goal reads the share of water, in percent, from the second component of the report.
    // Raising the event replaces real painting.
    void Coverage(float green) { paint->StateUpdated.Raise(engine::Vector4(0, green, 0, 0)); }
    void ZoneCount(int count) { zone->StateUpdated.Raise(zone.get(), count); }
    // The pushes since `from`, as (percent, current number).
    std::vector<std::pair<int, int>> PushesFrom(std::size_t from) const {
        std::vector<std::pair<int, int>> pushes;
        for (std::size_t i = from; i < hud->progress.size(); ++i) {
            const HUDManagerServices::ProgressData& push = hud->progress[i];
            // Checked for each push on the way: water goes out as a percentage, with no total.
            EXPECT_EQ(push.Type(), HUDManagerServices::ProgressType::Water);
            EXPECT_EQ(push.TotalNumber(), 0);
            pushes.emplace_back(push.Percent(), push.CurrentNumber());
        }
        return pushes;
    }
    static float PaintFade() {
        return engine::Shader::GetGlobalFloat(engine::Shader::PropertyToID("_PaintFade"));
    }

    engine::Ref<WaterCleanTrigger> goal;
    engine::Ref<PaintCamera> paint;
    engine::Ref<ObjectTriggerZone> zone;
    std::vector<float> progressChanges;
    int completedEvents = 0;
    std::size_t creationPush = 0;
};

using Pushes = std::vector<std::pair<int, int>>;

TEST_F(WaterGoalTest, TheFloorGoalShowsTheWayToItsThresholdAndWinsOnceTheFloorIsThatDry) {
    WaterCleanTrigger* floor = PlayLevel<WaterCleanTrigger>(20);
    EXPECT_EQ(PushesFrom(creationPush), (Pushes{{100, 0}})) << "all the water still to wipe";

    std::size_t from = hud->progress.size();
    // The way from 100 down to 20 is 80, and 40 of it is done: progress 0.5. The HUD gets what is
    // left, 50 percent.
    Coverage(60);
    EXPECT_FLOAT_EQ(floor->Progress(), 0.5f);
    EXPECT_EQ(progressChanges, std::vector<float>{0.5f});
    EXPECT_EQ(PushesFrom(from), (Pushes{{50, 0}}));
    EXPECT_EQ(completedEvents, 0);

    from = hud->progress.size();
    // Exactly the threshold is enough. Two pushes follow, both with 0 percent left; only the
    // second carries the number 1.
    Coverage(20);
    EXPECT_EQ(PushesFrom(from), (Pushes{{0, 0}, {0, 1}})) << "the finishing push praises once";
    EXPECT_EQ(completedEvents, 1);
    EXPECT_TRUE(floor->IsCompleted());

    // Reports after the win change nothing.
    from = hud->progress.size();
    // One report above the threshold and one below it: neither undoes the win nor repeats it.
    Coverage(50);
    Coverage(10);
    EXPECT_EQ(hud->progress.size(), from);
    // The two are 0.5 and the final 1 from before.
    EXPECT_EQ(progressChanges.size(), 2u);
    EXPECT_EQ(completedEvents, 1);
    Seconds(0.9f);
    EXPECT_TRUE(result->shown.empty()) << "1 s, whatever the goal's own delay";
    // Now 1.1 s after the win. The goal's own 3 s would still show nothing here.
    Seconds(0.2f);
    EXPECT_EQ(result->shown.size(), 1u);
    EXPECT_FLOAT_EQ(PaintFade(), 0) << "the paint faded out with the win";
}

struct RestroomStep {
    bool coverage;  // else a zone count
    // A coverage in percent or a number of objects, depending on `coverage`; a count is cast to
    // int before use.
    float value;
    bool completedAfter;
};
struct RestroomCase {
    const char* name;
    std::vector<RestroomStep> steps;
};

class RestroomGoalTest : public WaterGoalTest, public testing::WithParamInterface<RestroomCase> {};

TEST_P(RestroomGoalTest, TheRestroomWaitsForBothTheDryFloorAndAnObjectInItsZone) {
    const RestroomCase& c = GetParam();
    RestroomTrigger* restroom = PlayLevel<RestroomTrigger>(20);
    std::size_t from = hud->progress.size();
    for (const RestroomStep& step : c.steps) {
        if (step.coverage) {
            Coverage(step.value);
        } else {
            ZoneCount(static_cast<int>(step.value));
        }
        // Checked after each report, so a win that comes a step too early fails at that step.
        EXPECT_EQ(restroom->IsCompleted(), step.completedAfter) << step.value;
    }
    bool won = c.steps.back().completedAfter;
    EXPECT_EQ(completedEvents, 0) << "the restroom raises no Completed";
    Pushes pushes = PushesFrom(from);
    // The finishing push must be the last one in a won case and must not be last otherwise. The
    // test for empty comes first, since back() needs an element.
    EXPECT_EQ(!pushes.empty() && pushes.back() == std::pair(0, 1), won);
    Seconds(1.1f);
    EXPECT_EQ(result->shown.size(), won ? 1u : 0u);
}

// At threshold 20 a floor at 10 waits until the zone count turns from 0 to 1, and an object in
// place waits while the floor is at 60 but wins at 15. In the last case the count is back at 0
// when the floor dries: both conditions must hold at the same time, and an earlier object does not
// count.
INSTANTIATE_TEST_SUITE_P(
    Reports, RestroomGoalTest,
    testing::Values(RestroomCase{"CleanFloorWaitsForTheZone",
                                 {{true, 10, false}, {false, 0, false}, {false, 1, true}}},
                    RestroomCase{"ObjectInTheZoneWaitsForTheFloor",
                                 {{false, 1, false}, {true, 60, false}, {true, 15, true}}},
                    RestroomCase{"ObjectTakenOutBeforeTheFloorDries",
                                 {{false, 1, false}, {false, 0, false}, {true, 0, false}}}),
    [](const testing::TestParamInfo<RestroomCase>& info) { return std::string(info.param.name); });

TEST_F(WaterGoalTest, ProgressIsTheShareOfTheWayToTheThresholdAndAllOrNothingWithoutAWay) {
    struct Case {
        float state, minValue, progress;
    };
    // Below a threshold of 100 the values follow (100 - state) / (100 - minValue), kept within 0
    // and 1. So 60 at threshold 20 gives 40 / 80 = 0.5, and 0 at 20 would give 1.25 but ends at 1.
    const Case cases[] = {
        {100, 20, 0},
        {60, 20, 0.5f},
        {20, 20, 1},
        {0, 20, 1},
        {0, 0, 1},
        {50, 0, 0.5f},
        // A threshold of 100 or more has no way to go: clean at or below it, else not at all.
        {100, 100, 1},
        {100.5f, 100, 0},
        {120, 150, 1},
        {160, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at threshold " << c.minValue);
        EXPECT_EQ(WaterCleanTrigger::ProgressFor(c.state, c.minValue), c.progress);
    }

    // The content check refuses such thresholds (and negative ones) on both goals, naming the field.
    engine::GameObject* object = engine::GameObject::Create("Goal");
    // Stays inactive, since only the content check looks at these goals and nothing is played.
    object->SetActive(false);
    WaterCleanTrigger* floor = object->AddComponent<WaterCleanTrigger>();
    WaterCleanTrigger* restroom = object->AddComponent<RestroomTrigger>();
    for (float minValue : {-0.5f, 0.0f, 99.9f, 100.0f, 250.0f}) {
        SCOPED_TRACE(minValue);
        // The allowed range includes 0 and excludes 100: 0 and 99.9 pass, while -0.5, 100 and 250
        // are refused.
        bool refused = minValue < 0 || minValue >= 100;
        for (WaterCleanTrigger* placed : {floor, restroom}) {
            placed->_minValue = minValue;
            // Both goals are held as WaterCleanTrigger here, so the type is looked up from the
            // object itself, and the refused field is named under that type.
            const engine::ComponentType* type = engine::ComponentRegistry::FindFor(*placed);
            ASSERT_TRUE(type && type->checkPlacement);
            engine::ContentCheckReport report("scenes/Level.json", "Goal", type->name);
            type->checkPlacement(*placed, report);
            ASSERT_EQ(report.Errors().size(), refused ? 1u : 0u);
            if (refused) {
                EXPECT_EQ(report.Errors()[0].field, type->name + "._minValue");
            }
        }
    }
}

TEST_F(WaterGoalTest, AThresholdOfAHundredStillReachesTheHUDAsWholePercents) {
    WaterCleanTrigger* floor = PlayLevel<WaterCleanTrigger>(100);
    std::size_t from = hud->progress.size();
    // Full coverage already meets this threshold, so the first report wins. The way to go is 100 -
    // 100 = 0, and a division by it would leave no percentage to show.
    Coverage(100);
    EXPECT_EQ(floor->Progress(), 1);
    EXPECT_EQ(PushesFrom(from), (Pushes{{0, 0}, {0, 1}}));
    EXPECT_TRUE(floor->IsCompleted());
}

}  // namespace
