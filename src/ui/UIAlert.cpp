/*
 * Builds the alert's object tree in code, registers it as a resource, and takes each copy from
 * sliding in to its destruction. The Show forms all end in Show(Options), which copies the
 * template and calls Begin. Begin adds the alert to the shared list and starts the entry tweens;
 * the timer, a click or the back button leads to Hide, which stops them, plays the way out and
 * destroys the object. _tween1 doubles as the state: Hide returns at once when it is empty, so
 * Begin has to come first.
 */
#include "ui/UIAlert.h"

#include "foundation/Colors.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/content/RequiredContent.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/LoadingIcon.h"

using namespace engine;

// In order of showing, newest last. Hide takes its own entry out; entries whose alert was
// destroyed in another way stay until the next Hide or ActiveAlert drops them.
std::vector<Ref<UIAlert>> UIAlert::_activeAlerts;

namespace {

constexpr const char* kTemplate = "UIAlert";

// How far below its resting place the box starts, and how far it sinks again on leaving.
constexpr float kSlide = 200.0f;
constexpr int kAlertSortingOrder = 1000;

RectTransform* AddRect(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

// The game's alert: a box low in the middle of the screen over a full-screen shade.
GameObject* BuildAlertTemplate() {
    GameObject* root = GameObject::Create<RectTransform>("UIAlert");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kAlertSortingOrder);
    root->AddComponent<GraphicRaycaster>();
    auto* alert = root->AddComponent<UIAlert>();

    // Created before the content, so it is the earlier sibling and lies behind the box.
    RectTransform* shade = AddRect("Shade", root->transform());
    shade->SetAnchorMin({0, 0});
    shade->SetAnchorMax({1, 1});
    shade->SetSizeDelta({0, 0});
    alert->_shade = shade->gameObject()->AddComponent<Image>();
    shade->gameObject()->SetActive(false);

    RectTransform* content = AddRect("Content", root->transform());
    content->SetAnchorMin({0.5f, 0.25f});
    content->SetAnchorMax({0.5f, 0.25f});
    content->SetSizeDelta({860, 220});
    content->gameObject()->AddComponent<Image>()->SetColor(Color(0.11f, 0.07f, 0.2f, 0.94f));
    alert->_content = content;
    alert->_contentCanvasGroup = content->gameObject()->AddComponent<CanvasGroup>();

    RectTransform* text = AddRect("Text", content);
    text->SetAnchorMin({0, 0});
    text->SetAnchorMax({1, 1});
    // The anchors stretch over the box, so this is added to the box's size: the text gets 860 - 60
    // = 800 by 220 - 40 = 180.
    text->SetSizeDelta({-60, -40});
    alert->_textView = text->gameObject()->AddComponent<Text>();
    alert->_textView->SetFontSize(44);
    alert->_textView->SetAlignment(TextAnchor::MiddleCenter);
    alert->_textView->SetRaycastTarget(false);

    RectTransform* indicator = AddRect("LoadingIndicator", content);
    // Both anchors sit at the middle of the box's top edge, so the indicator is placed relative to
    // that edge.
    indicator->SetAnchorMin({0.5f, 1});
    indicator->SetAnchorMax({0.5f, 1});
    indicator->SetSizeDelta({96, 96});
    auto* spinner = indicator->gameObject()->AddComponent<Image>();
    spinner->SetRaycastTarget(false);
    indicator->gameObject()->AddComponent<LoadingIcon>()->_loadingIcon = spinner;
    alert->_loadingIndicator = indicator->gameObject();
    indicator->gameObject()->SetActive(false);
    return root;
}

// The comma expression drops Register's result and yields true, so initialising this constant at
// start-up is what performs the registration.
[[maybe_unused]] const bool templateRegistered = (Resources::Register(kTemplate, BuildAlertTemplate), true);
HOUSEDAYS_OPENS_PREFAB(kTemplate);

}  // namespace

UIAlert* UIAlert::Show(std::string message, float duration) {
    Options options;
    options.SetMessage(std::move(message));
    options.SetDuration(duration);
    return Show(std::move(options));
}

UIAlert* UIAlert::ShowLoader(std::string message) {
    Options options;
    options.SetMessage(std::move(message));
    // Not above 0, so Begin adds no timed hide. With closing by click off as well, the loader
    // ignores taps and the back button and waits for a call to Hide.
    options.SetDuration(-1);
    options.SetEnableLoadingIndicator(true);
    options.SetEnableCloseByClick(false);
    options.SetEnableShade(true);
    return Show(std::move(options));
}

UIAlert* UIAlert::Show(Options options) {
    auto* original = Resources::Load<UIAlert>(kTemplate);
    if (!original) return nullptr;
    UIAlert* alert = Instantiate(*original);
    if (!alert) return nullptr;
    alert->Begin(std::move(options));
    return alert;
}

UIAlert* UIAlert::ActiveAlert() {
    // Dead entries go first, so the last one left is a living alert.
    std::erase_if(_activeAlerts, [](const Ref<UIAlert>& alert) { return !alert; });
    return _activeAlerts.empty() ? nullptr : _activeAlerts.back().get();
}

void UIAlert::Begin(Options options) {
    _options = std::move(options);
    _activeAlerts.emplace_back(this);
    if (_textView) _textView->SetText(_options.Message().value_or(std::string()));
    if (_loadingIndicator) _loadingIndicator->SetActive(_options.EnableLoadingIndicator());

    if (_shade) {
        _shade->gameObject()->SetActive(_options.EnableShade());
        if (_options.EnableShade()) {
            _shade->SetColor(Colors::ShadowInvisibleColor());
            _tween0 = DOColor(_shade.get(), Colors::ShadowVisibleColor(), 0.2f).SetUpdate(true);
        }
    }

    // The steps run one after another: with a duration of 1 the fade takes 0.3 s, the wait 1 s,
    // and Hide is called at 1.3 s. Without a canvas group the wait starts at once.
    Sequence show = Tweens::NewSequence();
    if (_contentCanvasGroup) {
        _contentCanvasGroup->SetAlpha(0);
        show.Append(DOFade(_contentCanvasGroup.get(), 1.0f, 0.3f).SetEase(Ease::OutCubic));
    }
    if (_options.Duration() > 0) {
        show.AppendInterval(_options.Duration());
        show.AppendCallback([this] { Hide(); });
    }
    // Tagged with the alert, so that nothing of it runs once the alert is gone.
    show.SetTarget(this).SetUpdate(true);
    _tween1 = show;

    if (_content) {
        // The copy's own position is read as the resting place before the box is moved. A box
        // resting at y = -100 starts at y = -300 and slides up.
        _visiblePosition = _content->localPosition();
        _invisiblePosition = _visiblePosition - Vector3(0, kSlide, 0);
        _content->SetLocalPosition(_invisiblePosition);
        _tween2 = DOLocalMove(_content.get(), _visiblePosition, 0.3f).SetEase(Ease::OutExpo).SetUpdate(true);
    }
}

void UIAlert::Hide() {
    if (!_tween1) return;
    // Done before the exit animation, so ActiveAlert stops returning this alert as soon as it
    // begins to leave.
    std::erase_if(_activeAlerts, [this](const Ref<UIAlert>& alert) { return !alert || alert.get() == this; });
    // The entry tweens drive the same colour, alpha and position as the exit ones below, and
    // _tween1 may still hold the timed call to Hide, so they are stopped first.
    _tween0.Kill();
    _tween1.Kill();
    _tween2.Kill();
    // Marks the alert as hiding: a click during the exit finds this empty and starts no second
    // one.
    _tween1 = Tween();

    if (_shade)
        DOColor(_shade.get(), Colors::ShadowInvisibleColor(), 0.2f).SetEase(Ease::InCubic).SetUpdate(true);
    if (_content) DOLocalMove(_content.get(), _invisiblePosition, 0.3f).SetEase(Ease::InExpo).SetUpdate(true);
    // The object may be destroyed by something else before the fade ends, so the callback holds a
    // reference it can test and does not rely on the alert itself.
    Ref<GameObject> self(gameObject());
    auto destroy = [self] {
        if (self) Destroy(self.get());
    };
    // With no fade there is no completion to wait for, so the object goes at once.
    if (!_contentCanvasGroup) {
        destroy();
        return;
    }
    // At 0.35 s this outlasts the shade's 0.2 s and the slide's 0.3 s, so destroying the object on
    // its completion cuts neither short.
    DOFade(_contentCanvasGroup.get(), 0.0f, 0.35f).SetEase(Ease::InCubic).SetUpdate(true).OnComplete(destroy);
}

void UIAlert::OnPointerClick(PointerEventData&) {
    if (_options.EnableCloseByClick()) Hide();
}

void UIAlert::OnBackButtonPressed(IBackButtonPressedEventArgs&) {
    if (_options.EnableCloseByClick()) Hide();
}
