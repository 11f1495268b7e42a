#pragma once
// A shade over its whole rectangle with a soft-edged rectangular hole around one focused rectangle,
// which tutorials use to point at a button or panel. Three rectangles in the shade's local space make
// its mesh: its own rectangle O, the focused one grown by the margin M, and the focused one shrunk by
// the padding P. Outside M it is drawn fully, between M and P it fades by its texture (used like a
// frame: opaque border, clear middle), inside P nothing is drawn. Nothing is clamped: a margin past
// the shade's edges or a padding past the focused rectangle's middle folds the triangles.
#include "platform/Bounds.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/render/Texture.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RectTransform.h"

namespace VantiqTools::UI {

class RectHoleShade : public engine::MaskableGraphic {
public:
    // Set in the scene; the texture is set from code.
    engine::TexturePtr _texture;
    engine::Rect _rect;
    float _margin = 100;
    float _padding = 0;

    const engine::TexturePtr& Texture() const { return _texture; }
    // Refreshes the material only when the texture changes.
    void SetTexture(engine::TexturePtr texture);
    // Stored only: the picture changes with the next focus or rebuild.
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; }
    float Padding() const { return _padding; }
    void SetPadding(float padding) { _padding = padding; }

    engine::Rect FocusedRect() const { return _rect; }
    void SetFocusedRect(engine::Rect rect);
    engine::Vector2 FocusedRectCenter() const { return _rect.center(); }
    void SetFocusedRectCenter(engine::Vector2 center);
    engine::Vector2 FocusedRectSize() const { return _rect.size(); }
    // Keeps the lower-left corner.
    void SetFocusedRectSize(engine::Vector2 size);
    engine::Rect MarnigRect() const;
    engine::Rect PaddingRect() const;

    void FocusOn(engine::Rect rect) { SetFocusedRect(rect); }
    void FocusOn(engine::Vector2 center, engine::Vector2 size);
    // An interface node: its rectangle through world space into the shade's. Any other node: only the
    // hole's centre moves to it, the size stays. Null: nothing.
    void FocusOn(const engine::Transform* target);
    // A rectangle in world space (its size as a direction, its centre as a point) in local space.
    engine::Rect GetLocalRectFromWorldRect(engine::Rect world) const;

    engine::TexturePtr mainTexture() const override;

    static void Describe(engine::json::Members<RectHoleShade>& m);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace VantiqTools::UI
