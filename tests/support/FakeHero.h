#pragma once
// The hero as far as the level's objects and the stick see it: a holder (of the given kind) that is
// the hero, with no animated body.
#include "level/PlayerCharacterServices.h"
#include "level/PortableObjectReciever.h"

template <class Holder = PortableObjectReciever>
class FakeHeroOf : public Holder, public PlayerCharacterServices {
public:
    PortableObject* TakenObject() const override { return Holder::TakenObject(); }
    engine::Transform* AnimatorTransform() const override { return nullptr; }
    void SetTopAnimation(BaseCharacterTopAnimationType) override {}
};
