#pragma once
// Keeps a model drawn by the interface shader from being culled: that shader scales the model to
// canvas units, far past the box its mesh reports.
#include "platform/render/Renderer.h"

class UI3DObject {
public:
    // The identifier of "_CustomScale", the scale the interface shader draws with.
    static int CustomScale();

    // A static mesh gets a box of 4000 a side about the origin, written into the shared mesh (so every
    // object drawing that mesh sees it); a skinned renderer gets its mesh's box with the extents times
    // the scale as its own local bounds. A `customScale` of 0 takes the scale from the shared
    // material's "_CustomScale". No renderer, a scale still 0, or another kind of renderer: nothing.
    void RecalculateBounds(engine::Renderer* renderer, float customScale);
};
