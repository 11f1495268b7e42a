#pragma once
// The tutorial's pointing hand at a carryable object: it shows the object's own take button (the same
// HUD element, by the same id) bouncing over it, even while the hero is far away.
#include "level/InteractionSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class InteractionElementsHandlerServices;

class PortableObjectInteractionTutorial : public engine::Behaviour {
public:
    // The instance id of this scene object: the id of the object's take button.
    int ID();
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<PortableObjectInteractionTutorial>& m);

private:
    // Null when there is no HUD.
    engine::Ref<InteractionElementsHandlerServices> _interactionElementsHandler;
    InteractionSettings _interactionSettings;
    bool _isActive = false;
};
