#pragma once
// What the carryable objects and their tutorial hands use of the HUD's on-screen take buttons: one
// button per object, keyed by the instance id of the object's scene object. Every call does nothing
// while the buttons are switched off.
#include "platform/Vector.h"

class InteractionSettings;

class InteractionElementsHandlerServices {
public:
    virtual ~InteractionElementsHandlerServices() = default;

    // A known id does nothing.
    virtual void CreateElement(int id, const InteractionSettings& settings) = 0;
    virtual void ShowElement(int id, bool animated) = 0;
    // Removes the button; the id is free again.
    virtual void HideElement(int id, bool animated) = 0;
    virtual void SetElementBouncingActive(int id, bool bouncing) = 0;
    // The world point the button follows on screen.
    virtual void SetInteractionElementPosition(int id, engine::Vector3 worldPosition) = 0;
    // A completed button cannot be pressed.
    virtual void SetInteractionCompleted(int id, bool completed) = 0;
    // The fill of the button's ring, 0 to 1.
    virtual void SetInteractionProgress(int id, float progress) = 0;
};
