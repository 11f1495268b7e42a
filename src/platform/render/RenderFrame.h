#pragma once
// What a frame shows, gathered from the scenes in the order it is drawn: the cameras that draw into
// render textures, then the screen's cameras by depth (each clearing its part of the screen, drawing
// opaque geometry front to back, transparent geometry by sorting layer, order and back to front,
// then the canvases that draw through it), then the overlay canvases by sorting layer and order. A graphic's
// alpha is its colour's, times its canvas groups', times its material's "_Fade" where it has one.
// Render-texture cameras also carry the paint brushes of the layers they see (drawn after their
// geometry). Back ends draw it; tests read it.
#include <array>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Color32.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/MeshGeometry.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Camera;

enum class ShaderKind { Standard, Unlit, Transparent };

struct MeshItem {
    MeshGeometryPtr geometry;
    Matrix4x4 matrix;
    ShaderKind shader = ShaderKind::Standard;
    Color color = Color::white();
    Color emission = Color::black();
    std::string texture;  // a sprite name, or empty
    std::string objectName;
    float distance = 0;  // along the camera's view
};

// One disc of a PaintBrush, at a world position.
struct PaintStamp {
    Vector3 position;
    float radius = 0;
    Color32 value;
    bool erase = false;
};

struct LightItem {
    LightType type = LightType::Directional;
    Vector3 position;
    Vector3 direction;  // where the light goes
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

// A corner of an interface triangle, in screen pixels.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

struct UIItem {
    enum class Kind { Image, RawImage, Text, Mesh };
    Kind kind = Kind::Image;
    // Screen pixels, from the bottom left, counter-clockwise.
    std::array<Vector2, 4> corners;
    Color color = Color::white();
    std::string sprite;  // Image
    TexturePtr texture;  // RawImage
    Rect uvRect{0, 0, 1, 1};
    bool filled = false;  // Image of the Filled type
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    std::vector<UIVertex> triangles;  // Mesh: its triangles, three vertices each, in the texture
    std::string text;                 // Text
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Rect textBounds;  // where the laid-out text sits, in screen pixels
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
    std::string objectName;
};

struct CanvasPass {
    int sortingLayer = 0;  // its place in the project's sorting layers, before the order
    int sortingOrder = 0;
    std::string name;
    std::vector<UIItem> items;
};

struct CameraPass {
    std::string name;
    RenderTexturePtr target;  // null for the screen
    Rect viewport;            // pixels of the target
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float fieldOfView = 60, orthographicSize = 5, nearClip = 0.3f, farClip = 1000, aspect = 1;
    Color clearColor;
    bool clearColorBuffer = true;  // else only the depth is cleared
    bool clearDepthBuffer = true;
    Color ambient;
    std::vector<MeshItem> opaque;
    std::vector<MeshItem> transparent;
    std::vector<LightItem> lights;
    std::vector<CanvasPass> canvases;  // camera-mode canvases, after the geometry
    std::vector<PaintStamp> stamps;    // render-texture cameras only, in the order the brushes were found
};

struct RenderFrame {
    int width = 0, height = 0;
    std::vector<CameraPass> textureCameras;
    std::vector<CameraPass> screenCameras;
    std::vector<CanvasPass> overlays;
};

// The current scenes as a frame of a screen of the given size.
RenderFrame BuildRenderFrame(int width, int height);

}  // namespace engine
