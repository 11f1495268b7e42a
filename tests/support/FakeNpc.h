#pragma once
// A level character for tests of what makes characters react: it has no body to show or animate, and
// the test's subclass records the reactions it is asked for.
#include "level/NPCServices.h"
#include "platform/Component.h"

class FakeNpc : public engine::Behaviour, public NPCServices {
public:
    engine::Transform* AnimatorTransform() const override { return nullptr; }
    void SetReactionAnimation(BaseCharacterReactionAnimationType) override {}
};
