#pragma once
// An open screen as the draw-order registry sees it: its place in the stack (the canvas's sorting
// order), its distance from the interface camera, and its answer to the back key.
#include "services/IBackButtonHandler.h"

class IScreen : public IBackButtonHandler {
public:
    virtual int Order() const = 0;
    virtual void SetOrder(int value) = 0;
    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float value) = 0;
};
