/*
 * Drives the home cat through simulated time and checks which animation state plays, in what
 * order, and how walking interrupts idling. The tests watch two things side by side: the
 * controller's active state object, and the list of animator entries, kept as name hashes. Idle
 * states are followed by ticking until the active state changes. Walks are started either frame by
 * frame through the controller or as a scenario coroutine, and both have to end in an idle state
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "HomeCharacterScene.h"
#include "characters/CatActions.h"
#include "characters/CatAnimationState.h"
#include "platform/Time.h"
#include "platform/routines/Coroutines.h"

using namespace engine;

namespace {

// What kind of state plays: "Lying", "Sitting", "Sleep", "Move" or "" for none.
std::string KindOf(const CatAnimationState* state) {
    // Null is handled first because typeid on a dereferenced null pointer throws std::bad_typeid.
    if (!state) return "";
    if (typeid(*state) == typeid(LyingAnimationState)) return "Lying";
    if (typeid(*state) == typeid(SittingAnimationState)) return "Sitting";
    if (typeid(*state) == typeid(SleepAnimationState)) return "Sleep";
    // The comparisons above match exact types, so every other state, a class derived from one of
    // the three included, is reported as "Move".
    return "Move";
}

class CatControllerTest : public test::HomeCharacterScene {
protected:
    // Ticks until the playing state is replaced, at most `limit` seconds; false when it never was.
    // The animator entries of the replacing tick, which belong to the new state, start at `newEntries`.
    bool UntilNextState(CatController* cat, float limit = 60) {
        const CatAnimationState* playing = cat->ActiveAnimationState();
        for (float t = 0; t < limit; t += kFrame) {
            // Taken anew before each tick, so after a replacement it still holds the count from
            // before that tick, and whatever the tick appended lies at or after it.
            newEntries = states.size();
            engine.Tick(kFrame);
            // States are compared by address and not by kind, so the caller can judge for itself
            // whether the follower is of the same kind.
            if (cat->ActiveAnimationState() != playing) return true;
        }
        return false;
    }

    std::size_t newEntries = 0;
};

TEST_F(CatControllerTest, IdleStatesFollowEachOtherNeverTwiceOfAKind) {
    CatController* cat = MakeCat();
    std::vector<std::string> kinds{KindOf(cat->ActiveAnimationState())};
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(UntilNextState(cat)) << "an idle state ends by itself";
        kinds.push_back(KindOf(cat->ActiveAnimationState()));
    }
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        EXPECT_NE(kinds[i], "Move");
        EXPECT_NE(kinds[i], kinds[i - 1]) << "state " << i;
    }
    // The neighbour check alone would pass for a chain that just alternates between two kinds, so
    // each kind must also turn up among the 31 recorded.
    for (const char* kind : {"Lying", "Sitting", "Sleep"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
}

TEST_F(CatControllerTest, AnIdleStatePlaysItsStartTwoLoopsAndItsEndWithEqualLoopsPlayedOnce) {
    CatController* cat = MakeCat();
    // Until a sleep and a sitting state have each played whole from their start.
    bool sleepSeen = false, sittingSeen = false;
    // A round uses up two changes, one to reach a fresh state and one to see it out, so it
    // inspects every second state of the chain. The kinds come at random, hence up to 40 rounds,
    // ending early once both have been seen.
    for (int i = 0; i < 40 && !(sleepSeen && sittingSeen); ++i) {
        ASSERT_TRUE(UntilNextState(cat));
        std::string kind = KindOf(cat->ActiveAnimationState());
        // Drops the entries of earlier states but keeps those of the replacing tick, so the list
        // begins with the new state's own start clip.
        states.erase(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(newEntries));
        const CatAnimationState* playing = cat->ActiveAnimationState();
        EXPECT_EQ(playing->ActiveState(), CatAnimationState::State::In);
        float start = Time::time();
        ASSERT_TRUE(UntilNextState(cat));
        // Cuts off what the replacing tick added for the following state, leaving exactly the
        // entries of the state under test.
        states.resize(newEntries);
        float played = Time::time() - start;
        auto names = [](std::vector<std::string> list) {
            std::vector<int> hashes;
            for (const std::string& name : list) hashes.push_back(Animator::StringToHash(name));
            return hashes;
        };
        if (kind == "Sleep") {
            sleepSeen = true;
            // One loop entry is expected because both picks are the same clip here, and equal
            // picks play once.
            EXPECT_EQ(states, names({"Sleep_Start", "Sleep_Idle", "Sleep_End"}));
            // That makes 0.9 * 7 = 6.3 seconds at least, less one frame because the change is
            // noticed at tick boundaries.
            EXPECT_GE(played, 0.9f * (2 + 3 + 2) - kFrame) << "each of the three played to 90 %";
        } else if (kind == "Sitting") {
            sittingSeen = true;
            ASSERT_GE(states.size(), 3u);
            EXPECT_EQ(states.front(), Animator::StringToHash("Sit_Start"));
            EXPECT_EQ(states.back(), Animator::StringToHash("Sit_End"));
            // Two loops, or one when both picks were the same clip.
            EXPECT_TRUE(states.size() == 3 || states.size() == 4) << states.size();
            // Four entries mean start, first loop, second loop, end. The two loops must differ, as
            // equal picks would have given three entries.
            if (states.size() == 4) {
                EXPECT_NE(states[1], states[2]);
            }
        }
    }
    EXPECT_TRUE(sleepSeen);
    EXPECT_TRUE(sittingSeen);
}

TEST_F(CatControllerTest, AStateGoesFromItsStartToItsLoopsToItsEnd) {
    CatController* cat = MakeCat();
    // The state the cat woke with is skipped, so that the next one is watched from its very first
    // phase.
    ASSERT_TRUE(UntilNextState(cat));
    const CatAnimationState* playing = cat->ActiveAnimationState();
    std::vector<CatAnimationState::State> phases{playing->ActiveState()};
    while (cat->ActiveAnimationState() == playing) {
        engine.Tick(kFrame);
        // The address is checked before the phase is read, because the tick may have replaced the
        // state and the old pointer must then not be followed. Repeats are dropped, so In, In,
        // Idle, Idle, Out is recorded as In, Idle, Out.
        if (cat->ActiveAnimationState() == playing && playing->ActiveState() != phases.back())
            phases.push_back(playing->ActiveState());
    }
    EXPECT_EQ(phases, (std::vector<CatAnimationState::State>{CatAnimationState::State::In,
                                                             CatAnimationState::State::Idle,
                                                             CatAnimationState::State::Out}));
}

TEST_F(CatControllerTest, TheNavigationWalkPlaysWalkFromItsFirstStepToItsLastThenAnyIdleKind) {
    CatController* cat = MakeCat();
    Seconds(1);
    const CatAnimationState* idle = cat->ActiveAnimationState();
    cat->StopMoveAnimation();
    EXPECT_EQ(cat->ActiveAnimationState(), idle) << "a stop without a walk changes nothing";

    cat->PlayMoveAnimation({1, 0, 0});
    const CatAnimationState* walk = cat->ActiveAnimationState();
    EXPECT_EQ(KindOf(walk), "Move");
    EXPECT_TRUE(cat->Moving());
    for (int frame = 0; frame < 90; ++frame) {
        // The walk is requested again on every frame, as a moving agent would do; a repeated
        // request has to keep the running state instead of starting a new one.
        cat->PlayMoveAnimation({1, 0, 0});
        engine.Tick(kFrame);
    }
    EXPECT_EQ(cat->ActiveAnimationState(), walk) << "one walk state for the whole walk";
    EXPECT_TRUE(handler->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Walk"))
        << "the animator stays in the walk after its first play";
    cat->StopMoveAnimation();
    EXPECT_FALSE(cat->Moving());
    // Checked without a tick in between: the stop itself must already have put an idle state in
    // place.
    EXPECT_NE(KindOf(cat->ActiveAnimationState()), "Move");
}

// A scenario's straight walk replaces the idle state without leaving it: the next idle state may be of
// the abandoned kind, which the chain of idle states never allows.
TEST_F(CatControllerTest, AScenarioWalkAbandonsTheIdleStateAndArrivesAtItsSpeed) {
    bool sameKindFollowed = false;
    // Which kind follows a walk is random, so one run proves nothing. Twelve seeds are tried, and
    // a single repeat of the abandoned kind is enough.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Seed(seed);
        CatController* cat = MakeCat({0, 0, 0});
        Seconds(0.5f);
        std::string abandoned = KindOf(cat->ActiveAnimationState());
        int arrivals = 0;
        StartCoroutine(cat, CatActions::Move(cat, {3, 0, 0}, 2, [&] { ++arrivals; }));
        // No tick has passed yet, so the coroutine must switch to the walk in its first step,
        // while it is being started.
        EXPECT_EQ(KindOf(cat->ActiveAnimationState()), "Move");
        Seconds(1);
        EXPECT_NEAR(cat->transform()->position().x, 2, 0.1f) << "straight at speed 2";
        EXPECT_EQ(KindOf(cat->ActiveAnimationState()), "Move") << "the abandoned state never calls back";
        Seconds(0.5f);
        EXPECT_EQ(arrivals, 1);
        // Arrival counts within a tolerance of the target, so the cat may stop short of 3 but has
        // to be past 2.55.
        EXPECT_GT(cat->transform()->position().x, 3 - 0.45f);
        std::string next = KindOf(cat->ActiveAnimationState());
        EXPECT_NE(next, "Move");
        sameKindFollowed = sameKindFollowed || next == abandoned;
        Destroy(cat->gameObject());
        engine.Tick(kFrame);
    }
    EXPECT_TRUE(sameKindFollowed);
}

TEST_F(CatControllerTest, AScenarioWalkOfSpeedZeroUsesTheCatsOwnAndEndsQuietlyWhenTheCatIsGone) {
    CatController* cat = MakeCat();
    // The coroutine runs on a separate object, so destroying the cat does not take its owner away;
    // the walk has to notice the loss and finish by itself. The emoji component serves merely as a
    // host.
    auto* runner = GameObject::Create("Scenario")->AddComponent<test::RecordingEmoji>();
    int arrivals = 0;
    RoutineHandle walk = StartCoroutine(runner, CatActions::Move(cat, {0, 0, 8}, 0, [&] { ++arrivals; }));
    Seconds(1);
    // The target is 8 away, so after one second at speed 4 the cat is halfway and is destroyed
    // well before it could arrive.
    EXPECT_NEAR(cat->transform()->position().z, 4, 0.15f) << "the cat's default speed is 4";
    EXPECT_GT(cat->transform()->forward().z, 0.9f) << "it turned towards where it goes";
    Destroy(cat->gameObject());
    Seconds(0.2f);
    EXPECT_TRUE(walk.IsDone());
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
