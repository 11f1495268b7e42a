/*
 * Pins a colour's progress icon on the interface over a point of the level. Create takes a bubble
 * from the scene's pool and Initialize gives it its point and icon; after that Update projects the
 * point again on each call through Follow. Once the point is gone the bubble gives itself back, so
 * whatever depends on the last use must be set again in Initialize.
 */
#include "characters/ObjectColorBubble.h"

#include "characters/ObjectColorBubbleFactory.h"

#include "foundation/GameSettings.h"
#include "foundation/Helpers.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ObjectColorBubble);

// Runs during static initialisation, so that level code can ask for a bubble through
// ObjectColorBubbleServices without including this class. The comma drops the result of SetCreator
// and yields true for the constant.
const bool ObjectColorBubble::_creatorInstalled =
    (SetCreator([](ObjectColor color, engine::Transform* owner) -> ObjectColorBubbleServices* {
         return Create(color, owner);
     }),
     true);

void ObjectColorBubble::Describe(engine::json::Members<ObjectColorBubble>& m) {
    m.Field("_icon", &ObjectColorBubble::_icon);
}

std::vector<std::string> ObjectColorBubble::RequiredReferences() {
    return {"_icon"};
}

ObjectColorBubble* ObjectColorBubble::Create(ObjectColor objectColor, engine::Transform* owner) {
    if (!owner) {
        engine::Log::Error("A colour bubble was asked for without a point to show it at.");
        return nullptr;
    }
    ObjectColorBubbleFactory* factory = ObjectColorBubbleFactory::Instance();
    if (!factory) {
        engine::Log::Error("A colour bubble was asked for, but the scene has no colour bubble factory.");
        return nullptr;
    }
    ObjectColorBubble* bubble = factory->Create();
    if (bubble) bubble->Initialize(objectColor, owner);
    return bubble;
}

void ObjectColorBubble::Initialize(ObjectColor objectColor, engine::Transform* owner) {
    _owner = owner;
    const ProgressItemDescriptor* descriptor =
        GameSettings::Instance().GetProgressItemDescriptor(objectColor);
    if (!descriptor) {
        engine::Log::Warning(name() + ": the settings have no progress icon for the colour " +
                             std::to_string(static_cast<int>(objectColor)) + "; the bubble keeps its icon.");
    } else if (_icon) {
        _icon->SetSprite(engine::Sprite::Create(descriptor->Icon(), {}));
    }
    // Placed at once, so that a bubble taken from the pool is not seen for a frame where it was last.
    Follow();
}

void ObjectColorBubble::Update() {
    // The Ref reads as null once the point is destroyed; returning here keeps Follow from
    // dereferencing it.
    if (!_owner) {
        Destroy();
        return;
    }
    Follow();
}

void ObjectColorBubble::Follow() {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // Without a gameplay camera, or off the interface's plane, the bubble stays where it is.
    if (!Helpers::WorldToScreenPoint(_owner->position(), parent, local)) return;
    // The point is local to the parent's rectangle, and a z of 0 keeps the bubble in its plane.
    transform()->SetLocalPosition({local.x, local.y, 0});
}
