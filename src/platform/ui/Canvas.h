#pragma once
// The root of a piece of interface. A root canvas on the screen sizes its rectangle to the pixels
// it covers and places itself: over everything (overlay: one unit is one pixel, at z 0), or in
// front of a camera at its plane distance, scaled so that it fills the camera's view there. Screen
// canvases draw in sorting order (higher on top); a nested canvas shares its root's order unless it
// overrides it.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Canvas>& m);
    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera that draws a camera-mode canvas and the event camera of a world canvas.
    Camera* worldCamera() const { return _worldCamera.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen canvases: the pixels the canvas covers (the camera's part of the screen when a camera
    // draws it). World canvases: empty.
    Rect pixelRect() const;
    // Camera mode without a camera works as an overlay, as on a device.
    bool drawsThroughCamera() const;

    // Sizes and places every root screen canvas again, for a camera that moved.
    static void ForceUpdateCanvases();
    // Sizes and places this canvas (roots on the screen only).
    void UpdateLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    float _scaleFactor = 1;
    Subscription _screenChanged;
};

}  // namespace engine
