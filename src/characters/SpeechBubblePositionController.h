#pragma once
// Keeps a dialog bubble on screen: shifts it sideways so that it stays at least 40 units inside the
// left and right edges of its canvas, by at most 300 either way. It runs whenever the bubble's
// rectangle changes size, and when the dialog shows a new line.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/RectTransform.h"

class SpeechBubblePositionController : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _canvasRectTransform;

    // The bubble's own rectangle, taken from its object on first use.
    engine::RectTransform* RectTransform();

    void ResetPosition();

    void OnRectTransformDimensionsChange() override { ResetPosition(); }

    static void Describe(engine::json::Members<SpeechBubblePositionController>& m);
    static std::vector<std::string> RequiredReferences();

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};
