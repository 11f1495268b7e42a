#pragma once
// A camera: where it stands and looks (its transform: forward is +z, up is +y), how it projects
// (perspective with a vertical field of view, or orthographic with a half height), and the part of
// the screen it draws into. It converts between world, viewport (0..1) and screen (pixels) points.
// Screen and viewport points carry the distance in front of the camera as z.
#include <vector>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/Vector.h"
#include "platform/render/RenderTexture.h"

namespace engine {

// What a camera clears before it draws: its background colour, only the depth (drawing over the
// cameras before it, as the interface camera does), or nothing.
enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Camera>& m);
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1e-2f, 179.0f); }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // The part of the screen drawn into, in viewport units (0..1).
    Rect rect() const { return _rect; }
    void SetRect(Rect viewport) { _rect = viewport; }
    float depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Where it draws: a render texture, or the screen when null. The pixel rect then follows the
    // texture's size.
    const RenderTexturePtr& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(RenderTexturePtr texture);

    // The drawn part of the screen in pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (z of the point is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera" in the loaded scenes, or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void OnEnable() override;

private:
    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    Rect _rect{0, 0, 1, 1};
    float _depth = 0;
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    int _cullingMask = -1;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    RenderTexturePtr _targetTexture;
};

}  // namespace engine
