/*
 * Checks how a character turns animation values into animator triggers, how it blends its walk,
 * how fast it may move and what it needs in order to work. The trigger tests set values and read
 * back which triggers are pending, without ticking in between; the walk tests set a direction,
 * tick frames of 0.02 s and read the animator's floats. Most tests are tables of cases, each run
 * on a character of its own, so that no state carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "characters/BaseCharacterAnimation.h"
#include "characters/CharacterScene.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"

using namespace engine;

namespace {

using FullBody = BaseCharacter::FullBodyAnimationType;
using Top = BaseCharacter::TopAnimationType;
using Reaction = BaseCharacter::ReactionAnimationType;

// Adds two readers of the animator to the shared character scene: one for the pending triggers and
// one for the floats of the walk blend.
class BaseCharacterTest : public test::CharacterScene {
protected:
    // The triggers of the three vocabularies that are set on the character's animator.
    static std::set<std::string> SetTriggers(const BaseCharacter& character) {
        // Holds every pending trigger, not just the expected ones, so comparing it with a case's
        // set also catches a trigger that should have been cleared.
        std::set<std::string> set;
        // Generic, so the same lambda takes each of the three name tables.
        auto collect = [&](const auto& names) {
            for (std::string_view name : names) {
                if (character.animator->GetBool(name)) set.emplace(name);
            }
        };
        collect(kBaseCharacterFullBodyAnimationTypeTriggers);
        collect(kBaseCharacterTopAnimationTypeTriggers);
        collect(kBaseCharacterReactionAnimationTypeTriggers);
        return set;
    }

    // The floats of the walk blend after `frames` frames of 0.02 s.
    struct Blend {
        // x and y are the unit direction in the character's own frame; d is the forward blend,
        // which eases between -1 and 1.
        float x, y, d;
    };
    Blend BlendAfter(BaseCharacter& character, int frames) {
        // At 10 a second the forward blend moves by at most 10 * 0.02 = 0.2 in a frame.
        for (int i = 0; i < frames; ++i) engine.Tick(0.02f);
        Animator& animator = *character.animator;
        return {animator.GetFloat("SpeedX"), animator.GetFloat("SpeedY"), animator.GetFloat("SpeedD")};
    }
};

TEST_F(BaseCharacterTest, TheFirstCharacterHashesEveryTriggerOnceIntoItsOwnTable) {
    MakeCharacter("First");
    using Animation = BaseCharacter::Animation;
    // These are copies. With references, the comparison after the second character would only
    // compare each table with itself.
    auto fullBody = Animation::FullBodyAnimationTypes();
    auto top = Animation::TopAnimationTypes();
    auto reaction = Animation::ReactionAnimationTypes();
    EXPECT_EQ(fullBody.size(), 48u);
    EXPECT_EQ(top.size(), 8u);
    EXPECT_EQ(reaction.size(), 28u);

    // 84 distinct identifiers: no trigger is in two tables or twice in one.
    std::set<int> all;
    for (const auto& [value, id] : fullBody) all.insert(id);
    for (const auto& [value, id] : top) all.insert(id);
    for (const auto& [value, id] : reaction) all.insert(id);
    // A set drops repeats, so it reaches 48 + 8 + 28 = 84 only when all the identifiers differ.
    EXPECT_EQ(all.size(), 84u);

    EXPECT_EQ(Animation::Action_Normal(), Animator::StringToHash("Action_Normal"));
    EXPECT_EQ(Animation::Action_Standing_Idle_Mobile_Clipboard_Main(),
              Animator::StringToHash("Action_Standing_Idle_Mobile_Clipboard_Main"));
    EXPECT_EQ(Animation::Action_Top_Hands_Up(), Animator::StringToHash("Action_Top_Hands_Up"));
    EXPECT_EQ(Animation::Hero_Reaction_Win_04(), Animator::StringToHash("Hero_Reaction_Win_04"));
    // Both vocabularies have a second hero win, and the reaction's trigger is not spelled like its
    // enumerator: Hero_Win_02 fires Hero_Reaction_Win_02. The two must not be swapped.
    EXPECT_EQ(fullBody.at(FullBody::Action_Hero_Win_02), Animator::StringToHash("Action_Hero_Win_02"));
    EXPECT_EQ(reaction.at(Reaction::Hero_Win_02), Animator::StringToHash("Hero_Reaction_Win_02"));
    EXPECT_TRUE(Animation::IsTopAnimation(Animation::Action_Top_Normal()));
    EXPECT_TRUE(Animation::IsTopAnimation(Animation::Action_Top_Carry()));
    EXPECT_FALSE(Animation::IsTopAnimation(Animation::Action_Normal()));
    // 0 stands for an identifier that is in no table.
    EXPECT_FALSE(Animation::IsTopAnimation(0));

    // Making another character must neither add to the tables nor change them.
    MakeCharacter("Second");
    EXPECT_EQ(Animation::FullBodyAnimationTypes(), fullBody);
    EXPECT_EQ(Animation::TopAnimationTypes(), top);
    EXPECT_EQ(Animation::ReactionAnimationTypes(), reaction);
}

// Setting a value clears the trigger fired before it, so triggers do not pile up. Stopping the
// walk is different: it adds the neutrals of body and reaction and leaves the earlier trigger
// pending.
TEST_F(BaseCharacterTest, OneTriggerAtATimeWithTheNeutralsThatAChangeOfLayerNeeds) {
    using Step = std::function<void(BaseCharacter&)>;
    // The steps in "before" bring the character into a state, "call" is the step under test, and
    // "set" is the complete set of triggers pending after it.
    struct Case {
        const char* name;
        std::vector<Step> before;
        Step call;
        std::set<std::string> set;
    };
    // These helpers wrap a value in a step, so that a case reads as a list of calls.
    auto top = [](Top value) { return Step([value](BaseCharacter& c) { c.SetTopAnimation(value); }); };
    auto body = [](FullBody value) {
        return Step([value](BaseCharacter& c) { c.SetFullBodyAnimation(value); });
    };
    auto reaction = [](Reaction value) {
        return Step([value](BaseCharacter& c) { c.SetReactionAnimation(value); });
    };
    Step stop = [](BaseCharacter& c) { c.StopMoveAnimation(); };
    // In these cases the neutrals come with a change between the arms and the other two layers: a
    // gesture followed by Carry also fires Action_Normal and Reaction_Normal, while a gesture
    // followed by a flinch fires the flinch alone. A value outside the vocabulary fires the
    // neutral of its own layer, so 99 on the body gives Action_Normal.
    const Case cases[] = {
        {"carrying after a gesture",
         {body(FullBody::Gesture_Happy)},
         top(Top::Carry),
         {"Action_Normal", "Reaction_Normal", "Action_Top_Carry"}},
        {"the arms' neutral after carrying", {top(Top::Carry)}, top(Top::Normal), {"Action_Top_Normal"}},
        {"the body's neutral after carrying",
         {top(Top::Carry)},
         body(FullBody::Normal),
         {"Action_Top_Normal", "Action_Normal"}},
        {"a hero's win reaction", {}, reaction(Reaction::Hero_Win_02), {"Hero_Reaction_Win_02"}},
        {"a hero's win dance", {}, body(FullBody::Action_Hero_Win_02), {"Action_Hero_Win_02"}},
        {"a value outside the vocabulary", {}, body(static_cast<FullBody>(99)), {"Action_Normal"}},
        {"a reaction outside the vocabulary",
         {top(Top::Cleaning)},
         reaction(static_cast<Reaction>(-1)),
         {"Action_Top_Normal", "Reaction_Normal"}},
        {"the same trigger again",
         {body(FullBody::Gesture_Sad)},
         body(FullBody::Gesture_Sad),
         {"Action_Gesture_Sad"}},
        // The walker's neutrals do not make the character forget what it fired before them.
        {"after the walk stops",
         {body(FullBody::Gesture_Happy), stop},
         reaction(Reaction::Reaction_Flinch_01),
         {"Reaction_Flinch_01"}},
        {"the walk stopping",
         {body(FullBody::Gesture_Happy)},
         stop,
         {"Action_Gesture_Happy", "Action_Normal", "Reaction_Normal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each case, as the triggers depend on what was fired before.
        BaseCharacter* character = MakeCharacter(c.name);
        for (const Step& step : c.before) step(*character);
        c.call(*character);
        EXPECT_EQ(SetTriggers(*character), c.set);
    }
}

// The remembered value is the one that was asked for, not the trigger that was fired: 99 stays 99
// although the body plays its neutral. Neither a change on another layer nor the end of a walk
// resets it.
TEST_F(BaseCharacterTest, EachLayerRemembersItsLastValueEvenOutsideTheVocabulary) {
    BaseCharacter* character = MakeCharacter("Hero");
    EXPECT_EQ(character->CurrentFullBodyAnimation(), FullBody::Normal);
    character->SetTopAnimation(Top::Carry);
    character->SetFullBodyAnimation(static_cast<FullBody>(99));
    character->SetReactionAnimation(Reaction::Girl_Clapping);
    character->StopMoveAnimation();
    EXPECT_EQ(character->CurrentTopAnimation(), Top::Carry);
    // Compared as a number, since no enumerator has this value.
    EXPECT_EQ(static_cast<int>(character->CurrentFullBodyAnimation()), 99);
    EXPECT_EQ(character->CurrentReactionAnimation(), Reaction::Girl_Clapping);
}

// The input's x becomes the world's x and its y the world's z, with height 0. (3, 4) has length 5
// and gives (0.6, 0, 0.8); a zero input must stay zero and not be divided by its length.
TEST_F(BaseCharacterTest, TheDirectionIsAFlatUnitVectorOrZero) {
    BaseCharacter* character = MakeCharacter("Hero");
    struct Case {
        Vector2 input;
        Vector3 direction;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0, 0}},
        {{3, 4}, {0.6f, 0, 0.8f}},
        {{0, -0.25f}, {0, 0, -1}},
        {{-2, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        character->SetDirection(c.input);
        EXPECT_TRUE(Approximately(character->_direction, c.direction, 1e-6f))
            << c.input.x << ", " << c.input.y;
    }
}

// SpeedX and SpeedY take the normalized local direction at once, while SpeedD eases. It rises
// towards 1 when local z is at least 0.2, falls towards -1 when it is at most -0.2, and keeps its
// value in between and at a standstill.
TEST_F(BaseCharacterTest, TheWalkBlendFollowsTheDirectionInTheCharactersOwnFrame) {
    struct Case {
        const char* name;
        float yaw;  // degrees the character is turned about up
        Vector3 direction;
        float speedD;  // before
        int frames;
        Blend blend;
    };
    // 0.96 is 1 - 0.2 * 0.2, so (side, 0, 0.2) already has length 1 and normalizing it leaves z on
    // the threshold.
    const float side = std::sqrt(0.96f);
    // One frame moves SpeedD by 0.2: from 1, five frames back give 1 - 5 * 0.2 = 0 and ten give
    // -1, while 0.95 + 0.2 is held at 1. In the sideways case (1, 0, 0.1) has length 1.005, so z
    // becomes 0.0995, below the threshold, and SpeedD stays at -0.4. A yaw of 90 turns forward to
    // +x, which puts +z on the left, at x = -1.
    const Case cases[] = {
        {"standing keeps the forward blend", 0, {0, 0, 0}, 0.5f, 3, {0, 0, 0.5f}},
        {"forward eases up by 10 a second", 0, {0, 0, 3}, 0, 1, {0, 1, 0.2f}},
        {"forward stops at 1", 0, {0, 0, 1}, 0.95f, 1, {0, 1, 1}},
        {"half way back in 0.1 s", 0, {0, 0, -1}, 1, 5, {0, -1, 0}},
        {"straight back from 1 to -1 in 0.2 s", 0, {0, 0, -1}, 1, 10, {0, -1, -1}},
        {"a local z of exactly 0.2 is forward", 0, {side, 0, 0.2f}, 0, 1, {side, 0.2f, 0.2f}},
        {"a local z of exactly -0.2 is backward", 0, {side, 0, -0.2f}, 0, 1, {side, -0.2f, -0.2f}},
        {"sideways holds the forward blend", 0, {1, 0, 0.1f}, -0.4f, 4, {0.995037f, 0.0995037f, -0.4f}},
        {"turned to +x, walking along +x is forward", 90, {2, 0, 0}, 0, 1, {0, 1, 0.2f}},
        {"turned to +x, walking along +z is to its left", 90, {0, 0, 1}, 0.3f, 1, {-1, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseCharacter* character = MakeCharacter(c.name);
        character->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
        // The easing goes on from the value the animator holds, so this sets where the case
        // starts.
        character->animator->SetFloat("SpeedD", c.speedD);
        // Written straight to the field, past SetDirection, so that lengths other than 1 reach the
        // blend too, such as the 3 in the second case.
        character->_direction = c.direction;
        Blend blend = BlendAfter(*character, c.frames);
        EXPECT_NEAR(blend.x, c.blend.x, 1e-5f);
        EXPECT_NEAR(blend.y, c.blend.y, 1e-5f);
        EXPECT_NEAR(blend.d, c.blend.d, 1e-5f);
        // Keeps this character from walking on during the ticks of later cases.
        Destroy(character->gameObject());
    }
}

// Between PlayMoveAnimation and StopMoveAnimation the walker's direction replaces the character's
// own, which is kept and takes over again after the stop.
TEST_F(BaseCharacterTest, AWalkerDrivesTheBlendUntilItStops) {
    BaseCharacter* character = MakeCharacter("Girl");
    character->_direction = {0, 0, 1};
    character->PlayMoveAnimation({1, 0, 0});
    // The walker's sideways direction holds while the character's own forward one is left out.
    Blend walked = BlendAfter(*character, 5);
    EXPECT_FLOAT_EQ(walked.x, 1);
    // The character's own forward direction would have brought this to 5 * 0.2 = 1; the walker's
    // sideways one leaves it at 0.
    EXPECT_FLOAT_EQ(walked.d, 0);

    character->PlayMoveAnimation({0, 0, -1});
    // No tick comes in between: the call itself applies one step of 0.2, from 0 to -0.2.
    EXPECT_NEAR(character->animator->GetFloat("SpeedD"), -0.2f, 1e-6f);

    character->StopMoveAnimation();
    Blend own = BlendAfter(*character, 1);
    EXPECT_FLOAT_EQ(own.y, 1);
    // The character's own forward direction now adds one step: -0.2 + 0.2 = 0.
    EXPECT_NEAR(own.d, 0, 1e-6f);
}

// The speed is the smaller of the character's default velocity and the held object's limit, so a
// limit can slow a character down but not speed it up: 5 with a limit of 3 gives 3, and 2 with the
// same limit stays 2.
TEST_F(BaseCharacterTest, HoldingAnObjectCapsTheWalkingSpeed) {
    Floor();
    struct Case {
        const char* name;
        float defaultVelocity;
        bool holds;
        // Counts only when "holds" is true, so the 0 of the empty-handed case is not a limit.
        float limit;
        float velocity;
    };
    // An infinite limit leaves any default velocity as it is.
    const float free = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"empty-handed", 5, false, 0, 5},
        {"an ordinary object", 5, true, free, 5},
        {"rope furniture", 5, true, 3, 3},
        {"a limit above its own speed", 5, true, 8, 5},
        {"a slow character with rope furniture", 2, true, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseCharacter* character = MakeCharacter(c.name, {0, 0, 0});
        character->SetDefaultVelocity(c.defaultVelocity);
        if (c.holds) {
            PortableObject* box = MakeBox("Box", {0, 0.5f, 1});
            box->SetLimitedVelocity(c.limit);
            character->TakePortableObject(box);
            // Without this check a failed take would go unnoticed in the cases that expect the
            // default velocity.
            ASSERT_EQ(character->TakenObject(), box);
        }
        EXPECT_FLOAT_EQ(character->Velocity(), c.velocity);
        // The cap works on the result only; the default velocity is kept for when the hands are
        // free again.
        EXPECT_FLOAT_EQ(character->DefaultVelocity(), c.defaultVelocity);
        Destroy(character->gameObject());
    }
}

// Only membership in the list is checked, not which entry is picked, so the lists can change
// without breaking the test.
TEST_F(BaseCharacterTest, SittingStandingAndHappyLoopsPickFromTheirLists) {
    BaseCharacter* character = MakeCharacter("Girl");
    auto in = [](const std::vector<FullBody>& list, FullBody value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    // One pick shows one entry of a list, so the round is repeated to give others a chance to come
    // up.
    for (int i = 0; i < 20; ++i) {
        character->SetSeatAnimation();
        EXPECT_TRUE(in(character->_sittingAnimations, character->CurrentFullBodyAnimation()));
        character->SetStandUpAnimation();
        EXPECT_TRUE(in(BaseCharacter::_standUpAnimations, character->CurrentFullBodyAnimation()));
        // From the second round on, this also proves that the happy loop of the round before has
        // ended.
        EXPECT_FALSE(character->IsHappyLoopActive());
        character->SetHappyLoop();
        EXPECT_TRUE(character->IsHappyLoopActive());
        // The enumerator's number is the index of its trigger in the name table, so the order of
        // the two must agree.
        EXPECT_TRUE(character->animator->GetBool(kBaseCharacterFullBodyAnimationTypeTriggers[static_cast<int>(
            character->CurrentFullBodyAnimation())]));
    }
    // Despite its name this gesture is not part of the happy loop, so setting it ends the loop.
    character->SetFullBodyAnimation(FullBody::Gesture_Happy);
    EXPECT_FALSE(character->IsHappyLoopActive());

    // A scene that leaves a list empty sits the character in the neutral pose.
    character->_sittingAnimations.clear();
    character->SetSeatAnimation();
    EXPECT_EQ(character->CurrentFullBodyAnimation(), FullBody::Normal);
}

// The placement check reports a missing part by its field, and a character without its parts must
// still take calls without failing.
TEST_F(BaseCharacterTest, ACharacterNeedsItsMotorAndAnAnimatorWithAController) {
    LogCapture log;
    BaseCharacter* complete = MakeCharacter("Complete");
    // Only the component itself, with neither a motor nor an animator.
    BaseCharacter* bare = Object("Bare", {})->AddComponent<BaseCharacter>();
    BaseCharacter* silent = MakeCharacter("Silent");
    // Changes the controller's name as well as the loaded controller, which leaves an animator
    // that has nothing to play. The check reports it under the same field as a missing animator.
    silent->animator->_controller = "Nobody";
    silent->animator->SetController(nullptr);
    struct Case {
        BaseCharacter* character;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {complete, {}},
        {bare, {"BaseCharacter._characterController", "BaseCharacter.animator"}},
        {silent, {"BaseCharacter.animator"}},
    };
    for (const Case& c : cases) {
        const ComponentType* type = ComponentRegistry::FindFor(*c.character);
        ASSERT_NE(type, nullptr);
        // Tested before the call below, as a type may come without a placement check.
        ASSERT_TRUE(type->checkPlacement);
        ContentCheckReport report("prefabs/Characters/Test.json", c.character->gameObject()->name(),
                                  type->name);
        type->checkPlacement(*c.character, report);
        std::vector<std::string> fields;
        for (const ContentError& error : report.Errors()) {
            EXPECT_EQ(error.objectPath, c.character->gameObject()->name());
            fields.push_back(error.field);
        }
        // Compares whole lists, so the order counts as well: the motor is reported before the
        // animator.
        EXPECT_EQ(fields, c.fields) << c.character->gameObject()->name();
    }

    // What the parts cannot do without reads null and does nothing on the bare character.
    bare->SetFullBodyAnimation(FullBody::Gesture_Sad);
    bare->Move({1, 0, 0});
    bare->PlayMoveAnimation({0, 0, 1});
    bare->StopMoveAnimation();
    // Runs the character's own frame update without its parts too.
    engine.Tick(0.02f);
    // The value is remembered even though there is no animator to fire it on.
    EXPECT_EQ(bare->CurrentFullBodyAnimation(), FullBody::Gesture_Sad);
    EXPECT_EQ(bare->AnimatorTransform(), nullptr);
    // With no parts to go by, the bubble position falls back to the character's own position.
    EXPECT_TRUE(Approximately(bare->GetBubblePosition(), bare->transform()->position()));
}

}  // namespace
