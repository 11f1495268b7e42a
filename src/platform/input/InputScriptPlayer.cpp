#include "platform/input/InputScriptPlayer.h"

#include <algorithm>

#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Frame lengths are rounded to the nanosecond as the clock adds them; a time written as 1 is due in
// the frame that reaches 0.9999999 s.
constexpr double kToleranceSeconds = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script)
    : _script(std::move(script)), _anchorSeconds(Time::timeAsDouble()) {
    if (Finished()) return;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) _loads.push_back(SceneManager::GetSceneAt(i).name());
    _step = Input::BeforeStep().Subscribe([this] { Step(); });
    _loaded = SceneManager::sceneLoaded().Subscribe(
        [this](Scene scene, LoadSceneMode) { _loads.push_back(scene.name()); });
}

void InputScriptPlayer::Step() {
    while (!Finished() && Carry(_script.commands()[_next])) ++_next;
    if (Finished()) {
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
    if (Time::timeAsDouble() + kToleranceSeconds < _anchorSeconds + command.seconds) return false;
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
            // The input keeps one step per finger and frame, so the lift lands in the next frame.
            Input::InjectTouchDown(0, command.position);
            Input::InjectTouchUp(0);
            break;
        case Action::Quit:
            Application::Quit();
            break;
        case Action::WaitScene:
            break;
    }
    return true;
}

}  // namespace engine
