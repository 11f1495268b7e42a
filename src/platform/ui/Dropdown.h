#pragma once
// A choice among options: a tap opens the list, choosing an option closes it and raises the value
// event with its index. The caption text shows the chosen option.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
        static void Describe(json::Members<OptionData>& m);
    };
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Dropdown>& m);

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Text* captionText() const { return _captionText.get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide();
    // Picks an option of the open list (what a tap on its row does), then closes it.
    void Choose(int index);

    // A scene's choice is kept within its options and shown.
    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Place(int index, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    bool _expanded = false;
    Ref<Text> _captionText;
};

}  // namespace engine
