#pragma once
// A short message box over everything: it slides up, stays for its duration and slides away; a tap
// closes it early. The loader form stays until hidden, with a loading indicator and a shade behind.
// Each alert is a fresh copy of the resource "UIAlert" on its own canvas, in the active scene, and
// destroys itself once it has gone. All its animations run on unscaled time.
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/IBackButtonHandler.h"

class UIAlert : public engine::Behaviour, public engine::IPointerClickHandler, public IBackButtonHandler {
public:
    class Options {
    public:
        const std::optional<std::string>& Message() const { return _message; }
        void SetMessage(std::optional<std::string> value) { _message = std::move(value); }
        // Seconds it stays once faded in; 0 or less: until hidden.
        float Duration() const { return _duration; }
        void SetDuration(float value) { _duration = value; }
        bool EnableShade() const { return _enableShade; }
        void SetEnableShade(bool value) { _enableShade = value; }
        bool EnableLoadingIndicator() const { return _enableLoadingIndicator; }
        void SetEnableLoadingIndicator(bool value) { _enableLoadingIndicator = value; }
        bool EnableCloseByClick() const { return _enableCloseByClick; }
        void SetEnableCloseByClick(bool value) { _enableCloseByClick = value; }

    private:
        std::optional<std::string> _message;
        float _duration = 1;
        bool _enableShade = false;
        bool _enableLoadingIndicator = false;
        bool _enableCloseByClick = true;
    };

    // Set in the template.
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _contentCanvasGroup;
    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::Text> _textView;
    engine::Ref<engine::GameObject> _loadingIndicator;

    // Null when the template cannot be loaded (logged).
    static UIAlert* Show(std::string message, float duration);
    static UIAlert* Show(Options options);
    static UIAlert* ShowLoader(std::string message);
    // The most recently shown alert that is not hiding, or null.
    static UIAlert* ActiveAlert();

    // Slides the alert away and destroys it; a second call while it hides does nothing.
    void Hide();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

private:
    void Begin(Options options);

    static std::vector<engine::Ref<UIAlert>> _activeAlerts;

    Options _options;
    engine::Tween _tween0;
    engine::Tween _tween1;
    engine::Tween _tween2;
    engine::Vector3 _visiblePosition;
    engine::Vector3 _invisiblePosition;
};
