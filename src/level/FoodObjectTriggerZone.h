#pragma once
// The table of the bystander who eats: every food of a wanted colour delivered to one of its zones is
// eaten (it moves to the plate, the belly swells over 4 s, the food goes), and once every wanted food is
// eaten the belly swells on and the bystander bursts, scattering copies of what he ate.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

class FatGuyStomachServices;
class NPCServices;
class ObjectTriggerZone;
class PlayerCharacterServices;
class PortableObject;
class TypedObjectTrigger;

class FoodObjectTriggerZone : public engine::Behaviour {
public:
    // The eating of one food: the move to the plate after a moment, the belly swelling meanwhile.
    static constexpr float kMoveDelay = 0.1f;
    static constexpr float kEatTime = 4;
    // The belly once every wanted food is eaten, and how long it swells to it before the burst.
    static constexpr float kFullBlend = 100;
    static constexpr float kBurstBlend = 150;
    static constexpr float kBurstTime = 1;
    // The burst: how high above the body's feet, how many copies of each eaten food, the hero's emoji.
    static constexpr float kBurstHeight = 1.5f;
    static constexpr int kCopiesPerFood = 10;
    static constexpr int kBurstEmoji = 12;

    FoodObjectTriggerZone() = default;
    // A copy (from a template) has the authored fields and has eaten nothing yet.
    FoodObjectTriggerZone(const FoodObjectTriggerZone& other)
        : Behaviour(other),
          _npc(other._npc),
          _fatGuyStomach(other._fatGuyStomach),
          _foodPose(other._foodPose),
          _typedObjectTrigger(other._typedObjectTrigger),
          _playerCharacter(other._playerCharacter),
          _zones(other._zones) {}

    // Set in the scene: the seated bystander and his stomach, where eaten food goes, the level's
    // collect goal (which says how much of each colour is wanted), the hero and the zones fed.
    engine::Ref<NPCServices> _npc;
    engine::Ref<FatGuyStomachServices> _fatGuyStomach;
    engine::Ref<engine::Transform> _foodPose;
    engine::Ref<TypedObjectTrigger> _typedObjectTrigger;
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    std::vector<engine::Ref<ObjectTriggerZone>> _zones;

    // Accepted foods, in order; those eaten so far; the foods wanted in all (each zone adds its
    // colour's target, saturating at the largest int, as an unset target is that large).
    const std::vector<engine::Ref<PortableObject>>& PortableObjects() const { return _portableObjects; }
    const std::vector<engine::Ref<PortableObject>>& Collected() const { return _collected; }
    int Count() const { return _count; }

    // A food delivered to one of the zones; ignored when absent, already accepted, or once its colour
    // has all the foods the goal wants of it.
    void OnObjectRecieved(PortableObject* portableObject);

    void Awake() override;

    static void Describe(engine::json::Members<FoodObjectTriggerZone>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_npc", "_fatGuyStomach", "_foodPose", "_typedObjectTrigger", "_playerCharacter"};
    }

private:
    int Wanted(const PortableObject& food) const;
    int AcceptedLike(const PortableObject& food) const;
    void StartEating(engine::Ref<PortableObject> food);
    void MoveToPlate(PortableObject* food) const;
    void Eaten(const engine::Ref<PortableObject>& food);
    engine::Tween TweenBlend(float end, float duration) const;
    void Burst();

    std::vector<engine::Ref<PortableObject>> _collected;
    std::vector<engine::Ref<PortableObject>> _portableObjects;
    int _count = 0;
    // The eating under way, which the next accepted food completes first.
    engine::Tween _eating;
    std::vector<engine::Subscription> _zoneSubscriptions;
};
