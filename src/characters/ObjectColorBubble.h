#pragma once
// The icon of an object colour pinned on screen over a point of the level (a zone's bubble root),
// telling which objects belong there; a pooled product of ObjectColorBubbleFactory. Its creator gives
// it back with Destroy once the zone wants nothing more; it gives itself back when its point is
// destroyed.
#include <string>
#include <vector>

#include "foundation/ObjectColor.h"
#include "foundation/factories/FactoryProduct.h"
#include "level/ObjectColorBubbleServices.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/ui/Image.h"

class ObjectColorBubble : public FactoryProduct, public ObjectColorBubbleServices {
public:
    // Set in the template.
    engine::Ref<engine::Image> _icon;

    // A bubble from the scene's pool showing `objectColor`'s progress icon over `owner`. Null, logged,
    // without an owner, a pool or its template.
    static ObjectColorBubble* Create(ObjectColor objectColor, engine::Transform* owner);

    // What it follows; null once that is destroyed.
    engine::Transform* Owner() const { return _owner.get(); }

    // Gives the bubble back to its pool.
    void Destroy() override { FactoryProduct::Destroy(); }

    void Update() override;

    static void Describe(engine::json::Members<ObjectColorBubble>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static const bool _creatorInstalled;

    void Initialize(ObjectColor objectColor, engine::Transform* owner);
    void Follow();

    engine::Ref<engine::Transform> _owner;
};
