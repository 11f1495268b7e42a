#pragma once
// On the raw image that shows a small 3D scene: the image shows the scene's texture, and the player
// spins the shown model about its own up axis by dragging across the image. At rest the model turns
// slowly on its own; a drag turns it with the finger (a frame without movement, not at all); after the
// release the last movement fades into the idle spin over _maxRotationTime seconds. Turns are per frame,
// whatever the frame's length.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RawImage.h"
#include "ui/UI3DScene.h"

class UIObjectRenderer : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> _UIObject;
    // Degrees of turn for a horizontal movement of one screen width.
    float _rotationScaler = 90;
    float _maxRotationTime = 1;
    // The idle spin, as a horizontal movement in pixels per frame.
    float _constDelta = -5;
    engine::Ref<engine::RawImage> _image;
    engine::Ref<UI3DScene> _scene;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<UIObjectRenderer>& m);
    static std::vector<std::string> RequiredReferences() { return {"_UIObject"}; }

private:
    // This frame's horizontal movement in pixels, and what is left of the drag's spin.
    float FrameMovement();

    float delta = 0;
    float time = 0;
    bool moved = false;
    bool draged = false;
};
