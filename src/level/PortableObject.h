#pragma once
// Anything that a character or a socket can pick up, carry and put down. Its colour tag is what
// trigger zones and goals count. A holder (PortableObjectReciever) takes it; while held it follows
// the holder in one of three ways (parented to the holder's hand at its hand pose, kinematic where
// it is, or by a fixed joint to the holder's body); dropped, it is a free body again. It switches
// its two helper lists with its state, shows a hint arrow until the hero first takes it, and owns
// the take feedback that highlights it and shows its take button.
#include <limits>
#include <vector>

#include "level/BaseCharacterFullBodyAnimationType.h"
#include "level/BaseCharacterTopAnimationType.h"
#include "level/IColoredObject.h"
#include "level/PlayerCharacterCustomCollider.h"
#include "level/TakeMethod.h"
#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"

namespace engine {
class Collider;
class ContentCheckReport;
class FixedJoint;
class MeshFilter;
class Rigidbody;
class Routine;
struct Collision;
}  // namespace engine

class HandHeldObject;
class HintArrow;
class PortableObjectHelper;
class PortableObjectInteractionFeedback;
class PortableObjectReciever;

class PortableObject : public engine::Behaviour, public IColoredObject {
public:
    // The re-take delay of an object taken without a touch.
    static constexpr float AutotakeTimeout = 1.0f;
    // The drag model of furniture pushed by the stick.
    static constexpr float forwardDirectionPercent = 0.9f;
    static constexpr float minForceScale = 0.5f;
    static constexpr float backDirectionMinValue = -0.1f;
    static constexpr float forwardDirectionMaxValue = 1.9f;
    // The push of the stick, in metres per second squared, before the drag model scales it.
    static constexpr float kDragAcceleration = 30;
    // The rope's raw pull is stretched by this, capped at kElasticForceLimit, and weighs in per
    // kilogram by kElasticPushScale (never more than the push itself).
    static constexpr float kElasticForceStretch = 5;
    static constexpr float kElasticForceLimit = 3;
    static constexpr float kElasticPushScale = 10 * 100;
    // Share of the way to the rope's heading turned per second.
    static constexpr float kElasticTurnRate = 5;

    // Set by the scene.
    ::ObjectColor _color = ::ObjectColor::None;
    // The hero offers the nearest object among those of the highest priority.
    int _priority = 0;
    // Taken by staying near it, without holding a touch.
    bool _autoTake = false;
    // Only its sign counts, for the drag model.
    float _dragDirection = 1;
    // The body and collider on this object when unset; an object without both cannot be taken.
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    // Follows the holder's hand (or snaps to its anchor) instead of a plain joint.
    bool _handHeld = false;
    // While held, the hero still turns towards where it walks.
    bool _handHeldStatic = false;
    // Enabled while held, disabled while free; the drop helpers the other way round.
    std::vector<engine::Ref<PortableObjectHelper>> _takeHelpers;
    std::vector<engine::Ref<PortableObjectHelper>> _dropHelpers;
    engine::Ref<HandHeldObject> _handHeldObject;
    // Top speed of a carrier holding it.
    float _limitedVelocity = std::numeric_limits<float>::infinity();
    // Angular speed cap of the drag model.
    float _limitedAngularVelocity = std::numeric_limits<float>::infinity();
    BaseCharacterTopAnimationType _topAnimationType = BaseCharacterTopAnimationType::Normal;
    BaseCharacterFullBodyAnimationType _fullBodyAnimationType = BaseCharacterFullBodyAnimationType::Normal;
    PlayerCharacterCustomCollider _characterCustomCollider = PlayerCharacterCustomCollider::None;
    // Drawn again as the highlight; the first filter on an object named "Mesh" when unset.
    engine::Ref<engine::MeshFilter> _meshFilter;
    bool _showHintAtStart = false;
    float _delayedHintTime = 5;
    bool _showDelayedHint = false;

    // With the new holder; Owner is still the previous one.
    engine::Event<PortableObjectReciever*> Taken;
    // With the holder that lets go; Owner is still set.
    engine::Event<PortableObjectReciever*> Dropped;

    ::ObjectColor ObjectColor() const override { return _color; }
    virtual BaseCharacterTopAnimationType TopAnimationType() const { return _topAnimationType; }
    virtual BaseCharacterFullBodyAnimationType FullBodyAnimationType() const {
        return _fullBodyAnimationType;
    }
    virtual int Priority() const { return _priority; }
    virtual float LimitedVelocity() const { return _limitedVelocity; }
    virtual void SetLimitedVelocity(float value) { _limitedVelocity = value; }
    virtual ::TakeMethod TakeMethod() const { return ::TakeMethod::Attach; }

    // Null when free.
    PortableObjectReciever* Owner() const { return _owner.get(); }
    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    bool AutoTake() const { return _autoTake; }
    bool HandHeldStatic() const { return _handHeldStatic; }
    PlayerCharacterCustomCollider CharacterCustomCollider() const { return _characterCustomCollider; }
    HandHeldObject* GetHandHeldObject() const { return _handHeldObject.get(); }
    void SetHandHeldObject(HandHeldObject* handHeldObject);
    PortableObjectInteractionFeedback* InteractionFeedback() const { return _interactionFeedback.get(); }
    // The collider's world bounds.
    engine::Bounds Bounds() const;
    // The bounds of the object's own mesh, taken at creation.
    engine::Bounds LocalBounds() const { return _localBounds; }
    // Zero when free, else the owner's position minus the centre of Bounds, both on the floor plane.
    engine::Vector3 DirectionToOwherUnorm() const;
    engine::Vector3 DirectionToOwher() const;
    float DistanceToOwner() const;
    // The collider's enabled flag: a disabled collider cannot be offered or hit.
    bool AllowsTake() const;
    void SetAllowsTake(bool allows);
    engine::Vector3 ElasticForce() const { return _elasticForce; }
    // Null while no arrow is shown.
    HintArrow* ShownHintArrow() const { return _hintArrow.get(); }
    // False for an object made without its body or collider: it is never offered, taken or dropped.
    bool IsTakeable() const { return _takeable; }

    // Called only by PortableObjectReciever; everything else takes and drops through the holder.
    virtual void Take(PortableObjectReciever* objectReciever);
    virtual void Drop();

    // Forwarded to the take feedback: the hero calls it every frame for the object it offers, with
    // its highlight material, and once with false and no material when it stops offering it.
    void Interact(bool interact, const engine::MaterialPtr& material);
    // The stick drags the held object: `value` is the carrier's flat heading (length up to 1) and
    // `maxVelocity` its speed. Pushing straight towards the carrier or straight away from it gives
    // the full force, pushing sideways-back less (half at a dot of -0.9 with the way to the carrier);
    // the rope's pull gathered since the last reset adds to the push (never more than the push
    // itself) and turns the object towards the rope. Speeds are capped afterwards.
    void AddForce(engine::Vector3 value, float maxVelocity);
    void ShowHintArrow();

    // The first take or drop helper of type T, null when none.
    template <class T>
    T* GetTakeHelper() const {
        return FirstOf<T>(_takeHelpers);
    }
    template <class T>
    T* GetDropelper() const {
        return FirstOf<T>(_dropHelpers);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::json::Members<PortableObject>& m);
    // A placed object needs its body and its collider on its own scene object.
    static void CheckPlacement(const PortableObject& object, engine::ContentCheckReport& report);

protected:
    void SetElasticForce(engine::Vector3 value) { _elasticForce = value; }

    engine::Vector3 _elasticForce;

private:
    template <class T>
    static T* FirstOf(const std::vector<engine::Ref<PortableObjectHelper>>& helpers) {
        for (const auto& helper : helpers) {
            if (auto* typed = dynamic_cast<T*>(helper.get())) return typed;
        }
        return nullptr;
    }

    void SetReciever(PortableObjectReciever* objectReciever);
    // Joined to the holder's body, or kinematic where it is when the holder asks for that.
    void HoldByJointOrKinematic(const PortableObjectReciever& objectReciever);
    void RemoveJoint();
    void SwitchHelpers(bool held);
    void HideHintArrow();
    engine::MeshFilter* FindMeshFilter() const;
    static engine::Routine ShowDelayedHint(engine::Ref<PortableObject> self, float delay);

    engine::Ref<PortableObjectInteractionFeedback> _interactionFeedback;
    engine::Ref<engine::FixedJoint> _joint;
    engine::Ref<PortableObjectReciever> _owner;
    engine::Bounds _localBounds;
    engine::Ref<HintArrow> _hintArrow;
    // Without a body and a collider the object is left out of carrying altogether.
    bool _takeable = true;
    // Contacts in the first second of the object's life are the level settling: no sound for them.
    double _createdAt = 0;
};
