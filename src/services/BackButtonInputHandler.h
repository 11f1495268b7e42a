#pragma once
// Polls the back key every frame and offers each press to the back-button stack, unless the interface
// event system it watches is switched off (while an advertisement shows or a home scenario runs).
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/EventSystem.h"

class BackButtonInputHandler : public engine::Behaviour {
public:
    // Set in the scene: the interface event system. Unset means the key always works.
    engine::Ref<engine::EventSystem> _eventSystem;

    bool IsTouchEnabled() const;
    void Update() override;

    static void Describe(engine::json::Members<BackButtonInputHandler>& m);
};
