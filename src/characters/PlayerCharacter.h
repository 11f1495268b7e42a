#pragma once
// The hero: the character that the on-screen stick steers relative to the camera. It walks and turns
// on the floor in the physics step, keeps the carryable objects within its reach trigger, offers the
// best of them every frame (highlighted, with its take button) and takes it when the take interaction
// reports a completed take; a tap on the stick puts it down. When the level is won it lets go and
// dances. At home the same component wears the saved hat and suit.
//
// Furniture dragged on a rope (take method Force) is pushed by the stick instead of carried. While
// the rope pulls it back, a force arrow under it shows the gathered pull and the camera zooms out;
// letting go of the stick then throws it.
#include <string>
#include <vector>

#include "characters/BaseCharacter.h"
#include "characters/CharacterClothesController.h"
#include "characters/IPositiveReacting.h"
#include "level/PlayerCharacterCustomCollider.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace engine {
class Collider;
}

class InteriorPortableObject;

class PlayerCharacter : public BaseCharacter, public PlayerCharacterServices, public IPositiveReacting {
public:
    using CustomCollider = PlayerCharacterCustomCollider;
    using CharacterClothesController = ::CharacterClothesController;

    // After a put, an object that takes itself is offered again this much later.
    static constexpr float kAutoTakeReannounceDelay = 1.1f;
    // Objects this far from the heading, in degrees, are offered only when none is nearer to it.
    static constexpr float kOfferConeDegrees = 45;
    // After the ropes, before the take helpers: the hero reads the pull a rope gathered on what it
    // drags before the object's helper clears it.
    static constexpr int kFixedUpdateOrder = -50;
    // After a throw the camera follows again this much later.
    static constexpr float kThrowFollowDelay = 1.5f;
    // Letting go of a pull stronger than this sounds the rope going slack.
    static constexpr float kDropWireForce = 0.1f;
    // The force arrow's width at no force and from kArrowFullWidthForce on, and its longest length.
    static constexpr float kArrowNarrowWidth = 2;
    static constexpr float kArrowFullWidth = 1.2f;
    static constexpr float kArrowFullWidthForce = 1.2f;
    static constexpr float kArrowMaxLength = 2;
    // Where the visible body stands while the hero drags furniture.
    static constexpr engine::Vector3 kDragBodyOffset{0, 0, 0.3f};

    // Set by the scene.
    engine::Ref<engine::Transform> _headTransform;
    // Share of the way to the heading turned per second.
    float _rotationVelocity = 5;
    engine::Ref<engine::Transform> _forceArrow;
    // The camera follows only once it has this.
    engine::Ref<engine::Transform> _forceArrowBody;
    engine::MaterialPtr _highlightMaterial;
    // On only while the hero carries an object that asks for it.
    engine::Ref<engine::Collider> _mopCollider;
    CharacterClothesController _clothesController;
    // A hero made for an interface view: the camera does not follow it.
    bool _isUIPlayer = false;

    // A won level ends with one of these.
    static const std::vector<FullBodyAnimationType> _sceneCompleteAnimations;

    engine::Transform* HeadTransform() const { return _headTransform.get(); }
    float RotationVelocity() const { return _rotationVelocity; }
    void SetRotationVelocity(float value) { _rotationVelocity = value; }
    // The object offered, null when none; a change raises PlayerHasPortableObjectNear.
    PortableObject* HighLightedObject() const { return _highLightedObject.get(); }
    void SetHighLightedObject(PortableObject* object);
    // Radians about the up axis, measured from +z towards +x.
    float FaceAngle() const { return _faceAngle; }

    PortableObject* TakenObject() const override { return PortableObjectReciever::TakenObject(); }
    engine::Transform* AnimatorTransform() const override { return BaseCharacter::AnimatorTransform(); }
    void SetTopAnimation(TopAnimationType animation) override { BaseCharacter::SetTopAnimation(animation); }

    // The base rule, then the heading follows the new direction.
    void SetDirection(engine::Vector2 direction) override;
    void SetPositiveReactionAnimation() override { SetHappyLoop(); }
    void SetHat(const std::string& id) { _clothesController.SetHat(id); }
    void SetSuit(const std::string& id) { _clothesController.SetSuit(id); }
    // Dresses in the saved hat and suit.
    void UpdateClothes();

    // The object the hero would take now; false while it holds something or has nothing in reach.
    // Inside a 45-degree cone ahead the nearest object of the highest priority, else the nearest of
    // the highest priority anywhere in reach.
    bool NearestPortableObject(PortableObject*& found);
    // The take interaction completed a take.
    void Take();
    // The stick was tapped while carrying.
    void Put();
    // The level is won: let go, stop listening to the stick and dance.
    void OnSceneCompleted();
    // A tween of the body capsule's radius, tagged with the hero.
    engine::Tween ResizeCapsuleCollider(float size, float time);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<PlayerCharacter>& m);

protected:
    void OnPortableAway(PortableObjectReciever* reciever) override;
    void OnObjectAdded(PortableObject* portableObject) override;
    void OnObjectRemoved(PortableObject* portableObject) override;

private:
    // What the hero listens to. A copy (a hero made from a template) listens to nothing until it wakes.
    struct Subscriptions {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }

        engine::Subscription direction;
        engine::Subscription put;
        engine::Subscription take;
        engine::Subscription giftReward;
        engine::Subscription lookShop;
        engine::Subscription sceneCompleted;
    };

    void SubscribeToStick();
    void RemoveStickControls();
    void OnStickDirection(engine::Vector2 direction);
    void Offer();
    void AddToReach(PortableObject* object);
    // Destroyed objects and those inactive in the scene leave the reach set.
    void CleanReach();
    void ShrinkForceArrow();
    // The rope-furniture state of a physics step: the arrow and camera while pulling, the throw
    // when the stick lets go of a pull.
    void Pull(InteriorPortableObject& furniture, engine::Vector3 direction);
    // Shown exactly when `force` is above 0, along the furniture's gathered pull, under it.
    void ShowForceArrow(const InteriorPortableObject& furniture, float force);

    float _faceAngle = 0;
    engine::Ref<engine::Transform> _camera;
    // Keyed by instance id, in the order the objects came within reach.
    engine::OrderedMap<int, engine::Ref<PortableObject>> _canBeTaken;
    engine::Ref<PortableObject> _highLightedObject;
    // The instance id of the offered object, 0 for none.
    int _highLightedId = 0;
    Subscriptions _subscriptions;
};
