#pragma once
// The tutorial's "press here" over one interface button: the screen darkened around a round hole on
// the button, the button lifted above the shade so that it alone takes the tap, and a hand pressing
// it over and over. A tap on the button ends it and puts the button back where it was. One per scene
// set; used by the home screen and its scenarios.
#include <string>

#include "level/BaseTutorialHighlighter.h"
#include "level/TutorialType.h"
#include "platform/Event.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

class TutorialBlocker : public BaseTutorialHighlighter<TutorialBlocker> {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _hand;
    engine::Ref<engine::Transform> _handBack;
    engine::SpritePtr _handUp;
    engine::SpritePtr _handPress;
    float _scale = 0.85f;
    float _scaleTime = 0.1f;
    float _pause = 1.0f;
    float _pausePress = 0.2f;
    int _pressCount = 2;

    // The hand presses at the button itself. `step`, `type` and `productId` say which tutorial asks and
    // change nothing.
    void Show(engine::Button* button, engine::Transform* buttonTransform, int step, TutorialType type,
              const std::string& productId, bool isShadeVisible);
    // A showing still on is ended first, so its button goes home before the next one is lifted.
    void Show(engine::Button* button, engine::Transform* buttonTransform, int step, TutorialType type,
              const std::string& productId, bool isShadeVisible, engine::Vector3 handWorldPosition);
    void Hide() override;

    // The button being shown, null while hidden.
    engine::Button* ShownButton() const { return _button.get(); }

    static void Describe(engine::json::Members<TutorialBlocker>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void StartPressAnimation();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Transform> _buttonTransform;
    engine::Ref<engine::Transform> _sourceParent;
    engine::Vector3 _sourcePosition;
    int _sourceSiblingIndex = 0;
    engine::EventToken _hideOnClick;
    engine::Sequence _animation;
};
