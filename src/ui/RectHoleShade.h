#pragma once
// A full-screen shade with a rectangular hole over one interface element. The hole is the focused
// element's rectangle grown by the padding; the margin is the room around it that others (a text)
// keep free. The shade's mesh is the four strips of its own rectangle around the hole.
#include <vector>

#include "platform/Bounds.h"
#include "platform/json/Members.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VantiqTools::UI {

class RectHoleShade : public engine::Graphic {
public:
    // Set in the scene.
    float _padding = 0;
    float _margin = 0;

    float Padding() const { return _padding; }
    void SetPadding(float padding);
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; }

    // The hole goes over the target's rectangle as it stands now; a null target leaves it as it was.
    void FocusOn(const engine::RectTransform* target);
    // In the shade's local space: the focused rectangle as it is, grown by the padding (the hole), and
    // grown by the margin.
    engine::Rect FocusedRect() const { return _focused; }
    engine::Rect HoleRect() const;
    engine::Rect MarnigRect() const;
    // The shaded parts of the shade's rectangle, in its local space: up to four strips, none in the hole.
    const std::vector<engine::Rect>& Mesh() const { return _mesh; }

    static void Describe(engine::json::Members<RectHoleShade>& m);

private:
    void RebuildMesh();

    engine::Rect _focused;
    std::vector<engine::Rect> _mesh;
};

}  // namespace VantiqTools::UI
