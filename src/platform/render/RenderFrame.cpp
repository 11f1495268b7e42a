/*
 * Turns the live scenes into a RenderFrame, a list of passes that a back end can draw without
 * looking at the scene objects again. BuildRenderFrame gathers meshes, lights and brush stamps
 * once, and PassOf then filters and sorts that shared gathering for one camera at a time. Canvases
 * come last: CanvasWalker flattens a canvas into UI items, and the finished pass joins either the
 * overlays or the pass of the camera it draws through. The camera passes must therefore exist, in
 * depth order, before the canvases are added, and the canvases are sorted only after the nested
 * ones have joined the same lists.
 */
#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/Transform.h"
#include "platform/render/Graphics.h"
#include "platform/render/PaintBrush.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// The match is exact, so a missing material and a shader of any other name are both drawn as
// Standard.
ShaderKind KindOf(const Material* material) {
    if (!material) return ShaderKind::Standard;
    if (material->shaderName() == "Unlit") return ShaderKind::Unlit;
    if (material->shaderName() == "Transparent") return ShaderKind::Transparent;
    return ShaderKind::Standard;
}

// Leaves distance at 0, because it depends on the camera; PassOf fills it in. Without a material
// the item keeps MeshItem's defaults: white, no emission and no texture. The mesh is dereferenced
// at once, so it must not be null.
MeshItem ItemOf(const MeshPtr& mesh, const Matrix4x4& matrix, const Material* material, std::string name) {
    MeshItem item;
    item.geometry = mesh->geometry;
    item.matrix = matrix;
    item.shader = KindOf(material);
    item.objectName = std::move(name);
    if (material) {
        // A material of another shader is drawn by its colour, as the built-in ones are.
        if (material->HasProperty("_Color")) item.color = material->GetColor("_Color");
        // The || binds tighter than the ?:, so either the keyword or the property is enough to
        // read the emission colour. A material that has the property glows by it even with the
        // keyword off.
        item.emission = material->IsKeywordEnabled("_EMISSION") || material->HasProperty("_EmissionColor")
                            ? material->GetColor("_EmissionColor")
                            : Color::black();
        if (auto texture = material->GetTexture("_MainTex")) item.texture = texture->name();
    }
    return item;
}

// Carries the sorting keys beside the item while PassOf sorts. MeshItem has no fields for them, so
// they are dropped once the order is settled.
struct SortedItem {
    MeshItem item;
    int layer = 0;
    int order = 0;
};

// What the scenes hold to draw this frame, gathered once for all cameras.
struct SceneContents {
    // Two different kinds of layer meet here: objectLayer is tested against a camera's culling
    // mask, while sortingLayer and sortingOrder decide the drawing order of transparent items.
    struct Drawn {
        MeshItem item;
        int objectLayer = 0;
        int sortingLayer = 0;
        int sortingOrder = 0;
    };
    // The object layer stays beside the stamp because the gathering is shared, and each camera
    // that draws into a texture picks the stamps it sees.
    struct Stamped {
        PaintStamp stamp;
        int objectLayer = 0;
    };
    std::vector<Drawn> drawn;  // renderers, then this frame's code-drawn meshes
    std::vector<LightItem> lights;
    std::vector<Stamped> stamps;
    Color ambient;
};

// A brush with a particle system gives one stamp for each particle, all with the brush's radius,
// value and erase flag, and none at its own position. With no particles it gives no stamp at all.
// A brush without a system gives one stamp where it stands.
void GatherStamps(std::vector<SceneContents::Stamped>& into) {
    for (PaintBrush* brush : FindObjectsOfType<PaintBrush>()) {
        // The enabled test comes first, so a disabled brush is not asked for its stamp.
        if (!brush->enabled() || !brush->StampsThisFrame()) continue;
        int layer = brush->gameObject()->layer();
        PaintStamp stamp{brush->transform()->position(), brush->_radius, brush->_value, brush->_erase};
        if (const ParticleSystem* system = brush->GetComponent<ParticleSystem>()) {
            for (const Particle& particle : system->particles()) {
                stamp.position = particle.position;
                into.push_back({stamp, layer});
            }
        } else {
            into.push_back({stamp, layer});
        }
    }
}

// Takes no account of cameras: culling by layer and sorting by distance are left to PassOf. With
// withStamps false the brushes are not asked and the stamp list stays empty.
SceneContents GatherScene(bool withStamps) {
    SceneContents scene;
    if (withStamps) GatherStamps(scene.stamps);
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        MeshPtr mesh = renderer->RenderedMesh();
        if (!renderer->enabled() || !mesh || !mesh->geometry) continue;
        scene.drawn.push_back({ItemOf(mesh, Matrix4x4::LocalToWorld(*renderer->transform()),
                                      renderer->sharedMaterial().get(), renderer->gameObject()->name()),
                               renderer->gameObject()->layer(),
                               SortingLayers::Index(renderer->sortingLayerName()), renderer->sortingOrder()});
    }
    // Meshes drawn from code have no sorting settings, so they take sorting layer index 0 and
    // order 0. Coming after the renderers, they also stay after them wherever the stable sorts in
    // PassOf find a tie.
    for (const MeshDraw& draw : Graphics::DrawsThisFrame()) {
        if (draw.mesh->geometry)
            scene.drawn.push_back(
                {ItemOf(draw.mesh, draw.matrix, draw.material.get(), draw.mesh->name), draw.layer, 0, 0});
    }
    for (Light* light : FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        scene.lights.push_back({light->type(), light->transform()->position(), light->transform()->forward(),
                                light->color(), light->intensity(), light->range()});
    }
    scene.ambient = RenderSettings::ambientLight();
    return scene;
}

// Builds one camera's pass from the shared gathering, which it leaves unchanged. The width and
// height are the screen's, and are used only when the camera has no target texture.
CameraPass PassOf(const Camera& camera, const SceneContents& scene, int width, int height) {
    CameraPass pass;
    pass.name = camera.gameObject()->name();
    pass.target = camera.targetTexture();
    // The camera's rect is in fractions of its target. A rect of x 0.5, y 0, width 0.5, height 1
    // on a 1920x1080 screen gives a viewport at 960, 0 that is 960 wide and 1080 high.
    Rect rect = camera.rect();
    float w = static_cast<float>(pass.target ? pass.target->width() : width);
    float h = static_cast<float>(pass.target ? pass.target->height() : height);
    pass.viewport = Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
    pass.position = camera.transform()->position();
    pass.rotation = camera.transform()->rotation();
    pass.orthographic = camera.orthographic();
    pass.fieldOfView = camera.fieldOfView();
    // A camera set up from a file may be degenerate; these keep its projection finite.
    pass.orthographicSize = std::max(camera.orthographicSize(), 1e-4f);
    pass.nearClip = std::max(camera.nearClipPlane(), 1e-3f);
    pass.farClip = camera.farClipPlane();
    // A viewport without height gets an aspect of 1 instead of a division by zero.
    pass.aspect = pass.viewport.height > 0 ? pass.viewport.width / pass.viewport.height : 1;
    pass.clearColor = camera.backgroundColor();
    // SolidColor clears colour and depth, Nothing clears neither, and any other flag clears the
    // depth alone.
    pass.clearColorBuffer = camera.clearFlags() == CameraClearFlags::SolidColor;
    pass.clearDepthBuffer = camera.clearFlags() != CameraClearFlags::Nothing;
    pass.ambient = scene.ambient;

    Vector3 forward = camera.transform()->forward();
    // The range is tested before the shift, since shifting an int by a negative count or by 32 and
    // more is undefined. Layer 5, for example, tests mask bit 32.
    auto seesLayer = [&](int layer) {
        return layer >= 0 && layer < 32 && (camera.cullingMask() & (1 << layer)) != 0;
    };
    std::vector<SortedItem> opaque, transparent;
    for (const SceneContents::Drawn& drawn : scene.drawn) {
        if (!seesLayer(drawn.objectLayer)) continue;
        MeshItem item = drawn.item;
        // This is depth along the view direction, not the straight-line distance: an origin 3 to
        // the side and 10 ahead has distance 10. It is taken from the mesh's origin, not its
        // bounds, and is negative behind the camera.
        item.distance = Vector3::Dot(item.matrix.translation - pass.position, forward);
        (item.shader == ShaderKind::Transparent ? transparent : opaque)
            .push_back({std::move(item), drawn.sortingLayer, drawn.sortingOrder});
    }
    // Only distance counts here; sorting layer and order have no effect on opaque items. Items at
    // equal distance keep the order they were gathered in.
    std::stable_sort(opaque.begin(), opaque.end(), [](const SortedItem& a, const SortedItem& b) {
        return a.item.distance < b.item.distance;
    });
    // Distance decides only between items of the same layer and order. An item in layer 0, order
    // 2, distance 5 is drawn before one in layer 1, order 0, distance 50, though the second is
    // farther away.
    std::stable_sort(transparent.begin(), transparent.end(), [](const SortedItem& a, const SortedItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.item.distance > b.item.distance;
    });
    for (auto& sorted : opaque) pass.opaque.push_back(std::move(sorted.item));
    for (auto& sorted : transparent) pass.transparent.push_back(std::move(sorted.item));

    pass.lights = scene.lights;
    if (pass.target) {
        for (const SceneContents::Stamped& stamped : scene.stamps) {
            if (seesLayer(stamped.objectLayer)) pass.stamps.push_back(stamped.stamp);
        }
    }
    return pass;
}

// A canvas below another that sorts on its own, with the fade and clip it is drawn under.
struct NestedCanvas {
    // Points at the canvas without owning it, so the canvas has to outlive the frame's building.
    // The clip has a meaning only while clipped is true.
    const Canvas* canvas;
    float alpha;
    bool clipped;
    Rect clip;
};

// Walks a canvas's objects in hierarchy order, which is the order they are drawn in.
class CanvasWalker {
public:
    explicit CanvasWalker(const Canvas& canvas) : _canvas(canvas) {}

    // The fade and clip are passed by value, so a change made at one object reaches its
    // descendants but not its siblings. Items go to out with parents before children; canvases
    // that sort on their own are only noted in nested, for AddCanvas to walk later.
    void Walk(Transform* at, float alpha, bool clipped, Rect clip, std::vector<UIItem>& out,
              std::vector<NestedCanvas>& nested) {
        GameObject* object = at->gameObject();
        // Returning here skips the children too, so an inactive object hides its whole subtree.
        if (!object->activeSelf()) return;
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Under a parent fade of 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its
            // parent groups.
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        }
        auto* rect = dynamic_cast<RectTransform*>(at);
        if (auto* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled() && rect) {
            // The mask clips by the upright box around its corners, and masks inside masks narrow
            // the clip further. This runs before the graphics are read, so graphics on the mask's
            // own object are clipped as well.
            Rect mine = ScreenRect(Corners(*rect));
            clip = clipped ? Intersect(clip, mine) : mine;
            clipped = true;
        }
        for (Graphic* graphic : object->GetComponents<Graphic>()) {
            if (!graphic->enabled() || !rect) continue;
            UIItem item;
            item.corners = Corners(*rect);
            item.color = graphic->color();
            item.color.a *= alpha;
            // Interface shaders that fade (the transit shadow's) do it through "_Fade".
            if (const auto& material = graphic->material(); material && material->HasProperty("_Fade"))
                item.color.a *= Mathf::Clamp01(material->GetFloat("_Fade"));
            item.clipped = clipped;
            item.clip = clip;
            item.objectName = object->name();
            // The general MaskableGraphic case is tried last, so a graphic that matches an earlier
            // type keeps its own kind. A graphic that matches none of them is left out.
            if (auto* image = dynamic_cast<Image*>(graphic)) {
                item.kind = UIItem::Kind::Image;
                item.sprite = image->spriteName();
                item.filled = image->type() == Image::Type::Filled;
                item.fillMethod = image->fillMethod();
                item.fillAmount = image->fillAmount();
                item.fillOrigin = image->fillOrigin();
                item.fillClockwise = image->fillClockwise();
                // An empty fill shows nothing, so no item is made. The amount is ignored for
                // images of other types.
                if (item.filled && item.fillAmount <= 0) continue;
            } else if (auto* raw = dynamic_cast<RawImage*>(graphic)) {
                item.kind = UIItem::Kind::RawImage;
                item.texture = raw->texture();
                item.uvRect = raw->uvRect();
            } else if (auto* text = dynamic_cast<Text*>(graphic)) {
                item.text = text->visibleText();
                if (item.text.empty()) continue;
                item.kind = UIItem::Kind::Text;
                // Size 14 at scale 1.5 becomes 21 pixels. The floor of 1 keeps tiny text from
                // rounding down to size 0.
                item.fontSize = std::max(
                    1, static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * Scale())));
                item.alignment = text->alignment();
                item.textBounds = LayOut(ScreenRect(item.corners), text->preferredWidth() * Scale(),
                                         text->preferredHeight() * Scale(), text->alignment());
            } else if (auto* shaped = dynamic_cast<MaskableGraphic*>(graphic)) {
                item.kind = UIItem::Kind::Mesh;
                item.texture = shaped->mainTexture();
                const VertexHelper& mesh = shaped->mesh();
                // Indices that point outside the vertex list are skipped one by one. The check
                // after the loop then drops the whole graphic if the rest do not make full
                // triangles: one bad index out of six leaves five vertices, and nothing is drawn.
                for (int index : mesh.indices()) {
                    if (index < 0 || index >= mesh.currentVertCount()) continue;
                    const UIMeshVertex& v = mesh.vertices()[static_cast<std::size_t>(index)];
                    item.triangles.push_back({ScreenPoint(at->TransformPoint(v.position)), v.uv0});
                }
                if (item.triangles.size() % 3 != 0) continue;
            } else {
                continue;
            }
            out.push_back(std::move(item));
        }
        for (int i = 0; i < at->childCount(); ++i) {
            Transform* child = at->GetChild(i);
            if (auto* canvas = child->gameObject()->GetComponent<Canvas>()) {
                // A switched-off canvas hides everything below it.
                if (!canvas->enabled()) continue;
                // The nested canvas takes along the fade and clip reached at this point, but its
                // objects stay out of this pass. A canvas that does not override sorting is walked
                // on like any other child, with this walker's scale and camera.
                if (canvas->overrideSorting()) {
                    nested.push_back({canvas, alpha, clipped, clip});
                    continue;
                }
            }
            Walk(child, alpha, clipped, clip, out, nested);
        }
    }

    // Rects that do not overlap give a size of zero, never a negative one: spans 0 to 10 and 20 to
    // 30 give x 20 and width 0.
    static Rect Intersect(Rect a, Rect b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }

private:
    // A text's lines are laid out by the font's rough metrics, in pixels of the canvas.
    float Scale() const { return _canvas.scaleFactor(); }

    // Relies on TextAnchor counting left to right, then top to bottom, so value 5 is column 2, row
    // 1. The width is capped to the box but the height is not, so tall text runs past it. In a box
    // 100 high, text 20 high in the middle row starts 40 above the bottom.
    static Rect LayOut(Rect box, float width, float height, TextAnchor alignment) {
        int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
        width = std::min(width, box.width);
        float x = box.x + (box.width - width) * 0.5f * static_cast<float>(column);
        // Rows count from the top; screen pixels from the bottom.
        float y = box.y + box.height - height - (box.height - height) * 0.5f * static_cast<float>(row);
        return Rect(x, y, width, height);
    }

    std::array<Vector2, 4> Corners(const RectTransform& rect) const {
        std::array<Vector3, 4> world = rect.GetWorldCorners();
        std::array<Vector2, 4> screen;
        for (int i = 0; i < 4; ++i)
            screen[static_cast<std::size_t>(i)] = ScreenPoint(world[static_cast<std::size_t>(i)]);
        return screen;
    }

    // On an overlay canvas, or one without a camera, world positions already count as screen
    // pixels and only lose their z.
    Vector2 ScreenPoint(Vector3 world) const {
        if (_canvas.renderMode() != RenderMode::ScreenSpaceOverlay && _canvas.worldCamera()) {
            world = _canvas.worldCamera()->WorldToScreenPoint(world);
        }
        return Vector2(world.x, world.y);
    }

    // Gives the upright box around the corners, so a rotated rect yields a larger one: a square of
    // side 10 turned by 45 degrees gives sides of about 14.1.
    static Rect ScreenRect(const std::array<Vector2, 4>& corners) {
        Vector2 lo = corners[0], hi = corners[0];
        for (Vector2 c : corners) {
            lo = Vector2(std::min(lo.x, c.x), std::min(lo.y, c.y));
            hi = Vector2(std::max(hi.x, c.x), std::max(hi.y, c.y));
        }
        return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    }

    const Canvas& _canvas;
};

// Adds this canvas's pass, then those of the canvases nested in it, all to the same flat list. A
// nested canvas can thus sort before or after its parent, and with equal keys the later stable
// sort keeps it after the parent.
void AddCanvas(const NestedCanvas& at, std::vector<CanvasPass>& into) {
    const Canvas& canvas = *at.canvas;
    CanvasPass pass;
    pass.sortingOrder = canvas.sortingOrder();
    const Canvas* sorting = canvas.overrideSorting() || canvas.isRootCanvas()
                                ? &canvas
                                : const_cast<Canvas&>(canvas).rootCanvas();
    pass.sortingLayer = SortingLayers::Index(sorting->sortingLayerName());
    pass.name = canvas.gameObject()->name();
    std::vector<NestedCanvas> nested;
    CanvasWalker(canvas).Walk(canvas.transform(), at.alpha, at.clipped, at.clip, pass.items, nested);
    into.push_back(std::move(pass));
    for (const NestedCanvas& inner : nested) AddCanvas(inner, into);
}

// A root canvas starts fully opaque and unclipped, so the empty rect is not read.
void AddCanvas(const Canvas& canvas, std::vector<CanvasPass>& into) {
    AddCanvas(NestedCanvas{&canvas, 1, false, Rect()}, into);
}

}  // namespace

RenderFrame BuildRenderFrame(int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras of equal depth keep the order in which allCameras returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    std::vector<const Camera*> screenCameras;
    // Brushes are asked only when some camera draws into a texture: a brush that stamps once keeps
    // its stamp for the first frame that can show it.
    bool textureCameras = std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->isActiveAndEnabled() && camera->targetTexture();
    });
    SceneContents scene = GatherScene(textureCameras);
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        CameraPass pass = PassOf(*camera, scene, width, height);
        // screenCameras and frame.screenCameras must grow together: the canvas loop below finds a
        // camera's place in the first and uses it as the index of its pass in the second.
        if (!pass.target) screenCameras.push_back(camera);
        (pass.target ? frame.textureCameras : frame.screenCameras).push_back(std::move(pass));
    }
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        // Canvases below a root are skipped here because the root's walk reaches them; adding them
        // here as well would draw them twice.
        if (!canvas->enabled() || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace)
            continue;
        if (canvas->drawsThroughCamera()) {
            // A canvas of a camera that does not draw this frame is not drawn either.
            auto found = std::find(screenCameras.begin(), screenCameras.end(), canvas->worldCamera());
            if (found != screenCameras.end())
                AddCanvas(
                    *canvas,
                    frame.screenCameras[static_cast<std::size_t>(found - screenCameras.begin())].canvases);
        } else {
            AddCanvas(*canvas, frame.overlays);
        }
    }
    auto bySorting = [](const CanvasPass& a, const CanvasPass& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    };
    std::stable_sort(frame.overlays.begin(), frame.overlays.end(), bySorting);
    for (auto& pass : frame.screenCameras)
        std::stable_sort(pass.canvases.begin(), pass.canvases.end(), bySorting);
    return frame;
}

}  // namespace engine
