#pragma once
// The HUD's quest-hint bubble: a text on a background that grows with it. Shown, it pops in; hidden,
// it pops out and switches off (at once when not animated). A show during a hide pops in from the
// scale the hide had reached. Whenever the text's rectangle changes size, the bubble takes that size
// plus the left and right padding of its layout group, and puts its lower-left corner on its
// parent's origin, so it grows to the right and upwards.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIElementLayoutHandler.h"

class IngameHint : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _hintText;

    // Looked up on first use: its own rectangle and layout group, and the text's size notifier.
    engine::RectTransform* RectTransform();
    engine::HorizontalLayoutGroup* HorizontalLayoutGroup();
    UIElementLayoutHandler* ElementLayoutHandler();

    void Show(const std::string& text, bool animated);
    void Hide(bool animated);

    void Awake() override;

    static void Describe(engine::json::Members<IngameHint>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void FitToText(engine::RectTransform* text);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<UIElementLayoutHandler> _elementLayoutHandler;
    engine::Subscription _textResized;
};
