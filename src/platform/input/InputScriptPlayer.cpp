#include "platform/input/InputScriptPlayer.h"

#include <algorithm>
#include <optional>

#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Frame lengths are rounded to the nanosecond as the clock adds them; a time written as 1 is due in
// the frame that reaches 0.9999999 s.
constexpr double kToleranceSeconds = 1e-6;
// How often a page command taps while what it pages is still there.
constexpr double kPageSeconds = 0.25;
// How far a control may drift between two frames and still be held still.
constexpr float kStillPixels = 0.5f;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script)
    : _script(std::move(script)), _anchorSeconds(Time::timeAsDouble()), _commandSeconds(_anchorSeconds) {
    if (Finished()) return;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) _loads.push_back(SceneManager::GetSceneAt(i).name());
    _step = Input::BeforeStep().Subscribe([this] { Step(); });
    _loaded = SceneManager::sceneLoaded().Subscribe(
        [this](Scene scene, LoadSceneMode) { _loads.push_back(scene.name()); });
}

void InputScriptPlayer::Step() {
    while (!Finished() && !_timedOut && Carry(_script.commands()[_next])) {
        ++_next;
        _commandSeconds = Time::timeAsDouble();
    }
    if (Finished() || _timedOut) {
        _step.Reset();
        _loaded.Reset();
    }
}

bool InputScriptPlayer::Carry(const InputScript::Command& command) {
    using Action = InputScript::Action;
    if (command.action == Action::WaitScene) {
        auto load = std::find(_loads.begin(), _loads.end(), command.scene);
        if (load == _loads.end()) return false;
        _loads.erase(load);
        _anchorSeconds = Time::timeAsDouble();
        return true;
    }
    if (command.action == Action::WaitObject || command.action == Action::TapObject ||
        command.action == Action::TextObject || command.action == Action::Page)
        return CarryObjectWait(command);
    if (Time::timeAsDouble() + kToleranceSeconds < _anchorSeconds + command.seconds) return false;
    if (_holding) return CarryFingers(command);
    // What loaded so far came before this command and cannot be what a later wait waits for.
    _loads.clear();
    switch (command.action) {
        case Action::Down:
            Input::InjectTouchDown(command.finger, command.position);
            break;
        case Action::Move:
            Input::InjectTouchMove(command.finger, command.position);
            break;
        case Action::Up:
            Input::InjectTouchUp(command.finger);
            break;
        case Action::Tap:
            Tap(command.position);
            break;
        case Action::Fingers:
            return CarryFingers(command);
        case Action::Back:
            // On a phone the back key arrives as Escape.
            Keyboard::InjectPress(KeyCode::Escape);
            break;
        case Action::Quit:
            Application::Quit();
            break;
        default:
            break;
    }
    return true;
}

bool InputScriptPlayer::CarryObjectWait(const InputScript::Command& command) {
    using Action = InputScript::Action;
    double now = Time::timeAsDouble();
    GameObject* object = ScriptedTarget::Find(command.scene, command.object);
    // Only an input field can be typed into; anything else of that name is waited past.
    auto* field = object ? object->GetComponent<InputField>() : nullptr;
    if (command.action == Action::TextObject && !field) object = nullptr;
    // Looked at in every frame, so that a tap is due as soon as it has held still.
    std::optional<Vector2> point = SettledTapPoint(object);
    if (_paging) {
        if (now + kToleranceSeconds < _pageTapSeconds + kPageSeconds) return CheckTimeout(command);
        if (!object) {
            _paging = false;
            _anchorSeconds = now;
            return true;
        }
    }
    if (!point) return CheckTimeout(command);
    _anchorSeconds = now;
    if (command.action == Action::WaitObject) return true;
    if (command.action == Action::TextObject) {
        field->ActivateInputField();
        field->SetText(command.text);
        field->DeactivateInputField();
        return true;
    }
    Tap(*point);
    _loads.clear();
    if (command.action == Action::TapObject) return true;
    _paging = true;
    _pageTapSeconds = now;
    return CheckTimeout(command);
}

bool InputScriptPlayer::CheckTimeout(const InputScript::Command& command) {
    if (Time::timeAsDouble() > _commandSeconds + command.timeoutSeconds + kToleranceSeconds) {
        _timedOut = true;
        _timeoutReason = WhyNotReached(command);
        _paging = false;
        Application::Quit();
    }
    return false;
}

std::string InputScriptPlayer::WhyNotReached(const InputScript::Command& command) const {
    GameObject* object = ScriptedTarget::Find(command.scene, command.object);
    if (!object) return "no active object named " + command.object + " in " + command.scene;
    if (_paging) return command.object + " was still there after the taps";
    if (command.action == InputScript::Action::TextObject && !object->GetComponent<InputField>())
        return command.object + " is no input field";
    std::string obstacle = ScriptedTarget::Obstacle(*object);
    return obstacle.empty() ? command.object + " did not hold still" : obstacle;
}

std::optional<Vector2> InputScriptPlayer::SettledTapPoint(GameObject* object) {
    std::optional<Vector2> point = object ? ScriptedTarget::TapPoint(*object) : std::nullopt;
    bool settled = point && _seen.get() == object && _seenFrame + 1 == Time::frameCount() &&
                   Vector2::Distance(*point, _seenPoint) < kStillPixels;
    _seen = point ? object : nullptr;
    _seenPoint = point.value_or(Vector2());
    _seenFrame = Time::frameCount();
    return settled ? point : std::nullopt;
}

bool InputScriptPlayer::CarryFingers(const InputScript::Command& command) {
    if (!_holding) {
        // Evenly spaced across the middle of the screen, clear of its edges.
        float step = static_cast<float>(Screen::width()) / static_cast<float>(command.finger + 1);
        float middle = static_cast<float>(Screen::height()) / 2;
        for (int finger = 0; finger < command.finger; ++finger)
            Input::InjectTouchDown(finger, {step * static_cast<float>(finger + 1), middle});
        _holding = true;
        return false;
    }
    if (Time::timeAsDouble() + kToleranceSeconds < _anchorSeconds + command.seconds + command.holdSeconds)
        return false;
    for (int finger = 0; finger < command.finger; ++finger) Input::InjectTouchUp(finger);
    _holding = false;
    return true;
}

void InputScriptPlayer::Tap(Vector2 position) {
    // The input keeps one step per finger and frame, so the lift lands in the next frame.
    Input::InjectTouchDown(0, position);
    Input::InjectTouchUp(0);
}

}  // namespace engine
