/*
 * Parses a text script of touches, holds and waits into a list of commands, giving up at the first
 * line that is wrong. Load reads a file into a string and hands it to Parse, which cuts it into
 * lines and words. One ScriptReader takes the lines in order, since it carries the latest time,
 * the fingers that are down and the line of a quit from each line to the next. Its methods return
 * an empty string for success or else the reason, which Parse joins with the line number.
 */
#include "platform/input/InputScript.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

using Action = InputScript::Action;

constexpr int kFingers = 10;
// As far as a run may go (--seconds): beyond it a float clock no longer tells frames apart.
constexpr double kMaxSeconds = 1e7;
// Times this close are one time: a hold of 0.2 s from 0.1 s lifts at 0.3 s, not just after it.
constexpr double kSameSeconds = 1e-9;

struct ObjectWait {
    std::string_view name;
    Action action;
};

// These words open a line in place of a time, and ReadObjectWait parses what follows them.
constexpr std::array<ObjectWait, 4> kObjectWaits{{
    {"wait-object", Action::WaitObject},
    {"tap-object", Action::TapObject},
    {"text-object", Action::TextObject},
    {"page", Action::Page},
}};

// The two flags drive both the number of words expected and what is read, finger first and then
// position.
struct Syntax {
    std::string_view name;
    Action action;
    bool finger;
    bool position;
    std::string_view usage;
};

constexpr std::array<Syntax, 6> kTimedCommands{{
    {"down", Action::Down, true, true, "T down F X Y"},
    {"move", Action::Move, true, true, "T move F X Y"},
    {"up", Action::Up, true, false, "T up F"},
    {"tap", Action::Tap, false, true, "T tap X Y"},
    {"back", Action::Back, false, false, "T back"},
    {"quit", Action::Quit, false, false, "T quit"},
}};

// Returns views into the line, so the text must outlive them. "0.5 tap 10 20 # start" gives four
// words, and a blank or comment line gives none. The carriage return counts as space so that files
// with CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
    line = line.substr(0, line.find('#'));
    constexpr std::string_view kSpace = " \t\r";
    std::vector<std::string_view> words;
    for (std::size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;
         at = line.find_first_not_of(kSpace, at)) {
        std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word, as a finite number ("inf", "1e999", "2s" and "" are not).
bool ReadNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    // from_chars ignores the locale, so the decimal point is a dot everywhere. It accepts "-1",
    // which leaves the range to the callers.
    auto [stop, status] = std::from_chars(word.data(), end, out);
    return status == std::errc() && stop == end && std::isfinite(out);
}

std::string Quoted(std::string_view word) {
    return "'" + std::string(word) + "'";
}

// What a line may do depends on the lines above it.
class ScriptReader {
public:
    // Only a reference to the limits is kept, so they must outlive the reader.
    explicit ScriptReader(const InputScript::Limits& limits) : _limits(limits) {}

    // Empty when the line was read into `command`, else what is wrong with it.
    std::string Read(const std::vector<std::string_view>& words, InputScript::Command& command) {
        // Lines count from 1, so 0 means that no quit was read. Relies on words holding at least
        // one word, which Parse ensures.
        if (_quitLine) return "nothing may follow the quit on line " + std::to_string(_quitLine);
        if (words[0] == "wait-scene") return ReadWait(words, command);
        for (const ObjectWait& wait : kObjectWaits) {
            if (wait.name == words[0]) return ReadObjectWait(wait, words, command);
        }
        if (!ReadNumber(words[0], command.seconds))
            return Quoted(words[0]) + " is neither a wait nor a time in seconds";
        if (command.seconds < 0 || command.seconds > kMaxSeconds)
            return "the time " + Quoted(words[0]) + " is not 0 to 10000000 seconds";
        // A time equal to the last one is allowed, so several commands may share a moment.
        if (command.seconds + kSameSeconds < _lastSeconds)
            return "the time " + Quoted(words[0]) + " goes back before " + _lastTime + " above";
        _lastSeconds = command.seconds;
        _lastTime = Quoted(words[0]);
        if (words.size() < 2) return "a time needs a command after it";
        if (words[1] == "fingers") return ReadFingers(words, command);
        const Syntax* syntax = nullptr;
        for (const Syntax& candidate : kTimedCommands) {
            if (candidate.name == words[1]) syntax = &candidate;
        }
        if (!syntax) return "unknown command " + Quoted(words[1]);
        command.action = syntax->action;
        // The time and the command make 2 words: down needs 2 + 1 + 2 = 5, tap 4 and back 2.
        std::size_t expected = 2 + (syntax->finger ? 1 : 0) + (syntax->position ? 2 : 0);
        if (words.size() != expected)
            return std::string(syntax->name) + " is written " + std::string(syntax->usage);
        std::size_t next = 2;
        if (syntax->finger) {
            std::string_view word = words[next++];
            auto [stop, status] = std::from_chars(word.data(), word.data() + word.size(), command.finger);
            // Comparing stop with the end of the word refuses "1.5", where parsing halts at the
            // dot. The range check also keeps the index into _down valid in FollowFingers.
            if (status != std::errc() || stop != word.data() + word.size() || command.finger < 0 ||
                command.finger >= kFingers)
                return "the finger " + Quoted(word) + " is not 0 to 9";
        }
        if (syntax->position) {
            std::string reason = ReadCoordinate(words[next], "x", _limits.screenWidth, command.position.x);
            if (reason.empty())
                reason = ReadCoordinate(words[next + 1], "y", _limits.screenHeight, command.position.y);
            if (!reason.empty()) return reason;
        }
        return FollowFingers(command);
    }

private:
    std::string ReadWait(const std::vector<std::string_view>& words, InputScript::Command& command) {
        if (words.size() != 2) return "wait-scene is written wait-scene NAME";
        command.action = Action::WaitScene;
        command.scene = std::string(words[1]);
        // An unset sceneExists skips the check, so any name passes.
        if (_limits.sceneExists && !_limits.sceneExists(command.scene))
            return "there is no scene named " + Quoted(words[1]);
        StartAgain();
        return {};
    }

    std::string ReadObjectWait(const ObjectWait& wait, const std::vector<std::string_view>& words,
                               InputScript::Command& command) {
        bool typed = wait.action == Action::TextObject;
        std::string usage = std::string(wait.name) + " is written " + std::string(wait.name) +
                            (typed ? " SCENE/NAME VALUE [TIMEOUT]" : " SCENE/NAME [TIMEOUT]");
        // With a value, the timeout is the fourth word: "text-object Menu/Name Ann 5" types "Ann"
        // with a timeout of 5. The value is a single word, as the line was split at spaces.
        std::size_t wordsBeforeTimeout = typed ? 3 : 2;
        if (words.size() != wordsBeforeTimeout && words.size() != wordsBeforeTimeout + 1) return usage;
        if (typed) command.text = std::string(words[2]);
        std::size_t slash = words[1].find('/');
        // The first slash divides the word: "Menu/Panel/Ok" means the scene "Menu" and the object
        // "Panel/Ok". Either side being empty is an error.
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == words[1].size()) return usage;
        command.action = wait.action;
        command.scene = std::string(words[1].substr(0, slash));
        command.object = std::string(words[1].substr(slash + 1));
        if (command.scene != InputScript::kAnyScene && _limits.sceneExists &&
            !_limits.sceneExists(command.scene))
            return "there is no scene named " + Quoted(command.scene);
        // Without this word, timeoutSeconds keeps the default of Command.
        if (words.size() > wordsBeforeTimeout) {
            std::string_view timeout = words[wordsBeforeTimeout];
            if (!ReadNumber(timeout, command.timeoutSeconds) || command.timeoutSeconds <= 0 ||
                command.timeoutSeconds > kMaxSeconds)
                return "the timeout " + Quoted(timeout) +
                       " is not a number of seconds above 0, up to 10000000";
        }
        // A tap lands with finger 0; typing taps nothing.
        if (wait.action != Action::WaitObject && !typed && _down[0])
            return "finger 0 is already down, so " + std::string(wait.name) + " cannot tap";
        StartAgain();
        return {};
    }

    // A hold takes fingers 0 to N-1 for its whole length, so nothing may come before its lift.
    std::string ReadFingers(const std::vector<std::string_view>& words, InputScript::Command& command) {
        if (words.size() != 4) return "fingers is written T fingers N S";
        command.action = Action::Fingers;
        std::string_view count = words[2];
        // For this action command.finger holds how many fingers are held, not which one.
        auto [stop, status] = std::from_chars(count.data(), count.data() + count.size(), command.finger);
        if (status != std::errc() || stop != count.data() + count.size() || command.finger < 1 ||
            command.finger > kFingers)
            return "the count of fingers " + Quoted(count) + " is not 1 to 10";
        if (!ReadNumber(words[3], command.holdSeconds) || command.holdSeconds <= 0 ||
            command.seconds + command.holdSeconds > kMaxSeconds)
            return "the hold " + Quoted(words[3]) + " is not a number of seconds above 0, ending by 10000000";
        for (int finger = 0; finger < command.finger; ++finger) {
            if (_down[static_cast<std::size_t>(finger)])
                return "finger " + std::to_string(finger) + " is already down, so it cannot be held";
        }
        // The fingers are not marked in _down; moving the latest time to the lift does that work.
        // After "1 fingers 3 2" the next time may not be before 3, when the three fingers are up
        // again.
        _lastSeconds = command.seconds + command.holdSeconds;
        _lastTime = "the lift of the fingers held at " + Quoted(words[0]);
        return {};
    }

    // Times start again from the frame a wait is met.
    void StartAgain() {
        // Only the clock starts again. _down is left alone, so a finger put down before a wait is
        // still down after it and can be lifted there.
        _lastSeconds = 0;
        _lastTime.clear();
    }

    static std::string ReadCoordinate(std::string_view word, const char* axis, int size, float& out) {
        double value = 0;
        if (!ReadNumber(word, value)) return std::string(axis) + " " + Quoted(word) + " is not a number";
        // Checked as the game will read it: 1919.99999999 is 1920 as a float.
        out = static_cast<float>(value);
        // The size itself is off the screen: a width of 1920 allows 0 up to just below 1920.
        if (!(out >= 0 && out < static_cast<float>(size)))
            return std::string(axis) + " " + Quoted(word) + " is off the screen, which is " +
                   std::to_string(size) + " pixels " + (axis[0] == 'x' ? "wide" : "high");
        return {};
    }

    // A finger comes down only when it is up and moves or lifts only when it is down: the game would
    // quietly ignore anything else, and the script would no longer play what it says.
    std::string FollowFingers(const InputScript::Command& command) {
        auto finger = static_cast<std::size_t>(command.finger);
        std::string name = "finger " + std::to_string(command.finger);
        switch (command.action) {
            case Action::Down:
                if (_down[finger]) return name + " is already down";
                _down[finger] = true;
                break;
            case Action::Move:
                if (!_down[finger]) return name + " is not down";
                break;
            case Action::Up:
                if (!_down[finger]) return name + " is not down";
                _down[finger] = false;
                break;
            case Action::Tap:
                // A tap checks finger 0 but does not mark it down, so one tap may follow another
                // without an "up" between them.
                if (_down[0]) return "finger 0 is already down, so it cannot tap";
                break;
            case Action::Quit:
                _quitLine = command.line;
                break;
            default:
                break;
        }
        return {};
    }

    const InputScript::Limits& _limits;
    double _lastSeconds = 0;
    std::string _lastTime;
    std::array<bool, kFingers> _down{};
    int _quitLine = 0;
};

}  // namespace

std::string InputScript::Error::Describe(const std::string& file) const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, const Limits& limits, Error& error) {
    InputScript script;
    ScriptReader reader(limits);
    int line = 0;
    // The test includes text.size() so that a last line without a newline is read: "a\nb" starts
    // lines at 0 and 2, then stops at 4. The step counts skipped lines too, which keeps the
    // reported numbers true to the file.
    for (std::size_t start = 0; start <= text.size(); ++line) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string_view> words = Words(text.substr(start, end - start));
        start = end + 1;
        if (words.empty()) continue;
        Command command;
        // Set before Read, because a quit stores this number to refuse the lines after it.
        command.line = line + 1;
        std::string reason = reader.Read(words, command);
        if (!reason.empty()) {
            error = {line + 1, std::move(reason)};
            return std::nullopt;
        }
        script._commands.push_back(std::move(command));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, const Limits& limits,
                                             Error& error) {
    std::error_code status;
    std::ifstream in(file, std::ios::binary);
    // Opening alone is not enough, as some platforms let a directory be opened. With the
    // error_code overload a missing file gives false and does not throw.
    if (!std::filesystem::is_regular_file(file, status) || !in.is_open()) {
        error = {0, "cannot be read"};
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = {0, "cannot be read"};
        return std::nullopt;
    }
    return Parse(text, limits, error);
}

}  // namespace engine
