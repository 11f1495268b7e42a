#pragma once
// Heavy furniture that the hero drags instead of carrying (take method Force): the stick pushes the
// object's body and the hero, joined to it, is pulled along. An elastic rope bent around it pulls
// back; the part of that pull pointing away from the hero is gathered, and when the hero lets go the
// object is flung along the gathered pull, like a stone from a slingshot.
//
// While held, the gathered forces live for one physics step: the rope adds to them, the hero reads
// them, and an Updater take helper clears them. Without one they pile up until the next take or drop.
#include "level/InteriorPortableObjectType.h"
#include "level/PortableObject.h"
#include "platform/Event.h"
#include "platform/rope/IRopeInteraction.h"

class InteriorPortableObject : public PortableObject, public Lashline::IRopeInteraction {
public:
    // The speed of a carrier of any such object; the cheat panel may change it.
    static inline float DefaultLimitedVelocity = 3;
    // The speed the object is flung at, whatever the size of the gathered pull.
    static constexpr float kThrowSpeed = 40;
    // How far beyond the object's side the carrier stands when it takes it.
    static constexpr float kCarrierGap = 0.5f;

    InteriorPortableObject() = default;
    // A copy (from a template) has the authored fields and has gathered nothing.
    InteriorPortableObject(const InteriorPortableObject& other)
        : PortableObject(other), IRopeInteraction(other), _objectType(other._objectType) {}

    // Set by the scene.
    InteriorPortableObjectType _objectType = InteriorPortableObjectType::None;

    InteriorPortableObjectType ObjectType() const { return _objectType; }
    // The rope's pull away from the carrier, gathered since the last reset.
    engine::Vector3 AccumulatedForce() const { return _accumulatedForce; }

    BaseCharacterTopAnimationType TopAnimationType() const override {
        return BaseCharacterTopAnimationType::Carry;
    }
    int Priority() const override { return 1; }
    // Only the shared value counts: the setter still writes the object's own, which nothing reads.
    float LimitedVelocity() const override { return DefaultLimitedVelocity; }
    ::TakeMethod TakeMethod() const override { return ::TakeMethod::Force; }

    void Take(PortableObjectReciever* objectReciever) override;
    // Lets go and throws the object along the gathered pull.
    void Drop() override;

    engine::Vector3 GetPointVelocity(engine::Vector3 worldPoint) const override;
    // The rope pulls the object: gathered, then applied to the body.
    void AddForceAtPosition(engine::Vector3 force, engine::Vector3 position, engine::ForceMode mode) override;

    void Awake() override;

    static void Describe(engine::json::Members<InteriorPortableObject>& m);

private:
    // The object and its carrier are put into a fixed starting pose: the object level on the floor,
    // the carrier at the side facing it, just beyond it, looking at it.
    void AlignBeforeTake(PortableObjectReciever& carrier);
    void ResetForces();

    engine::Vector3 _accumulatedForce;
    engine::Subscription _updated;
};
