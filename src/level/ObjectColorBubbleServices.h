#pragma once
// What the collect goal uses of the colour bubbles, which live with the characters above it: a bubble
// of an object colour pinned to a point of the level while the zone of that colour is active, given
// back when it is no longer wanted. The bubble derives from this class and installs how bubbles are
// made (from the bubble pool of the interface canvas); until then none are made and the goal plays on
// without them.
#include "foundation/ObjectColor.h"

namespace engine {
class Transform;
}

class ObjectColorBubbleServices {
public:
    using Creator = ObjectColorBubbleServices* (*)(ObjectColor color, engine::Transform* owner);

    virtual ~ObjectColorBubbleServices() = default;

    // A bubble of `color` following `owner`; null when no bubbles can be made. The bubble must be an
    // engine component, so that a handle to it reads null once it is destroyed.
    static ObjectColorBubbleServices* Create(ObjectColor color, engine::Transform* owner) {
        return _creator ? _creator(color, owner) : nullptr;
    }

    // Gives the bubble back to its pool.
    virtual void Destroy() = 0;

protected:
    static void SetCreator(Creator creator) { _creator = creator; }

private:
    inline static Creator _creator = nullptr;
};
