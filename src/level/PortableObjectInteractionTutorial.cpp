/*
 * Drives a bouncing take button over a carryable object through the HUD's element handler. Awake
 * looks the handler up once, SetActive creates and shows the element or hides it, and Update keeps
 * it over the object while active. All of them address the element by the object's instance id.
 */
#include "level/PortableObjectInteractionTutorial.h"

#include "level/HUDManagerServices.h"
#include "level/InteractionElementsHandlerServices.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(PortableObjectInteractionTutorial);

void PortableObjectInteractionTutorial::Describe(
    engine::json::Members<PortableObjectInteractionTutorial>& /*m*/) {}

int PortableObjectInteractionTutorial::ID() {
    return gameObject()->GetInstanceID();
}

void PortableObjectInteractionTutorial::Awake() {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    _interactionElementsHandler = hud ? hud->InteractionElementsHandler() : nullptr;
    // Default settings, since Describe registers no field a scene could fill.
    _interactionSettings = InteractionSettings();
}

void PortableObjectInteractionTutorial::SetActive(bool active) {
    _isActive = active;
    InteractionElementsHandlerServices* elements = _interactionElementsHandler.get();
    // With no HUD the flag above still changes, so IsActive answers correctly although nothing is
    // drawn.
    if (!elements) return;
    if (active) {
        elements->CreateElement(ID(), _interactionSettings);
        elements->SetElementBouncingActive(ID(), true);
        elements->ShowElement(ID(), true);
        // Placed at once, without waiting for the next Update.
        elements->SetInteractionElementPosition(ID(), transform()->position());
        return;
    }
    elements->SetElementBouncingActive(ID(), false);
    elements->HideElement(ID(), true);
}

void PortableObjectInteractionTutorial::Update() {
    if (!_isActive) return;
    if (auto* elements = _interactionElementsHandler.get()) {
        elements->SetInteractionElementPosition(ID(), transform()->position());
    }
}
