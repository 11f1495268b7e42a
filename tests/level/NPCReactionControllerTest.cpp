// Reaction moments: one sequence over the registered characters at a time, 0.15 s apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/NPCReactionController.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/FakeNpc.h"
#include "support/InterfaceTestKit.h"

namespace {

using Reaction = NPCServices::Reaction;
using ReactionType = NPCReactionController::ReactionType;

// One reaction as it arrived. The name is copied, so a record stays readable after its character
// is destroyed.
struct Seen {
    std::string who;
    Reaction reaction;
    ReactionType type;
    int frame;
};

class WatchingNpc : public FakeNpc {
public:
    void ShowReaction(Reaction reaction, ReactionType type) override {
        seen->push_back({gameObject()->name(), reaction, type, engine::Time::frameCount()});
    }
    // One log shared by all characters, which keeps the order between them. It must be set before
    // a reaction can arrive, as ShowReaction uses it without a check.
    std::vector<Seen>* seen = nullptr;
};

// A controller whose moments the test raises, as the paint camera or the destruction manager would.
class MomentController : public NPCReactionController {
public:
    // Only sets a flag; nobody reacts inside this call. The controller picks the request up when
    // the next frame runs.
    void Positive() { _somethingPositive = true; }
    void Negative(ReactionType type) { _somethingNegative = type; }
};

class NPCReactionControllerTest : public ::testing::Test {
protected:
    NPCReactionControllerTest() {
        engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Level");
        controller = engine::GameObject::Create("Controller")->AddComponent<MomentController>();
    }
    // The log is set before the character is registered. The order of these calls is the order in
    // which the characters react.
    WatchingNpc* AddNpc(const std::string& name) {
        auto* npc = engine::GameObject::Create(name)->AddComponent<WatchingNpc>();
        npc->seen = &seen;
        controller->AddNPC(npc);
        return npc;
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    std::vector<std::string> Who() const {
        std::vector<std::string> names;
        for (const auto& s : seen) names.push_back(s.who);
        return names;
    }

    engine::Engine game;
    MomentController* controller = nullptr;
    std::vector<Seen> seen;
};

TEST_F(NPCReactionControllerTest, CharactersReactOneAfterAnotherOnTheNextFrame) {
    AddNpc("A");
    AddNpc("B");
    AddNpc("C");
    Frames(1);
    int raisedAt = engine::Time::frameCount();
    controller->Positive();
    controller->Negative(ReactionType::Water);  // dropped: the positive sequence runs
    Frames(40);
    ASSERT_EQ(Who(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(seen[0].frame, raisedAt + 1);
    // The 0.15 s between characters is 9 frames at 60 frames a second; one frame either way is
    // allowed for the rounding of summed frame times.
    EXPECT_NEAR(seen[1].frame - seen[0].frame, 9, 1);
    EXPECT_NEAR(seen[2].frame - seen[1].frame, 9, 1);
    for (const auto& s : seen) EXPECT_EQ(s.reaction, Reaction::Positive);
}

TEST_F(NPCReactionControllerTest, ARequestDuringASequenceIsDroppedAndOneAfterItIsServed) {
    for (const char* name : {"A", "B", "C", "D"}) AddNpc(name);
    controller->Negative(ReactionType::Water);
    Frames(12);  // within the sequence of 0.6 s
    controller->Negative(ReactionType::Water);
    // Four characters at 0.15 s take 36 frames, and 12 + 40 = 52 have now run. Had the second
    // request been queued, it would have started its own sequence by now and the count would be
    // above 4.
    Frames(40);
    EXPECT_EQ(seen.size(), 4u);
    controller->Negative(ReactionType::Destruction);
    // Enough for the first character only, since the second is due about 9 frames later; hence
    // exactly 5 records.
    Frames(2);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.back().type, ReactionType::Destruction);
    EXPECT_EQ(seen.back().reaction, Reaction::Negative);
}

TEST_F(NPCReactionControllerTest, WithoutCharactersTheNextRequestIsServedAtOnce) {
    controller->Positive();
    // A sequence over nobody ends within this frame, so it uses up the positive request and does
    // not block the negative one below.
    Frames(1);
    AddNpc("A");
    controller->Negative(ReactionType::Destruction);
    Frames(1);
    EXPECT_EQ(Who(), std::vector<std::string>{"A"});
}

TEST_F(NPCReactionControllerTest, CharactersThatGoDuringASequenceAreSkipped) {
    AddNpc("A");
    WatchingNpc* b = AddNpc("B");
    WatchingNpc* c = AddNpc("C");
    AddNpc("D");
    controller->Positive();
    // The next character is due about 9 frames after A, so B and C both go before their turn.
    Frames(2);  // A has reacted
    controller->RemoveNPC(b);
    engine::Destroy(c->gameObject());  // destroyed without unregistering
    Frames(40);
    // D still reacts, so neither the unregistered character nor the destroyed one ends the
    // sequence.
    EXPECT_EQ(Who(), (std::vector<std::string>{"A", "D"}));
}

}  // namespace
