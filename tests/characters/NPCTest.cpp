// Level bystanders: the prefab, the hero's bumps and the fright at the extinguisher, the reactions by
// kind and pose, the walk, the flight from fire, spilled water and broken walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/NPCScene.h"
#include "level/DestructibleObject.h"
#include "level/DestructionManager.h"
#include "level/Fire.h"
#include "level/FireTrigger.h"
#include "level/PaintCamera.h"
#include "platform/content/ContentLibrary.h"

using namespace engine;

namespace {

using FullBody = BaseCharacter::FullBodyAnimationType;
using ReactionAnimation = BaseCharacter::ReactionAnimationType;
using Reaction = NPC::Reaction;
using ReactionType = NPC::ReactionType;

// Reactions are drawn at random from lists, so a test can ask for membership but not for one fixed
// value. With a list written in braces, T is deduced from the value alone. An empty list gives
// false, which is why table rows with an empty list take another check below.
template <class T>
bool OneOf(T value, const std::vector<T>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Adds nothing to the scene; it gives the suite its name, while the level, the bystander, the hero
// and the touch come from the shared fixture. SetUp runs anew for each test, so each one starts
// from the same random seed and its own emoji pool.
class NPCTest : public test::NPCScene {};

// This test takes the bystander from the content library, where the others assemble it in code
// through Bystander. A prefab that lost its tag, motor, animator or emoji list therefore shows up
// here and not in the tests below.
TEST_F(NPCTest, ThePrefabBystanderIsAKinematicTaggedCharacterThatCheersWithTheLevelUntilItIsGone) {
    std::vector<ContentError> errors;
    GameObject* prefab = ContentLibrary::BuildPrefab("Characters/NPC", errors);
    ASSERT_NE(prefab, nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    NPC* npc = Instantiate(*prefab->GetComponent<NPC>());
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->gameObject()->tag(), "NPC");
    ASSERT_NE(npc->CharacterController(), nullptr);
    EXPECT_TRUE(npc->CharacterController()->Rigidbody()->isKinematic());
    EXPECT_NE(npc->CharacterController()->CapsuleCollider(), nullptr);
    ASSERT_NE(npc->animator, nullptr);
    EXPECT_EQ(npc->animator->_controller, "NPC");
    EXPECT_EQ(npc->_positiveEmoji, (std::vector<int>{0, 1, 2}));

    Steps(1);
    EXPECT_TRUE(OneOf(npc->CurrentFullBodyAnimation(), BaseCharacter::_standUpAnimations))
        << "empty-handed, it stands up before its first frame";
    // Cheer raises a flag on the session and calls nobody, so the reaction has to be awaited over
    // frames and cannot be read straight after the call.
    session->Cheer();
    Steps(2);
    EXPECT_TRUE(OneOf(npc->CurrentFullBodyAnimation(), NPC::_positiveStandingReactionAnimations));
    EXPECT_TRUE(OneOf(EmojiOver(npc), {0, 1, 2}));

    // One step lets the destruction finish before the log is captured, so that what it may write
    // is not counted. The second cheer then gets twenty frames, 0.4 s, in which a callback still
    // bound to the dead bystander could complain.
    Destroy(npc->gameObject());
    Steps(1);
    LogCapture log;
    session->Cheer();
    Steps(20);
    EXPECT_TRUE(log.Lines().empty()) << "a destroyed bystander is no longer asked";
}

TEST_F(NPCTest, TheHeroWalkingIntoAKinematicBystanderMovesNothingAndShowsNothing) {
    NPC* npc = Bystander("Bystander");
    PlayerCharacter* hero = Hero({0, 0, -1.5f});
    Steps(1);
    hero->_direction = {0, 0, 1};
    // Half a second of walking, from 1.5 units away. The check of the hero's z is what gives the
    // others their meaning: a hero who stopped short would also leave the bystander unmoved,
    // without emoji and standing.
    Steps(25);
    EXPECT_GT(hero->transform()->position().z, -0.9f) << "the hero reached the bystander";
    EXPECT_LT(Travelled(npc, {}), 1e-4f);
    EXPECT_EQ(EmojiOver(npc), -1);
    EXPECT_FALSE(npc->IsMoving());
}

TEST_F(NPCTest, TheHeroCarryingTheExtinguisherWalkingIntoABystanderScaresIt) {
    NPC* npc = Bystander("Bystander");
    PlayerCharacter* hero = Hero({0, 0, -1.5f});
    hero->TakePortableObject(Extinguisher());
    // A cast of null gives null, so this fails both when the hero holds nothing and when it holds
    // something else. Without it a failed pick-up would look like a bystander that does not scare.
    ASSERT_NE(dynamic_cast<FireExtinguisher*>(hero->TakenObject()), nullptr);
    std::vector<bool> scares;
    Subscription scared = npc->ImScared.Subscribe([&](bool first) { scares.push_back(first); });
    hero->_direction = {0, 0, 1};
    // Stops on the frame of the first scare, so the run and the emoji are looked at while they are
    // fresh, before the run's second is over. The limit of 40 frames, 0.8 s, turns a scare that
    // does not come into a failed check instead of an endless loop.
    for (int i = 0; i < 40 && scares.empty(); ++i) Steps(1);
    hero->_direction = {};
    EXPECT_EQ(scares, (std::vector<bool>{true}));
    EXPECT_FALSE(npc->CharacterController()->Rigidbody()->isKinematic()) << "scared, it can be pushed";
    EXPECT_TRUE(npc->IsMoving()) << "the hero is near: it runs";
    EXPECT_EQ(EmojiOver(npc), NPC::kFrightEmoji);
    EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Action_Run);
}

// A touch after the first scare makes the bystander step aside for a second at speed 3, whatever it
// was doing; before it, nothing happens.
TEST_F(NPCTest, APlainBumpIsIgnoredUntilTheFirstScareAndThenStepsTheBystanderAside) {
    struct Case {
        const char* name;
        bool scaredBefore;
        bool stepsAside;
    };
    for (const Case& c : {Case{"never scared", false, false}, Case{"scared before", true, true}}) {
        SCOPED_TRACE(c.name);
        NPC* npc = Bystander(c.name, {10, 0, 0});
        // Five units away the bodies cannot meet by themselves. The one contact is the Touch
        // below, which calls the bystander's collision handler directly, so distance plays no part
        // in this test.
        PlayerCharacter* hero = Hero({10, 0, -5});
        Steps(1);
        // Stands in for an earlier scare: a scare leaves the body non-kinematic, as the test
        // before shows, and this sets that state without an extinguisher. The other case keeps the
        // kinematic body it was built with.
        npc->CharacterController()->Rigidbody()->SetIsKinematic(!c.scaredBefore);
        Vector3 start = npc->transform()->position();
        Touch(npc, hero);
        EXPECT_EQ(npc->IsMoving(), c.stepsAside);
        EXPECT_EQ(npc->CanSeat(), !c.stepsAside) << "no seat takes a bystander on the move";
        EXPECT_EQ(EmojiOver(npc), c.stepsAside ? NPC::kBumpEmoji : -1);
        // 51 frames are 1.02 s, one frame more than the side step lasts. At speed 3 for one second
        // the bystander covers 3 units; the tolerance of 0.1 is more than the 0.06 of a single
        // frame.
        Steps(51);
        EXPECT_NEAR(Travelled(npc, start), c.stepsAside ? 3.0f : 0.0f, 0.1f);
        EXPECT_FALSE(npc->IsMoving());
        EXPECT_TRUE(npc->CanSeat());
        // The pair is removed and a frame is run before the next case, which builds its own two
        // characters on the same spots.
        Destroy(npc->gameObject());
        Destroy(hero->gameObject());
        Steps(1);
    }
}

TEST_F(NPCTest, TheFirstTouchWithTheExtinguisherIsTheFirstScareEvenWhenTheHeroIsTooFarToRunFrom) {
    NPC* npc = Bystander("Bystander");
    PlayerCharacter* hero = Hero({0, 0, -1});
    hero->TakePortableObject(Extinguisher());
    Steps(1);
    std::vector<bool> scares;
    // The flag tells whether this is the first scare. Collecting every report in order checks the
    // count as well as the values, so a report too many fails just as a missing one does.
    Subscription scared = npc->ImScared.Subscribe([&](bool first) { scares.push_back(first); });

    Touch(npc, hero);
    EXPECT_EQ(scares, (std::vector<bool>{true}));
    EXPECT_TRUE(npc->IsMoving());
    Touch(npc, hero);
    EXPECT_EQ(scares, (std::vector<bool>{true, false})) << "while it runs";

    // The hero steps out of the way of the run and waits out of reach.
    hero->transform()->SetPosition({0, 0, -30});
    // Outlasts the one-second run. With the hero 30 units back there is nothing near to start
    // another, so the third touch meets a standing bystander: it still reports a scare, with
    // false, but sets off no flight.
    Steps(51);
    EXPECT_FALSE(npc->IsMoving());
    Touch(npc, hero);
    EXPECT_EQ(scares, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(npc->IsMoving()) << "2 units or more away: no flight";
}

// The hero stays near: the bystander keeps running, a second at a time, until it is out of reach.
TEST_F(NPCTest, ABystanderRunsAgainAfterEachSecondWhileTheHeroWithTheExtinguisherIsNear) {
    NPC* npc = Bystander("Bystander");
    PlayerCharacter* hero = Hero({0, 0, -1});
    hero->TakePortableObject(Extinguisher());
    Steps(1);
    Touch(npc, hero);
    ASSERT_TRUE(npc->IsMoving());
    // Bring the hero back to the bystander just before its run ends.
    Steps(49);
    // At this point 0.98 s of the run have passed. Putting the hero one unit from wherever the
    // bystander got to makes it near again, under the 2 units that count, at the moment the run
    // ends.
    hero->transform()->SetPosition(npc->transform()->position() + Vector3(0, 0, 1));
    // Brings the total to 52 frames, 1.04 s, past the end of the first run. Movement seen now
    // belongs to a second one, though the test itself sent a single touch.
    Steps(3);
    EXPECT_TRUE(npc->IsMoving()) << "a second run";
    EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Action_Run);
}

// A row holds what is asked of the bystander, its pose, and the results allowed. The lists are
// sets of acceptable outcomes, not sequences: one entry is picked, and the test accepts whichever
// it is.
struct ReactionCase {
    const char* name;
    Reaction reaction;
    ReactionType type;
    bool seated;
    // Empty: the layer keeps what it played.
    std::vector<FullBody> fullBody;
    // Empty: the layer must be at Normal. Each row has a fresh bystander, so nothing from an
    // earlier reaction can linger there.
    std::vector<ReactionAnimation> reactionAnimation;
    std::vector<int> emoji;
};

// Fire, collision and surprise change neither animation layer, so their rows leave both lists
// empty and differ by emoji alone. The seated cheer is asked for with type Water and still expects
// the positive sitting list: the pose and the positive reaction decide, not the type.
TEST_F(NPCTest, EachReactionShowsItsEmojiAndPlaysItsAnimationForThePose) {
    const std::vector<ReactionCase> cases = {
        {"water",
         Reaction::Negative,
         ReactionType::Water,
         false,
         {},
         NPC::_negativeWaterStandingReactionAnimations,
         {3}},
        {"destruction",
         Reaction::Negative,
         ReactionType::Destruction,
         false,
         {},
         NPC::_negativeDestructionStandingReactionAnimations,
         {4}},
        {"fire", Reaction::Negative, ReactionType::Fire, false, {}, {}, {4}},
        {"collision", Reaction::Negative, ReactionType::Collision, false, {}, {}, {5}},
        {"surprise", Reaction::Negative, ReactionType::None, false, {}, {}, {3, 4, 5, 6}},
        {"cheer standing",
         Reaction::Positive,
         ReactionType::None,
         false,
         NPC::_positiveStandingReactionAnimations,
         {},
         {0, 1, 2}},
        {"cheer seated",
         Reaction::Positive,
         ReactionType::Water,
         true,
         NPC::_positiveSittingReactionAnimations,
         {},
         {0, 1, 2}},
        {"water seated",
         Reaction::Negative,
         ReactionType::Water,
         true,
         {},
         NPC::_negativeWaterSittingReactionAnimations,
         {3}},
        {"destruction seated",
         Reaction::Negative,
         ReactionType::Destruction,
         true,
         {},
         NPC::_negativeDestructionSittingReactionAnimations,
         {4}},
        {"surprise seated", Reaction::Negative, ReactionType::None, true, {}, {}, {3, 4, 5, 6}},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Bystanders of earlier rows are left standing on the same spot. They do not disturb the
        // emoji check, since EmojiOver looks for a reaction bound to this bystander's own animator
        // transform.
        NPC* npc = Bystander(c.name);
        // The bystander is listed with the bench, so it is seated at the start without walking
        // there. The frame below gives that time to happen, and the assertion after it keeps a row
        // from testing the wrong pose.
        if (c.seated) Seat("Seat", {0, 0, 3}, {{0, 0.5f, 0}}, {npc});
        Steps(1);
        ASSERT_EQ(npc->SitPlace() != nullptr, c.seated);
        // The idle pose is itself one of several, so it is noted here; a row without full-body
        // animations then demands exactly this one afterwards.
        FullBody fullBodyBefore = npc->CurrentFullBodyAnimation();
        // No frame runs between this call and the checks, so animation and emoji both have to be
        // set within the call.
        npc->ShowReaction(c.reaction, c.type);
        if (c.fullBody.empty()) {
            EXPECT_EQ(npc->CurrentFullBodyAnimation(), fullBodyBefore);
        } else {
            EXPECT_TRUE(OneOf(npc->CurrentFullBodyAnimation(), c.fullBody));
        }
        if (c.reactionAnimation.empty()) {
            EXPECT_EQ(npc->CurrentReactionAnimation(), ReactionAnimation::Normal);
        } else {
            EXPECT_TRUE(OneOf(npc->CurrentReactionAnimation(), c.reactionAnimation));
        }
        EXPECT_TRUE(OneOf(EmojiOver(npc), c.emoji)) << EmojiOver(npc);
    }
}

TEST_F(NPCTest, AStandingBystanderFlinchesWithOneOfThreeFlinchesAndNeverTheFourth) {
    NPC* npc = Bystander("Bystander");
    std::set<ReactionAnimation> played;
    // Equality of the sets demands two things: each of the three flinches turns up, and no other
    // value does. If the draws are even, 60 of them miss one of the three about 8 times in 100
    // billion, and the fixed seed makes the result repeat.
    for (int i = 0; i < 60; ++i) {
        npc->ShowReaction(Reaction::Negative, ReactionType::Destruction);
        played.insert(npc->CurrentReactionAnimation());
    }
    EXPECT_EQ(played, (std::set<ReactionAnimation>{ReactionAnimation::Reaction_Flinch_01,
                                                   ReactionAnimation::Reaction_Flinch_02,
                                                   ReactionAnimation::Reaction_Flinch_03}));
}

TEST_F(NPCTest, AStandingBystanderTurnsToTheHeroOnlyWhenTheStickDrivesOne) {
    struct Case {
        const char* name;
        bool stick;
        bool hero;
    };
    for (const Case& c : {Case{"stick and hero", true, true}, Case{"stick, no hero yet", true, false},
                          Case{"no stick", false, false}}) {
        SCOPED_TRACE(c.name);
        NPC* npc = Bystander(c.name);
        // The hero stands in the level in all three cases, even in the one named for its absence.
        // What varies is whether the stick points to it, which shows that a hero merely present
        // does not make the bystander turn.
        PlayerCharacter* hero = Hero({3, 0, 0});
        FakeStick* stick = c.stick ? Stick() : nullptr;
        if (stick && c.hero) stick->player = hero;
        npc->ShowReaction(Reaction::Negative, ReactionType::Water);
        Vector3 forward = npc->transform()->forward();
        if (c.hero) {
            // The hero is 3 units along x, so facing it means forward (1, 0, 0). The untouched
            // facing is (0, 0, 1), hence the check of z in the other branch.
            EXPECT_NEAR(forward.x, 1, 1e-4f);
        } else {
            EXPECT_NEAR(forward.z, 1, 1e-4f) << "it keeps facing where it faced";
        }
        EXPECT_TRUE(OneOf(npc->CurrentReactionAnimation(), NPC::_negativeWaterStandingReactionAnimations));
        Destroy(npc->gameObject());
        Destroy(hero->gameObject());
        // A stick left behind could still be found by the bystander of the next case, whose point
        // is that there is none.
        if (stick) Destroy(stick->gameObject());
        Steps(1);
    }
}

TEST_F(NPCTest, ABystanderHoldsItsPropFromTheStartAndDropsItAtTheHerosTouchOnlyWhenAuthoredTo) {
    for (bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "drops" : "keeps");
        GameObject* object = Object("Book", {0, 0.2f, 5});
        // Inactive while it is assembled, so the prop wakes with its collider, body and pose
        // already in place.
        object->SetActive(false);
        object->AddComponent<BoxCollider>()->SetSize({0.2f, 0.3f, 0.05f});
        object->AddComponent<Rigidbody>();
        auto* book = object->AddComponent<PropsPortableObject>();
        book->_fullBodyAnimationType = FullBody::Standing_Idle_Clipboard_1;
        object->SetActive(true);
        // The callback runs before the bystander is activated, so the prop and the drop switch are
        // set when it starts.
        NPC* npc = Bystander("Reader", {}, [&](NPC& self) {
            self._objectToTake = book;
            self._dropObjectOnCollision = drops;
        });
        PlayerCharacter* hero = Hero({0, 0, -3});
        Steps(1);
        EXPECT_EQ(npc->TakenObject(), book);
        // The pose comes from the prop's own field, not from the stand-up list an empty-handed
        // bystander picks from. Once the prop is dropped, the pose goes back to that list.
        EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Standing_Idle_Clipboard_1);

        Touch(npc, hero);
        EXPECT_EQ(npc->TakenObject(), drops ? nullptr : book);
        if (drops) {
            EXPECT_TRUE(OneOf(npc->CurrentFullBodyAnimation(), BaseCharacter::_standUpAnimations));
        }
        EXPECT_FALSE(npc->IsMoving()) << "still kinematic: the bump itself is ignored";
        Destroy(npc->gameObject());
        Destroy(hero->gameObject());
        Destroy(object);
        Steps(1);
    }
}

// The walk's time is the distance over the speed, the bystander's own speed (5) when none is given;
// it ends on the last frame before that time with no snap onto the point.
TEST_F(NPCTest, AWalkTakesTheDistanceOverTheSpeedAndEndsAtOnceOnTheSpot) {
    struct Case {
        const char* name;
        Vector3 offset;
        float speed;
        std::optional<float> seconds;  // none: it ends inside the call
    };
    // Speeds of 0 and below fall back to 5, so 5 units take 1 s; at 2.5 they take 2 s. A target
    // without distance needs no frame at all.
    const Case cases[] = {
        {"to its own position", {}, 2, std::nullopt},
        {"speed 0", {5, 0, 0}, 0, 1.0f},
        {"negative speed", {5, 0, 0}, -3, 1.0f},
        {"speed 2.5", {5, 0, 0}, 2.5f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPC* npc = Bystander(c.name, {0, 0, 5});
        Steps(1);
        Vector3 target = npc->transform()->position() + c.offset;
        std::optional<float> endedAfter;
        float walked = 0;
        // Notes the time walked so far when the walk ends. The loop adds a frame's time after the
        // frame has run, so a walk that ends in the 100th frame records 1.98 s and not 2.00; the
        // tolerance of one and a half frames allows for that.
        npc->Go(target, c.speed, [&] { endedAfter = walked; });
        if (!c.seconds) {
            // An optional equals a plain number only when it holds that value, so this also fails
            // if the callback did not run within the call.
            EXPECT_EQ(endedAfter, 0.0f);
            EXPECT_TRUE(npc->CanSeat());
        } else {
            EXPECT_FALSE(endedAfter);
            EXPECT_FALSE(npc->CanSeat());
            // Gives up after 10 s of game time, so a walk that does not end fails the assertion
            // below and does not hang the run.
            for (int i = 0; i < 500 && !endedAfter; ++i) {
                Steps(1);
                walked += test::kStep;
            }
            ASSERT_TRUE(endedAfter) << "the walk never ended";
            EXPECT_NEAR(*endedAfter, *c.seconds, test::kStep * 1.5f);
            // The walk does not snap onto its target, so some distance may be left. At speed 5 a
            // frame covers 0.1 units, so 0.25 is room for two frames.
            EXPECT_LT(Vector3::Distance(npc->transform()->position(), target), 0.25f);
            EXPECT_NEAR(npc->transform()->forward().x, 1, 1e-3f) << "it faces the way it walked";
            EXPECT_TRUE(npc->CanSeat());
        }
        EXPECT_TRUE(OneOf(npc->CurrentFullBodyAnimation(), BaseCharacter::_standUpAnimations));
        Destroy(npc->gameObject());
        Steps(1);
    }
}

// A fire reports whenever it burns; at every report the bystander runs from the first burning fire of
// the goal's list closer than 2 units, past a gap in the list and a fire far away.
TEST_F(NPCTest, ABystanderRunsFromABurningFireCloserThanTwoUnits) {
    struct Case {
        float distance;
        bool lit;
        bool runs;
    };
    // The pair at 1.5 differs only in whether the near fire burns. The case at exactly 2.0 pins
    // the limit: the distance must be smaller, equal is not enough.
    for (const Case& c : {Case{1.5f, true, true}, Case{1.5f, false, false}, Case{2.0f, true, false},
                          Case{2.5f, true, false}}) {
        SCOPED_TRACE(std::to_string(c.distance) + (c.lit ? " lit" : " out"));
        auto cell = [](const std::string& name, Vector3 position, bool burning) {
            GameObject* object = Object(name, position);
            auto* fire = object->AddComponent<Fire>();
            fire->_active = burning;
            fire->_collider = object->AddComponent<BoxCollider>();
            return fire;
        };
        Fire* far = cell("Far", {-8, 0, 0}, true);
        // Out in every case at first, so the frame before the check cannot start a run. The lit
        // cases set it burning afterwards.
        Fire* near = cell("Near", {c.distance, 0, 0}, false);
        GameObject* goalObject = GameObject::Create("FireGoal");
        goalObject->SetActive(false);
        auto* goal = goalObject->AddComponent<FireTrigger>();
        // The empty reference and the far fire come first on purpose of the search: one that
        // stopped at either would miss the near fire.
        goal->_flames = {Ref<Fire>(), far, near};
        goalObject->SetActive(true);
        NPC* npc = Bystander("Bystander");
        Steps(1);  // the far fire reports
        ASSERT_FALSE(npc->IsMoving());

        if (c.lit) {
            near->SetActive(true);
        } else {
            // The near fire stays out, so the far one has to make the report. The bystander looks
            // at the list again and must pass over a fire that is close but not burning.
            far->UpdateState();
        }
        EXPECT_EQ(npc->IsMoving(), c.runs);
        EXPECT_EQ(EmojiOver(npc), c.runs ? NPC::kFrightEmoji : -1);
        if (c.runs) {
            EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Action_Run);
            EXPECT_FALSE(npc->CanSeat());
            // A run of one second at speed 4 covers 4 units. Straight away from the near fire at
            // 1.5 that ends at x = -4, which is 5.5 from it and 4 from the far one at -8. Both are
            // beyond 2, so no second run follows.
            Steps(52);
            EXPECT_NEAR(Travelled(npc, {}), 4.0f, 0.15f) << "a second at speed 4, then out of reach";
            EXPECT_FALSE(npc->IsMoving());
            EXPECT_TRUE(npc->CanSeat());
        }
        for (GameObject* object : {npc->gameObject(), far->gameObject(), near->gameObject(), goalObject})
            Destroy(object);
        Steps(1);
    }
}

}  // namespace

// The paint camera is in the level before the bystander is built. One spill must show within two
// frames; the second comes after the bystander is destroyed and must pass without a line in the
// log.
TEST_F(NPCTest, ABystanderOfACleaningLevelFrownsAtSpilledWaterUntilItIsGone) {
    PaintCamera* paint = nullptr;
    {
        // A paint camera with no camera measures nothing and says so; its spills still reach the bystanders.
        LogCapture quiet;
        paint = Object("PaintCamera", {})->AddComponent<PaintCamera>();
    }
    NPC* npc = Bystander("Bystander");
    Steps(1);
    paint->Spilled();
    Steps(2);
    EXPECT_EQ(EmojiOver(npc), NPC::kWaterEmoji);
    EXPECT_TRUE(OneOf(npc->CurrentReactionAnimation(), NPC::_negativeWaterStandingReactionAnimations));

    Destroy(npc->gameObject());
    Steps(1);
    LogCapture log;
    paint->Spilled();
    Steps(20);
    EXPECT_TRUE(log.Lines().empty()) << "a destroyed bystander is no longer asked";
}

TEST_F(NPCTest, ABystanderOfAWallLevelFlinchesAtABrokenPieceUntilItIsGone) {
    auto* walls = Object("Destruction", {})->AddComponent<DestructionManager>();
    NPC* npc = Bystander("Bystander");
    // The first break comes from a real piece. After the bystander is gone, the report is made on
    // the manager directly, because the only piece is already broken.
    auto* piece = Object("Piece", {5, 0, 0})->AddComponent<DestructibleObject>();
    Steps(1);
    {
        // The level has no effects to show the break with.
        LogCapture quiet;
        piece->Destruct(nullptr);
    }
    Steps(2);
    EXPECT_EQ(EmojiOver(npc), NPC::kFrightEmoji);
    EXPECT_TRUE(OneOf(npc->CurrentReactionAnimation(), NPC::_negativeDestructionStandingReactionAnimations));

    // The destruction gets its own frame before the capture begins, so the log holds what follows
    // the late report and nothing earlier.
    Destroy(npc->gameObject());
    Steps(1);
    LogCapture log;
    walls->Destructed();
    Steps(20);
    EXPECT_TRUE(log.Lines().empty()) << "a destroyed bystander is no longer asked";
}
