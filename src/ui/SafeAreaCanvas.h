#pragma once
// Fits a panel to the part of the screen that notches and rounded corners leave free, by its
// anchors, with some pixels given back to each side (x left, y top, z right, w bottom). A safe area
// that is the whole screen is used as it is. It fits when it is made, or one frame after its start.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

class SafeAreaCanvas : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _safeZonePanel;
    bool _callInStart = false;
    engine::Vector4 _negateSafeZoneBy;

    // A canvas without pixels (not laid out yet) leaves the anchors as they are.
    void ApplySafeArea();

    void Awake() override;
    void Start() override;

    static void Describe(engine::json::Members<SafeAreaCanvas>& m);

private:
    static engine::Routine ApplyNextFrame(engine::Ref<SafeAreaCanvas> self);
};
