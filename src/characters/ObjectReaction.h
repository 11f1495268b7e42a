#pragma once
// An emoji that pops up over a world object, rises and fades out over its lifetime; a pooled product
// of ObjectReactionFactory whose type index is the emoji number. An object shows at most one emoji at a
// time: Create asks for nothing while the object's last one is still rising.
#include <vector>

#include "foundation/RestScale.h"
#include "foundation/factories/TypedFactoryProduct.h"
#include "level/ObjectReactionServices.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"

class ObjectReaction : public TypedFactoryProduct, public ObjectReactionServices {
public:
    ObjectReaction() = default;
    // A copy (made from a template) has not yet subscribed to its own return nor popped up.
    ObjectReaction(const ObjectReaction& other)
        : TypedFactoryProduct(other),
          ObjectReactionServices(other),
          _image(other._image),
          _lifetime(other._lifetime) {}

    // Set in the template.
    engine::Ref<engine::Image> _image;
    // Seconds from popping up to fading out.
    float _lifetime = 2;

    // Emoji `index` from the scene's emoji pool, rising over `objectTransform`. Null when that object
    // already shows an emoji, and (logged) when there is no pool or it has no such emoji.
    static ObjectReaction* Create(int index, engine::Transform* objectTransform);
    // Whether `objectTransform` shows an emoji now.
    static bool IsShownOver(const engine::Transform* objectTransform);

    // The object the emoji rises over; null once it is destroyed.
    engine::Transform* ObjectTransform() const { return _objectTransform.get(); }

    void Awake() override;

    static void Describe(engine::json::Members<ObjectReaction>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // The objects showing an emoji, each with the emoji over it. Weak both ways: an emoji destroyed
    // without going back to its pool (with the interface's scene, say) blocks its object no longer.
    struct Shown {
        engine::Ref<engine::Transform> object;
        engine::Ref<ObjectReaction> reaction;
    };
    inline static std::vector<Shown> _reactionTransforms;
    static const bool _creatorInstalled;

    void Initialize(engine::Transform* objectTransform);
    void OnReturned();
    // Places the emoji over the world point, if it can be seen through the cameras.
    void Follow(engine::Vector3 worldPosition);
    static engine::Routine Rise(engine::Ref<ObjectReaction> self, engine::Ref<engine::Transform> object);

    engine::Ref<engine::Transform> _objectTransform;
    // The emoji's own scale (one given back mid-bounce when its object is destroyed).
    RestScale _restScale;
    engine::Subscription _returned;
};
