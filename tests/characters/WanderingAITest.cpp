/*
 * Drives AIModule through its cycle of pauses and walks in a fake home and checks when it walks,
 * where it ends up and what interrupts it. SetUp builds the home's services, MakeWanderer adds a
 * character, and a test starts it through StartBehaviour(false), which leads straight into a walk,
 * or through StartAll, which puts a wait in front. Time passes only through engine.Tick, mostly by
 * way of Until, and WalkEnds builds on Until to collect the places where walks finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/AILocationTargetCollection.h"
#include "characters/AIModule.h"
#include "characters/HomeNavigationScene.h"
#include "characters/IEmojiReacting.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collision.h"
#include "support/FakeHomeServices.h"

using engine::Vector3;

namespace {

class FakeEmoji : public engine::Behaviour, public IEmojiReacting {
public:
    std::vector<std::vector<int>> shown;
    void CreateReaction(const std::vector<int>* reactionTypes) override {
        shown.push_back(reactionTypes ? *reactionTypes : std::vector<int>{});
    }
};

// The home with its registry, its handler and spots for the girl at (-6, 0, 6) and (6, 0, 6) and for
// the cat at (-6, 0, -6); wandering characters start at (-6, 0, -2).
class WanderingAITest : public test::HomeNavigationScene {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        HomeNavigationScene::SetUp();
        home = Object("HomeLevelObjects", {})->AddComponent<FakeHomeLevelObjects>();
        home->navigationController = controller;
        handler = Object("HomeHandler", {})->AddComponent<FakeHomeHandler>();
        spots = Object("Spots", {})->AddComponent<AILocationTargetCollection>();
        AddSpot(AILocationTargetType::Girl, {-6, 0, 6});
        AddSpot(AILocationTargetType::Girl, {6, 0, 6});
        AddSpot(AILocationTargetType::Cat, {-6, 0, -6});
    }

    void AddSpot(AILocationTargetType type, Vector3 position) {
        spots->_locationTargets.push_back({type, Object("Spot", position)->transform()});
    }

    // A wanderer as a prefab has it, woken once its settings are in.
    static AIModule* MakeWanderer(float minWait = 5, float maxWait = 10,
                                  AILocationTargetType type = AILocationTargetType::Girl) {
        engine::GameObject* object = Object("Wanderer", {-6, 0, -2});
        object->SetActive(false);
        object->AddComponent<FakeNavigationAgent>();
        object->AddComponent<FakeEmoji>();
        auto* module = object->AddComponent<AIModule>();
        module->_minWaitTime = minWait;
        module->_maxWaitTime = maxWait;
        module->_targetType = type;
        object->SetActive(true);
        return module;
    }
    // Asks the navigation agent rather than the module, so the answer reflects actual movement; an
    // object without an agent counts as standing.
    static bool Walking(AIModule* module) {
        auto* walker = module->GetComponent<Home::Navigation::NavMeshCharacterAgent>();
        return walker && walker->IsMoving();
    }
    // Seconds of frames until the condition holds; -1 when it does not within `limit` seconds.
    template <class Condition>
    float Until(Condition condition, float limit = 60) {
        // The condition is tested before the first tick, so one that already holds gives 0 and no
        // time passes. Elapsed time is the frame count times kFrame, for example 50 frames for 5
        // seconds, and not a running sum that would gather rounding errors.
        for (int frames = 0; frames * kFrame <= limit; ++frames) {
            if (condition()) return frames * kFrame;
            engine.Tick(kFrame);
        }
        return -1;
    }
    // Where each of the next `count` walks ends.
    std::vector<Vector3> WalkEnds(AIModule* module, int count) {
        std::vector<Vector3> ends;
        for (int i = 0; i < count; ++i) {
            // Waits for a start and then for a stop, so a walk already under way counts as the
            // first. These are EXPECTs, so a timeout still records a position and the result has
            // count entries for callers to index.
            EXPECT_GE(Until([&] { return Walking(module); }), 0);
            EXPECT_GE(Until([&] { return !Walking(module); }), 0);
            ends.push_back(module->transform()->position());
        }
        return ends;
    }

    FakeHomeLevelObjects* home = nullptr;
    FakeHomeHandler* handler = nullptr;
    AILocationTargetCollection* spots = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(WanderingAITest, AStartWaitsForTheGateAndAStartDuringAWalkStopsItAndWaitsAgain) {
    AIModule* module = MakeWanderer();
    auto* character = module->GetComponent<FakeNavigationAgent>();
    engine.Tick(kFrame);
    EXPECT_FALSE(Walking(module));  // inactive until started

    AIModule::StartAll();
    float gate = Until([&] { return Walking(module); });
    // The wait must match the minimum of 5 and not stretch towards the maximum of 10. Half a frame
    // below and two and a half frames above are allowed, which gives 4.95 to 5.25 seconds.
    EXPECT_GT(gate, 5 - kFrame / 2);
    EXPECT_LT(gate, 5 + 2.5f * kFrame);

    engine.Tick(1);
    ASSERT_TRUE(Walking(module));
    AIModule::StartAll();
    // No tick since StartAll: the walk has to end within the call itself.
    EXPECT_FALSE(Walking(module));
    EXPECT_EQ(character->calls.back(), "stop");
    gate = Until([&] { return Walking(module); });
    EXPECT_GT(gate, 5 - kFrame / 2);
    EXPECT_LT(gate, 5 + 2.5f * kFrame);
}

TEST_F(WanderingAITest, WithOneSpotOfItsKindEveryOtherWalkHeadsForTheOrigin) {
    AIModule* module = MakeWanderer(1, 1, AILocationTargetType::Cat);
    module->StartBehaviour(false);
    std::vector<Vector3> ends = WalkEnds(module, 3);
    ExpectNear(ends[0], {-6, 0, -6});
    ExpectNear(ends[1], {0, 0, 0});
    ExpectNear(ends[2], {-6, 0, -6});
}

TEST_F(WanderingAITest, SpotsInLockedRoomsAndWithoutAHomeHandlerAreNotWalkedTo) {
    struct Case {
        const char* name;
        bool handler;
        bool lockRight;
        Vector3 firstWalkEnd;
    } cases[] = {
        {"the right room locked", true, true, {-6, 0, 6}},
        {"no home handler", false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is destroyed only in the last case, because it is not made again and a case
        // that locks rooms dereferences it.
        if (!c.handler) engine::Destroy(handler->gameObject());
        if (c.lockRight) handler->rooms.isLocked = [](Vector3 point) { return point.x > 0; };
        engine.Tick(kFrame);
        AIModule* module = MakeWanderer(1, 1);
        module->StartBehaviour(false);
        std::vector<Vector3> ends = WalkEnds(module, 1);
        ExpectNear(ends[0], c.firstWalkEnd);
        engine::Destroy(module->gameObject());
        engine.Tick(kFrame);
    }
}

// Each pause lasts the module's own draw, and a few frames more to pass from task to task.
TEST_F(WanderingAITest, EachModuleKeepsAPauseOfItsOwn) {
    constexpr float kFineFrame = 0.01f;
    constexpr std::uint64_t kSeed = 29;
    // A second generator with the same seed foretells the pauses: its first number belongs to
    // modules[0] and its second to modules[1]. This holds only while nothing else draws from
    // engine::Random between InitState and the modules' own draws.
    engine::Rng draws(kSeed);
    float drawn[2] = {draws.Range(5.0f, 10.0f), draws.Range(5.0f, 10.0f)};
    ASSERT_GT(std::fabs(drawn[0] - drawn[1]), 1);
    engine::Random::InitState(kSeed);
    AIModule* modules[2] = {MakeWanderer(), MakeWanderer()};
    AIModule::StartAll();
    std::vector<float> pauses[2];
    bool walked[2] = {false, false};
    float stood[2] = {0, 0};
    for (int frame = 0; frame < 10000 && (pauses[0].size() < 2 || pauses[1].size() < 2); ++frame) {
        engine.Tick(kFineFrame);
        for (int i = 0; i < 2; ++i) {
            bool walking = Walking(modules[i]);
            // A pause runs from the frame a walk ends to the frame the next one starts. While
            // stood is 0 no walk has ended yet, so the opening wait of StartAll is not counted as
            // a pause.
            if (walked[i] && !walking) stood[i] = engine::Time::time();
            if (!walked[i] && walking && stood[i] > 0) pauses[i].push_back(engine::Time::time() - stood[i]);
            walked[i] = walking;
        }
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(pauses[i].size(), 2u) << i;
        for (float pause : pauses[i]) {
            // Both pauses of a module are held to the same draw, so the length is drawn once and
            // kept, not drawn anew for each pause.
            EXPECT_GE(pause, drawn[i]);
            EXPECT_LE(pause, drawn[i] + 4 * kFineFrame);
        }
    }
}

// The character may be made before the home has its controller: later walks find it.
TEST_F(WanderingAITest, WithoutANavigationControllerAWalkReportsOnceAndTheCyclePausesOn) {
    struct Case {
        const char* name;
        bool registry;
    } cases[] = {{"a registry without a controller", true}, {"no registry outside home", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the end of the first one hands the controller to this
        // same registry.
        home->navigationController = nullptr;
        if (!c.registry) engine::Destroy(home->gameObject());
        engine.Tick(kFrame);
        engine::LogCapture log;
        AIModule* module = MakeWanderer(1, 1);
        module->StartBehaviour(false);
        engine.Tick(kFrame);  // through the open gate into the walk
        engine.Tick(kFrame);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(module->IsWaiting());
        EXPECT_FALSE(Walking(module));
        // The next attempt, and with it the second error, comes only after the full pause of 1
        // second, so a failing walk does not report in every frame.
        EXPECT_GT(Until([&] { return log.Count(engine::LogLevel::Error) == 2; }, 2), 1);

        FakeHomeLevelObjects* later =
            c.registry ? home : Object("HomeLevelObjects", {})->AddComponent<FakeHomeLevelObjects>();
        // Supplied while the module pauses; the walk after that pause must find it without a
        // restart, and the error count stays at 2.
        later->navigationController = controller;
        EXPECT_GT(Until([&] { return Walking(module); }, 2), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
        engine::Destroy(module->gameObject());
        engine.Tick(kFrame);
    }
}

TEST_F(WanderingAITest, ABumpByTheHeroShowsAnEmojiAndCutsOnlyAPauseShort) {
    engine::BoxCollider* hero = Box("Hero", {-6, 0.5f, -3});
    hero->gameObject()->SetTag("Player");
    engine::Rigidbody* heroBody = Body(hero, 60, false);
    engine::BoxCollider* crate = Box("Crate", {-6, 0.5f, -1});
    engine::Rigidbody* crateBody = Body(crate, 1, false);

    // A fixed pause of 8 seconds makes the last check telling: about 1.1 seconds into it, only the
    // bump can have started the walk.
    AIModule* module = MakeWanderer(8, 8);
    auto* emoji = module->GetComponent<FakeEmoji>();
    module->StartBehaviour(false);
    engine.Tick(kFrame);
    ASSERT_TRUE(Walking(module));

    // Collisions are passed in by hand, so the outcome does not depend on where the bodies stand.
    // The crate has a body too but lacks the Player tag.
    module->OnCollisionEnter(engine::Collision(crate, crateBody));
    EXPECT_TRUE(emoji->shown.empty());  // not the hero
    module->OnCollisionEnter(engine::Collision(hero, heroBody));
    ASSERT_EQ(emoji->shown.size(), 1u);
    EXPECT_EQ(emoji->shown[0], (std::vector<int>{8, 9, 10, 11}));
    EXPECT_TRUE(Walking(module));

    ASSERT_GE(Until([&] { return module->IsWaiting(); }), 0);
    engine.Tick(1);
    module->OnCollisionEnter(engine::Collision(hero, heroBody));
    EXPECT_EQ(emoji->shown.size(), 2u);
    engine.Tick(kFrame);
    EXPECT_TRUE(Walking(module));
}

}  // namespace
