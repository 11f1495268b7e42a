#pragma once
// Lays the active children of its object out in a row, left to right, `spacing` apart inside its
// padding, at the sizes they have (it does not size them). The row as a whole sits in the padded area
// as the child alignment says, also when it is wider than the area. It places them in the layout pass
// after late update, after the content size fitters, so a child that fits its text is placed at the
// size it ends the frame with.
#include "platform/Component.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class HorizontalLayoutGroup : public Behaviour, public ILayoutController {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<HorizontalLayoutGroup>& m);

    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset value) { _padding = value; }
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }

    void SetLayout() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
