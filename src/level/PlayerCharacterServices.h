#pragma once
// What the level's objects, tutorials and devices need of the hero without depending on the
// characters: whether a holder is the hero, what it carries and offers, its animated body and arms,
// and when it takes, lets go of or comes near an object (the on-screen stick switches between take
// and put with these). The hero derives from this class.
#include "level/BaseCharacterTopAnimationType.h"
#include "platform/Event.h"

namespace engine {
class Transform;
}

class PortableObject;

class PlayerCharacterServices {
public:
    virtual ~PlayerCharacterServices() = default;

    // The empty-handed hero is about to take an object.
    inline static engine::Event<> PlayerTakeObject;
    // The object the hero held went away: put down, or taken from it by another holder.
    inline static engine::Event<> PlayerDropObject;
    // An object came within the hero's reach: on entering it and again when the hero puts it down.
    inline static engine::Event<PortableObject*> ObjectCanBeTaken;

    // The object the hero offers changed (null once it offers nothing), and the offered object again
    // a while after a put when it takes itself.
    engine::Event<PortableObject*> PlayerHasPortableObjectNear;

    // Null while the hero's hands are empty.
    virtual PortableObject* TakenObject() const = 0;
    // The visible body, which seats and reactions move; null without one.
    virtual engine::Transform* AnimatorTransform() const = 0;
    virtual void SetTopAnimation(BaseCharacterTopAnimationType animation) = 0;
};
