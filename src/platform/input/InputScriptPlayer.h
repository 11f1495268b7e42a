#pragma once
// Plays an input script on the current engine. At the start of each frame's input step it feeds
// every command that has come due, so a command at time T takes effect in the first frame whose game
// time reaches T after its anchor. A wait is met by a load of its scene since the last timed command
// was carried out (or since the start, where the scenes already loaded count), and each load meets one
// wait: a wait after a tap waits for a load the tap may have caused, never for one that came before.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/input/InputScript.h"

namespace engine {

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script);
    // It feeds from callbacks that point at it.
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    bool Finished() const { return _next >= _script.commands().size(); }
    // The line of the command it waits at; 0 once it is finished.
    int WaitingLine() const { return Finished() ? 0 : _script.commands()[_next].line; }

private:
    void Step();
    // Whether the command is due now; carries it out if so.
    bool Carry(const InputScript::Command& command);

    InputScript _script;
    std::size_t _next = 0;
    double _anchorSeconds;
    // Scenes loaded that no wait has taken yet.
    std::vector<std::string> _loads;
    Subscription _step;
    Subscription _loaded;
};

}  // namespace engine
