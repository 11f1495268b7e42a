#pragma once
// A bystander of a level: it stands (or sits), may hold a prop from the start, and reacts to what
// happens in the level with an emoji over its head and a reaction animation. Touched by the hero it
// steps aside once it has been scared; touched by the hero carrying the extinguisher it is scared and
// runs away for as long as the hero stays near, and it runs from fire lit close to it. It cheers when
// the level is won. Each step aside or flight is one second in a random flat direction. It registers
// for its whole life with the level session, whose moments it reacts to.
#include <functional>
#include <vector>

#include "characters/BaseCharacter.h"
#include "level/NPCServices.h"
#include "level/PropsPortableObject.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
struct Collision;
}

class Fire;
class PlayerCharacter;

class NPC : public BaseCharacter, public NPCServices {
public:
    using Reaction = NPCServices::Reaction;
    using ReactionType = NPCServices::ReactionType;

    // Seconds, speed and reach of a step aside and of a flight.
    static constexpr float kMoveTime = 1;
    static constexpr float kStepVelocity = 3;
    static constexpr float kFlightVelocity = 4;
    static constexpr float kFearDistance = 2;
    // Emoji numbers of the negative reactions.
    static constexpr int kWaterEmoji = 3;
    static constexpr int kFrightEmoji = 4;
    static constexpr int kBumpEmoji = 5;
    static constexpr int kFirstSurpriseEmoji = 3;
    static constexpr int kLastSurpriseEmoji = 6;

    NPC() = default;
    // A copy (from a template) has the authored fields; it is not registered, listens to nothing and
    // does not move.
    NPC(const NPC& other)
        : BaseCharacter(other),
          NPCServices(other),
          _objectToTake(other._objectToTake),
          _dropObjectOnCollision(other._dropObjectOnCollision),
          _positiveEmoji(other._positiveEmoji) {}

    // Set in the scene: the prop held from the start, whether the hero's touch makes the bystander
    // drop what it holds, and the emoji of a cheer.
    engine::Ref<PropsPortableObject> _objectToTake;
    bool _dropObjectOnCollision = false;
    std::vector<int> _positiveEmoji = {0, 1, 2};

    // What every bystander plays, by reaction and pose.
    static const std::vector<FullBodyAnimationType> _positiveStandingReactionAnimations;
    static const std::vector<FullBodyAnimationType> _positiveSittingReactionAnimations;
    static const std::vector<ReactionAnimationType> _negativeWaterStandingReactionAnimations;
    static const std::vector<ReactionAnimationType> _negativeWaterSittingReactionAnimations;
    static const std::vector<ReactionAnimationType> _negativeDestructionStandingReactionAnimations;
    static const std::vector<ReactionAnimationType> _negativeDestructionSittingReactionAnimations;

    // An emoji over the visible body and, for some reactions, an animation.
    void ShowReaction(Reaction reaction, ReactionType reactionType) override;
    // The bump: a surprised emoji and one step aside, whatever the bystander is doing.
    virtual void GoReaction();
    virtual void SetPositiveReactionAnimation();
    // Walks straight to `point` in distance / speed seconds (a speed of 0 or less is the bystander's
    // own), turning towards it within 0.1 s, then stands and runs `callback`.
    engine::RoutineHandle Go(engine::Vector3 point, float speed, std::function<void()> callback);
    // A step aside or a flight is under way.
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

    engine::Transform* AnimatorTransform() const override { return BaseCharacter::AnimatorTransform(); }
    void SetReactionAnimation(ReactionAnimationType animation) override {
        BaseCharacter::SetReactionAnimation(animation);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::json::Members<NPC>& m);

private:
    void SetNegativeReactionAnimation(ReactionType reactionType);
    void TurnToHero();
    // Runs from the hero while it stays near; whether a step or flight is under way.
    bool OnEscapeFromCharacter(PlayerCharacter* hero);
    void OnFireAdded();
    // Runs from a burning fire that is near; whether a step or flight is under way.
    bool OnFireAddedAction(Fire* fire);
    void Flee(std::function<void()> then);
    // One second in a random flat direction.
    void StartMove(float velocity, FullBodyAnimationType animation, std::function<void()> then);
    // The visible body, else the bystander's own transform.
    engine::Transform* Body() const;
    bool BodyIsKinematic() const;
    void ShowEmoji(int index);

    static engine::Routine MoveRoutine(engine::Ref<NPC> self, float time, float velocity,
                                       FullBodyAnimationType animation, std::function<void()> then);
    static engine::Routine WalkRoutine(engine::Ref<NPC> self, engine::Vector3 point, float speed,
                                       std::function<void()> then);

    engine::RoutineHandle _moveRoutine;
    engine::Subscription _fireAdded;
};
