#pragma once
// A point of the house that a scripted scene can put a button over: it makes a scenario button on
// the home overlay at creation and keeps it over its own object until the holder goes, taking the
// button with it.
#include <string>
#include <vector>

#include "home/WorldSpaceBinder.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"

class ScenarioSimpleButton;

class ScenarioSimpleButtonHolder : public WorldSpaceBinder {
public:
    // Set in the scenario's template.
    engine::Ref<ScenarioSimpleButton> _buttonTemplate;
    engine::SpritePtr _icon;
    engine::Color _iconColor = engine::Color::white();
    bool _hideOnAwake = false;

    // Null until the holder is created, and once the button is gone.
    ScenarioSimpleButton* Button() const { return _button.get(); }
    engine::RectTransform* BindedObject() const override;
    // Subscribing to the holder subscribes to its button's taps; nothing without a button.
    engine::EventToken AddClick(engine::Event<ScenarioSimpleButton*>::Handler handler);
    void RemoveClick(engine::EventToken token);
    // The button's wait for a tap; ends at once without a button.
    engine::Routine WaitForClick();

    void Awake() override;

    static void Describe(engine::json::Members<ScenarioSimpleButtonHolder>& m);
    static std::vector<std::string> RequiredReferences();

private:
    engine::Ref<ScenarioSimpleButton> _button;
};
