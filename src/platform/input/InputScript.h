#pragma once
// A script of timed touches that plays the game without a person, read from a text file with one
// command a line; `#` starts a comment. T is seconds of game time after the last anchor (the start
// of the script, then each wait-scene that was met) and never goes back between anchors; F is a
// finger, 0 to 9; X and Y are pixels from the bottom left, inside the screen.
//   wait-scene NAME   wait until a scene of that name has loaded; later times count from that frame
//   wait-object S/N [TIMEOUT]
//                     wait until the first active object named N (or N(Clone)), in hierarchy order,
//                     in the loaded scene S (`*`: any scene) can be tapped: it has no button or an
//                     interactable one, and the interface's hit at its rectangle's centre is it or a
//                     child; later times count from that frame
//   tap-object S/N [TIMEOUT]
//                     wait so, then tap at that centre; later times count from the tap
//   text-object S/N VALUE [TIMEOUT]
//                     wait so for an input field, then type VALUE (one word) into it and end its
//                     edit, as a player would; later times count from then
//   page S/N [TIMEOUT]
//                     wait so, then tap it every 0.25 s until none is left; later times count from
//                     the frame it was gone
//                     A wait that lasts longer than TIMEOUT seconds of game time (60 unless written)
//                     ends the run at its line.
//   T down F X Y      finger F comes down at X, Y
//   T move F X Y      finger F moves to X, Y
//   T up F            finger F lifts where it is
//   T tap X Y         finger 0 comes down at X, Y and lifts the next frame
//   T fingers N S     fingers 0 to N-1 come down at N distinct points along the middle of the
//                     screen, held for S seconds and then lifted; later times count on from T,
//                     and none may come before the lift at T + S
//   T back            the back key is pressed
//   T quit            the game quits in an orderly way, saving the progress; nothing may follow
// A script is read strictly, so that a typing mistake stops the run before it starts rather than
// playing something else: a number is read to its last character and must be finite, a finger must
// be down to move or lift and up to come down, and a wait must name a scene the game has.
// Object waits find their objects by name, so a script outlives layout changes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

namespace engine {

class InputScript {
public:
    enum class Action {
        WaitScene,
        WaitObject,
        TapObject,
        TextObject,
        Page,
        Down,
        Move,
        Up,
        Tap,
        Fingers,
        Back,
        Quit
    };
    static constexpr double kDefaultTimeoutSeconds = 60;
    // The scene of an object wait that takes any loaded scene.
    static constexpr const char* kAnyScene = "*";

    struct Command {
        Action action = Action::Quit;
        // Where it stands in the file, counted from 1, so a run can say where it stopped.
        int line = 0;
        double seconds = 0;
        // The finger, or how many fingers a hold puts down.
        int finger = 0;
        // How long a hold of fingers lasts.
        double holdSeconds = 0;
        Vector2 position;
        std::string scene;
        // Object waits: the object's name and how long the wait may last.
        std::string object;
        // What a text-object types.
        std::string text;
        double timeoutSeconds = kDefaultTimeoutSeconds;
    };

    // What a script is checked against as it is read.
    struct Limits {
        int screenWidth = 0;
        int screenHeight = 0;
        // Whether a wait may name the scene; without it any name is taken.
        std::function<bool(const std::string&)> sceneExists;
    };

    struct Error {
        // 0 when the file as a whole is at fault.
        int line = 0;
        std::string reason;
        // "FILE:LINE: reason", or "FILE: reason" for the whole file.
        std::string Describe(const std::string& file) const;
    };

    static std::optional<InputScript> Parse(std::string_view text, const Limits& limits, Error& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, const Limits& limits,
                                           Error& error);

    const std::vector<Command>& commands() const { return _commands; }

private:
    std::vector<Command> _commands;
};

}  // namespace engine
