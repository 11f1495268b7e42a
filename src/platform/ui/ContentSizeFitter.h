#pragma once
// Sizes its own rectangle to the size that the enabled elements on its object would like (a text: its
// lines at its font size), on each axis set to fit; an unconstrained axis keeps the size it was given.
// It resizes in the layout pass after late update, only when the size differs, so a text set in any
// frame has its rectangle follow it before that frame is drawn.
#include "platform/Component.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

    // The fields that scene and prefab files set.
    static void Describe(json::Members<ContentSizeFitter>& m);

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

    void SetLayout() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
