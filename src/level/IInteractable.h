#pragma once
// What the scene's take registry drives every frame: one object's hold timer.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // The instance id of the object's scene object; its key in the registry and its take button's id.
    virtual int ID() = 0;
    virtual bool IsTouchHold() const = 0;
    virtual void SetIsTouchHold(bool hold) = 0;
    virtual void CustomUpdate(float deltaTime) = 0;
    // The take was triggered: the button is marked completed.
    virtual void ObjectHasTaken() = 0;
};
