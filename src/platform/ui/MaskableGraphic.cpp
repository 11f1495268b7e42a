#include "platform/ui/MaskableGraphic.h"

#include <utility>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Ref.h"
#include "platform/json/ValueTraits.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// The graphics waiting for a rebuild. It runs in the layout phase after the layout itself (made
// first, so its pass comes first), so a size that the layout changes is in this frame's mesh.
class GraphicRebuilds {
public:
    explicit GraphicRebuilds(Engine& engine) {
        engine.Service<LayoutRebuilder>();
        _phase = engine.Phase(FramePhase::Layout).Subscribe([this] { Run(); });
    }

    void Add(MaskableGraphic* graphic) { _queue.emplace_back(graphic); }

private:
    void Run() {
        // Marks made during the pass wait for the next frame.
        std::vector<Ref<MaskableGraphic>> queue = std::exchange(_queue, {});
        for (const Ref<MaskableGraphic>& graphic : queue) {
            if (graphic && graphic->verticesDirty() && graphic->isActiveAndEnabled()) graphic->Rebuild();
        }
    }

    std::vector<Ref<MaskableGraphic>> _queue;
    Subscription _phase;
};

}  // namespace

void MaskableGraphic::Describe(json::Members<MaskableGraphic>& m) {
    m.Inherit<Graphic>().Field("_maskable", &MaskableGraphic::_maskable);
}

TexturePtr MaskableGraphic::mainTexture() const {
    static const TexturePtr white = std::make_shared<Texture>("White", 4, 4);
    return white;
}

void MaskableGraphic::SetVerticesDirty() {
    if (_verticesDirty) return;
    _verticesDirty = true;
    EngineService<GraphicRebuilds>::Get().Add(this);
}

void MaskableGraphic::Rebuild() {
    _verticesDirty = false;
    _materialDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    ++_rebuildCount;
}

void MaskableGraphic::OnEnable() {
    // A graphic marked while switched off was left in the queue's past; it queues again.
    _verticesDirty = false;
    SetVerticesDirty();
}

void MaskableGraphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

void MaskableGraphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    Color32 tint(color());
    vh.AddVert({r.xMin(), r.yMin(), 0}, tint, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, tint, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, tint, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, tint, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
