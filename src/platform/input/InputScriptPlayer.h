#pragma once
// Plays an input script on the current engine. At the start of each frame's input step it feeds
// every command that has come due, so a command at time T takes effect in the first frame whose game
// time reaches T after its anchor. A wait is met by a load of its scene since the last timed command
// was carried out (or since the start, where the scenes already loaded count), and each load meets one
// wait: a wait after a tap waits for a load the tap may have caused, never for one that came before.
// An object counts as tappable once it has been so at the same point in two frames in a row: a tap
// spans two frames, and a control that is still being placed (a pop-up scaling in) would lose it.
// An object wait that lasts longer than its timeout stops the script and asks the game to quit.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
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
    // Whether the run was ended by a wait, at WaitingLine, that outlasted its timeout.
    bool TimedOut() const { return _timedOut; }
    // What the timed-out wait was kept from: its object missing, covered or unable to be pressed.
    const std::string& TimeoutReason() const { return _timeoutReason; }

private:
    void Step();
    // Whether the command is due now; carries it out if so.
    bool Carry(const InputScript::Command& command);
    bool CarryObjectWait(const InputScript::Command& command);
    // Stops the script when the wait has outlasted its timeout; never done.
    bool CheckTimeout(const InputScript::Command& command);
    std::string WhyNotReached(const InputScript::Command& command) const;
    void Tap(Vector2 position);
    // Puts the fingers of a hold down, then waits at it until they lift; done once they have.
    bool CarryFingers(const InputScript::Command& command);
    // Where the object can be tapped, once it has held still there since the frame before.
    std::optional<Vector2> SettledTapPoint(GameObject* object);

    InputScript _script;
    std::size_t _next = 0;
    double _anchorSeconds;
    // When the current command became the one waited at.
    double _commandSeconds;
    // A page command that has tapped, and when it last did.
    bool _paging = false;
    double _pageTapSeconds = 0;
    bool _timedOut = false;
    std::string _timeoutReason;
    // A hold of fingers that is down.
    bool _holding = false;
    // What was tappable where in the last frame that looked.
    Ref<GameObject> _seen;
    Vector2 _seenPoint;
    int _seenFrame = -1;
    // Scenes loaded that no wait has taken yet.
    std::vector<std::string> _loads;
    Subscription _step;
    Subscription _loaded;
};

}  // namespace engine
