#pragma once
// The home tutorial's frame around one interface element: the screen shaded around a rectangular hole
// with an explanation above or below it. Any tap or the back key closes it and calls the caller back.
// While shown it sits on the back-button stack, once, however often it is shown.
#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/IBackButtonHandler.h"
#include "ui/RectHoleShade.h"

namespace Home::UI {

class TutorialRectHighlighter : public engine::Behaviour,
                                public IBackButtonHandler,
                                public engine::IPointerClickHandler {
public:
    struct ShowOptions {
        engine::Ref<engine::RectTransform> Target;
        // Follows the target every frame (the text stays where it was put).
        bool TargetTrackingEnabled = false;
        std::string Text;
        float Margin = 80;
        float Padding = 0;
        std::function<void()> Callback;
    };

    // Where the text band sits, as a fraction of the highlighter's height, when nothing moves it.
    static constexpr float kTextAnchor = 0.7f;

    // Set in the scene.
    engine::Ref<VantiqTools::UI::RectHoleShade> _shade;
    engine::Ref<engine::Text> _text;

    // Whether its own object is active.
    bool Visible() const;
    void SetVisible(bool visible);

    // No options: nothing. Showing again while shown takes the new options (the earlier callback is
    // dropped) and stays one entry on the back-button stack.
    void Show(std::optional<ShowOptions> options);
    void Show(engine::RectTransform* target, bool track, std::string text, std::function<void()> callback);
    // Hides, then calls the showing's callback; hidden already, it only stays invisible.
    void Hide();
    // Shows the text in a band at 70 % height, moved just above or below the hole when it would
    // cover it and there is room.
    void SetText(const std::string& text);

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<TutorialRectHighlighter>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static engine::Routine Track(engine::Ref<TutorialRectHighlighter> self);
    void SetTextAnchor(float y);

    std::optional<ShowOptions> _showOptions;
    engine::RoutineHandle _tracking;
};

}  // namespace Home::UI
