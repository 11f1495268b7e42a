#include "level/TutorialBlocker.h"

#include "foundation/IInterfaceCamera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

HOUSEDAYS_COMPONENT(TutorialBlocker);

namespace {

// The camera that sees an element's canvas: the interface camera for a canvas drawn through a camera
// (its own camera when no interface camera is found), none for an overlay canvas, whose world units are
// screen pixels.
engine::Camera* CanvasCamera(const engine::Component* element) {
    engine::Canvas* canvas = element ? element->GetComponentInParent<engine::Canvas>() : nullptr;
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root || !root->drawsThroughCamera()) return nullptr;
    static engine::Ref<IInterfaceCamera> cached;
    IInterfaceCamera* interfaceCamera = engine::CachedInstance(cached);
    engine::Camera* camera = interfaceCamera ? interfaceCamera->Camera() : nullptr;
    return camera ? camera : root->worldCamera();
}

engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) {
    auto part = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

// The world size of one unit of the element's canvas.
engine::Vector3 CanvasUnit(const engine::Transform* element) {
    engine::Canvas* canvas = element->GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->transform()->lossyScale() : engine::Vector3::one();
}

// Puts the element under a parent that may lie on another canvas (a screen drawn through the
// interface camera under the overlay of the blocker, and back), keeping its size in canvas units.
void MoveKeepingCanvasSize(engine::Transform* element, engine::Transform* parent) {
    engine::Vector3 size = Divide(element->lossyScale(), CanvasUnit(element));
    element->SetParent(parent, false);
    engine::Vector3 parentScale = parent ? parent->lossyScale() : engine::Vector3::one();
    engine::Vector3 unit = Divide(CanvasUnit(element), parentScale);
    element->SetLocalScale({size.x * unit.x, size.y * unit.y, size.z * unit.z});
}

}  // namespace

void TutorialBlocker::Describe(engine::json::Members<TutorialBlocker>& m) {
    m.Inherit<BaseTutorialHighlighter<TutorialBlocker>>()
        .Field("_hand", &TutorialBlocker::_hand)
        .Field("_handBack", &TutorialBlocker::_handBack)
        .Field("_handUp", &TutorialBlocker::_handUp)
        .Field("_handPress", &TutorialBlocker::_handPress)
        .Field("_scale", &TutorialBlocker::_scale)
        .Field("_scaleTime", &TutorialBlocker::_scaleTime)
        .Field("_pause", &TutorialBlocker::_pause)
        .Field("_pausePress", &TutorialBlocker::_pausePress)
        .Field("_pressCount", &TutorialBlocker::_pressCount);
}

std::vector<std::string> TutorialBlocker::RequiredReferences() {
    return {"_image", "_hand", "_handBack"};
}

void TutorialBlocker::Show(engine::Button* button, engine::Transform* buttonTransform, int step,
                           TutorialType type, const std::string& productId, bool isShadeVisible) {
    if (!buttonTransform) return;
    Show(button, buttonTransform, step, type, productId, isShadeVisible, buttonTransform->position());
}

void TutorialBlocker::Show(engine::Button* button, engine::Transform* buttonTransform, int /*step*/,
                           TutorialType /*type*/, const std::string& /*productId*/, bool isShadeVisible,
                           engine::Vector3 handWorldPosition) {
    auto* blockerRect = dynamic_cast<engine::RectTransform*>(transform());
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(buttonTransform);
    if (!button || !blockerRect || !buttonRect) {
        engine::Log::Error("The tutorial blocker needs a button and interface rectangles for both.");
        return;
    }
    // Hide returns only the button it remembers, so the one shown before must go home first.
    if (_buttonTransform) Hide();

    _button = button;
    _buttonTransform = buttonTransform;
    _sourceParent = buttonTransform->parent();
    _sourcePosition = buttonTransform->localPosition();
    _sourceSiblingIndex = buttonTransform->GetSiblingIndex();

    // Under the blocker the button is drawn above the shade and is the one thing left to tap, where it
    // showed on the screen before. The button and the hand's point are carried over through the screen.
    engine::Camera* sourceCamera = CanvasCamera(buttonTransform);
    engine::Camera* ownCamera = CanvasCamera(this);
    engine::Vector2 buttonScreen =
        engine::RectTransformUtility::WorldToScreenPoint(sourceCamera, buttonTransform->position());
    engine::Vector2 handScreen =
        engine::RectTransformUtility::WorldToScreenPoint(sourceCamera, handWorldPosition);
    MoveKeepingCanvasSize(buttonTransform, transform());
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(blockerRect, buttonScreen, ownCamera,
                                                                     local);
    buttonTransform->SetLocalPosition({local.x, local.y, 0});
    engine::Ref<TutorialBlocker> self(this);
    _hideOnClick = button->onClick.Add([self] {
        if (self) self->Hide();
    });

    engine::Rect buttonSize = buttonRect->rect();
    engine::Rect blockerSize = blockerRect->rect();
    engine::Vector2 ratio(blockerSize.width > 0 ? buttonSize.width / blockerSize.width : 0,
                          blockerSize.height > 0 ? buttonSize.height / blockerSize.height : 0);

    if (_handBack) {
        engine::Vector3 hand;
        if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(blockerRect, handScreen,
                                                                             ownCamera, hand))
            _handBack->SetPosition(hand);
        _handBack->SetAsLastSibling();
    }
    if (_hand) _hand->gameObject()->SetActive(true);
    StartPressAnimation();

    BaseTutorialHighlighter::Show(CanvasCamera(_image.get()), buttonTransform->position(), ratio.magnitude(),
                                  isShadeVisible);
}

void TutorialBlocker::Hide() {
    BaseTutorialHighlighter::Hide();
    _animation.Kill();
    _animation = {};
    if (_hand) _hand->gameObject()->SetActive(false);
    if (_button) _button->onClick.Remove(_hideOnClick);
    _hideOnClick = {};
    if (engine::Transform* buttonTransform = _buttonTransform.get()) {
        MoveKeepingCanvasSize(buttonTransform, _sourceParent.get());
        buttonTransform->SetLocalPosition(_sourcePosition);
        buttonTransform->SetSiblingIndex(_sourceSiblingIndex);
    }
    _button = nullptr;
    _buttonTransform = nullptr;
    _sourceParent = nullptr;
}

// Presses `_pressCount` times, rests for `_pause`, then starts over. The interface keeps its own time,
// so the hand goes on pressing whatever the game's time scale.
void TutorialBlocker::StartPressAnimation() {
    _animation.Kill();
    engine::Image* hand = _hand.get();
    if (!hand) return;
    engine::Ref<engine::Image> handRef(hand);
    engine::Ref<TutorialBlocker> self(this);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (int press = 0; press < _pressCount; ++press) {
        sequence.Append(engine::DOScale(hand->transform(), _scale, _scaleTime))
            .AppendCallback([self, handRef] {
                if (self && handRef) handRef->SetSprite(self->_handPress);
            })
            .AppendInterval(_pausePress)
            .AppendCallback([self, handRef] {
                if (self && handRef) handRef->SetSprite(self->_handUp);
            })
            .Append(engine::DOScale(hand->transform(), 1.0f, _scaleTime));
    }
    sequence.AppendInterval(_pause).OnComplete([self] {
        if (self) self->StartPressAnimation();
    });
    sequence.SetTarget(this).SetUpdate(true);
    _animation = sequence;
}
