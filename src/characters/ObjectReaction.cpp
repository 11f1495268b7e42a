/*
 * Pops a pooled emoji up over a world object, raises it, fades it and gives it back. Create
 * refuses an object that is already listed in _reactionTransforms; otherwise Initialize lists it
 * and starts a scale bounce along with the Rise coroutine. Rise ends in Destroy, and the return
 * event subscribed in Awake then takes the object off the list, which frees it for its next emoji.
 */
#include "characters/ObjectReaction.h"

#include <algorithm>

#include "characters/ObjectReactionFactory.h"

#include "foundation/Helpers.h"
#include "foundation/TweenPresets.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ObjectReaction);

namespace {
constexpr float kBounceMinScale = 0.25f;
constexpr float kBounceMaxScale = 1;
constexpr float kBouncePart = 0.25f;
constexpr float kBounceInPart = 0.25f;
// Heights above the object at the start and at the end of the rise.
constexpr float kStartHeight = 2;
constexpr float kEndHeight = 4;
}  // namespace

const bool ObjectReaction::_creatorInstalled =
    (SetCreator([](int index, engine::Transform* objectTransform) { Create(index, objectTransform); }), true);

void ObjectReaction::Describe(engine::json::Members<ObjectReaction>& m) {
    m.Inherit<TypedFactoryProduct>()
        .Field("_image", &ObjectReaction::_image)
        .Field("_lifetime", &ObjectReaction::_lifetime);
}

std::vector<std::string> ObjectReaction::RequiredReferences() {
    return {"_image"};
}

bool ObjectReaction::IsShownOver(const engine::Transform* objectTransform) {
    // Pruned on each query, since OnReturned removes only the entries of emoji that come back to
    // the pool.
    std::erase_if(_reactionTransforms, [](const Shown& shown) { return !shown.object || !shown.reaction; });
    return std::any_of(
        _reactionTransforms.begin(), _reactionTransforms.end(),
        [objectTransform](const Shown& shown) { return shown.object.get() == objectTransform; });
}

ObjectReaction* ObjectReaction::Create(int index, engine::Transform* objectTransform) {
    // Tested before the factory is asked, so a refused request takes nothing out of the pool.
    if (!objectTransform || IsShownOver(objectTransform)) return nullptr;
    ObjectReactionFactory* factory = ObjectReactionFactory::Instance();
    if (!factory) {
        engine::Log::Error("An emoji was asked for, but the scene has no emoji factory.");
        return nullptr;
    }
    ObjectReaction* reaction = factory->Create(index);
    if (reaction) reaction->Initialize(objectTransform);
    return reaction;
}

void ObjectReaction::Awake() {
    // Subscribed here and not in Initialize, which runs again on each reuse; the one subscription
    // serves them all.
    _returned = ReturnedToFactory.Subscribe([this](TypedFactoryProduct*) { OnReturned(); });
}

void ObjectReaction::Initialize(engine::Transform* objectTransform) {
    _objectTransform = objectTransform;
    _reactionTransforms.push_back(
        {engine::Ref<engine::Transform>(objectTransform), engine::Ref<ObjectReaction>(this)});
    engine::Transform* own = transform();
    // A reused emoji may carry the scale of a bounce cut short and the transparency of its last
    // fade, so both are reset before the new bounce starts.
    _restScale.Restore(*own);
    if (_image) _image->SetColor(engine::Color::white());
    // The bounce scales with the lifetime: the default of 2 passes 2 * 0.25 = 0.5.
    TweenPresets::DOBounce(own, kBounceMinScale, kBounceMaxScale, _lifetime * kBouncePart, kBounceInPart, 0)
        .SetTarget(static_cast<const engine::Object*>(this));
    engine::StartCoroutine(
        this, Rise(engine::Ref<ObjectReaction>(this), engine::Ref<engine::Transform>(objectTransform)));
}

// Back in the pool: the object may show its next emoji.
void ObjectReaction::OnReturned() {
    // Matched by emoji and not by object, because the object may be destroyed by now and its
    // reference null.
    std::erase_if(_reactionTransforms, [this](const Shown& shown) { return shown.reaction.get() == this; });
    _objectTransform = nullptr;
}

void ObjectReaction::Follow(engine::Vector3 worldPosition) {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // Without a gameplay camera, or off the interface's plane, the emoji stays where it is.
    if (!Helpers::WorldToScreenPoint(worldPosition, parent, local)) return;
    transform()->SetLocalPosition({local.x, local.y, 0});
}

// Both references are taken by value, so the coroutine keeps its own copies and can test them
// after each wait.
engine::Routine ObjectReaction::Rise(engine::Ref<ObjectReaction> self,
                                     engine::Ref<engine::Transform> object) {
    // Read once, so a later change of _lifetime does not touch a running rise. A lifetime of 0 or
    // less skips the loop, and the division by it is not reached.
    const float lifetime = self->_lifetime;
    const engine::Color faded{1, 1, 1, 0};
    float t = 0;
    while (self && object && t < lifetime) {
        t += engine::Time::deltaTime();
        // With a lifetime of 2, one second in gives a part of 0.5: the emoji is then 3 above the
        // object and half transparent.
        float part = t / lifetime;
        self->Follow(object->position() +
                     engine::Vector3::up() * engine::Mathf::Lerp(kStartHeight, kEndHeight, part));
        if (self->_image) self->_image->SetColor(engine::Color::Lerp(engine::Color::white(), faded, part));
        co_yield engine::NextFrame;
    }
    // Also reached when the object is destroyed in mid-rise, so the emoji still goes back.
    if (self) self->Destroy();
}
