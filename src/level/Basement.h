#pragma once
// Marks a level's floor: the meshes on this object and below it are what the gameplay camera frames
// when it shows the whole level. One per level scene, found on first use.
#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Basement : public engine::Behaviour {
public:
    // The cached basement while it lives; otherwise the one found in the loaded scenes, or null.
    static Basement* Instance();

    // The box around every shown mesh of the floor, grown from an empty box at the world origin, so
    // it always holds the origin (a floor away from it still frames it).
    engine::Bounds CalculateSceneBounds() const;

private:
    inline static engine::Ref<Basement> _instance;
};
