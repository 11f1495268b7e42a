#pragma once
// A seat of a level (bench, sofa, chair) with sitting positions. Bystanders listed on it sit down at
// the start, and bystanders walking into its trigger sit down while a position is free; a seated
// bystander's body rests on the seat while its own object sleeps. Tipped over, the seat stands
// everyone up, a step in front of where they sat, and a bystander steps aside, surprised.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class Collider;
}

class BaseCharacter;

class SitPlace : public engine::Behaviour {
public:
    // How far in front of its seat a character stands up.
    static constexpr float kStandUpStep = 1;

    SitPlace() = default;
    // A copy (from a template) has the authored fields and seats nobody yet.
    SitPlace(const SitPlace& other)
        : Behaviour(other),
          _standUpAngle(other._standUpAngle),
          _characters(other._characters),
          _sitPositions(other._sitPositions) {}

    // Set in the scene: the tilt from upright, in degrees, at which everyone stands up; the characters
    // seated at the start (at run time, those seated); the sitting positions, local to the seat.
    float _standUpAngle = 45;
    std::vector<engine::Ref<BaseCharacter>> _characters;
    std::vector<engine::Vector3> _sitPositions;

    // Stands a character of this seat up; a character seated elsewhere, or nowhere, is left alone.
    void StandUp(BaseCharacter* character);

    // The seat is upright enough to sit on.
    bool CanSeat() const;
    bool HasFreePositions() const { return !_freeSitPositions.empty(); }
    const std::vector<engine::Vector3>& FreeSitPositions() const { return _freeSitPositions; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::json::Members<SitPlace>& m);

private:
    void Sit(BaseCharacter* character);
    static engine::Routine Watch(engine::Ref<SitPlace> self);

    // Taken from the front, given back at the end.
    std::vector<engine::Vector3> _freeSitPositions;
    engine::RoutineHandle _watcher;
};
