/*
 * Turns the program's arguments into a filled set of options or one error text, and supplies the
 * help text. The parser walks the arguments from left to right, and values are checked as they are
 * met, whole numbers through a shared range-checking helper. The first mistake ends the walk and
 * leaves the options set so far in place, so a caller must look at the error before using them.
 * When a flag is repeated, the later one wins. Files and folders are only recorded here, not
 * opened.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Accepts a decimal number only when it uses up the whole text and lies within min and max, both
// included. "12x" fails because parsing stops at the x. On failure out keeps its old value.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but does not clear it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

// Nothing ties this text to the parser: a new flag, limit or default has to be changed here as
// well as in ParseCommandLine and the CommandLine defaults.
std::string CommandLineHelp() {
    return "usage: housedays [flags]\n"
           "  --headless            run without a window\n"
           "  --window              run in a window, or exit with 2 when none can be opened\n"
           "                        (without either: a window where there is a display, else headless)\n"
           "  --window-size WxH     the window's size in pixels (default 540x960)\n"
           "  --screenshot FILE     write the last drawn frame as a PNG when the run ends\n"
           "  --frames N            stop after N frames of 1/60 s, as an orderly quit\n"
           "  --seconds S           stop after S seconds of game time, as an orderly quit\n"
           "                        (without either the game keeps to real time until SIGINT or SIGTERM)\n"
           "  --data-dir DIR        where the saved progress lives (default: a per-user data folder)\n"
           "  --content DIR         the game's authored content (default: the built-in content folder)\n"
           "  --remote-config FILE  what the publisher SDK stand-in serves as the remote configuration\n"
           "  --input-script FILE   play the timed touches of FILE, one command a line (wait-scene NAME,\n"
           "                        T down F X Y, T move F X Y, T up F, T tap X Y, T quit; T in seconds, X "
           "and Y\n"
           "                        in pixels from the bottom left); real time then follows the frames, so a "
           "run\n"
           "                        is the same every time. Exit 2 on a wrong line, 3 when the run ends "
           "before\n"
           "                        the script does; after its last line the game goes on until the run "
           "ends\n"
           "  --seed N              seed of the engine's shared random generator (default 0)\n"
           "  --log-level LEVEL     info, warning, error or exception (default info)\n"
           "  --check-content       check the settings asset, every scene and prefab of the content folder\n"
           "                        and every one the game opens by name, then exit\n"
           "  --help                this text\n";
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    CommandLine& options = parsed.options;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as a
        // flag. Whatever comes next is taken, even if it starts with dashes. With nothing left it
        // sets the error, and the caller then breaks out of the loop.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                parsed.error = std::string(flag) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        // Parsing goes on after this flag, so a wrong flag later on the line still gives an error.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--check-content") {
            options.checkContent = true;
        } else if (flag == "--headless") {
            options.display = DisplayMode::Headless;
        } else if (flag == "--window") {
            options.display = DisplayMode::Window;
        } else if (flag == "--window-size") {
            if (!value(text)) break;
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
            // "960x2" is not a whole number. The missing x is tested first, before the position is
            // used to cut the text.
            auto x = text.find('x');
            long long width = 0, height = 0;
            if (x == std::string::npos || !ParseInt(text.substr(0, x), 64, 8192, width) ||
                !ParseInt(text.substr(x + 1), 64, 8192, height)) {
                parsed.error = "--window-size takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + text + "'";
                break;
            }
            options.windowWidth = static_cast<int>(width);
            options.windowHeight = static_cast<int>(height);
        } else if (flag == "--screenshot") {
            if (!value(options.screenshot)) break;
        } else if (flag == "--frames") {
            long long frames = 0;
            if (!value(text)) break;
            // Zero is allowed and differs from leaving the flag out, which keeps the optional
            // empty. The upper limit fits a 32-bit int, so the cast below loses nothing.
            if (!ParseInt(text, 0, 1'000'000'000, frames)) {
                parsed.error = "--frames takes a whole number of frames, not '" + text + "'";
                break;
            }
            options.frames = static_cast<int>(frames);
        } else if (flag == "--seconds") {
            if (!value(text)) break;
            char* end = nullptr;
            double seconds = std::strtod(text.c_str(), &end);
            // The empty text needs its own test, because strtod would stop at its end at once and
            // it would pass as 0. The finite test turns away "inf" and "nan", and also values too
            // large for a double, such as 1e999.
            if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7) {
                parsed.error = "--seconds takes a number of seconds, not '" + text + "'";
                break;
            }
            options.seconds = static_cast<float>(seconds);
        } else if (flag == "--data-dir") {
            if (!value(options.dataDir)) break;
            // An empty folder would quietly mean the default one, where another player's progress may be.
            if (options.dataDir.empty()) {
                parsed.error = "--data-dir takes a folder, not an empty text";
                break;
            }
        } else if (flag == "--content") {
            if (!value(options.contentDir)) break;
        } else if (flag == "--remote-config") {
            if (!value(options.remoteConfig)) break;
        } else if (flag == "--input-script") {
            if (!value(options.inputScript)) break;
            if (options.inputScript.empty()) {
                parsed.error = "--input-script takes a file, not an empty text";
                break;
            }
        } else if (flag == "--seed") {
            long long seed = 0;
            if (!value(text)) break;
            // The limit is the largest signed 64-bit value, so the cast to unsigned keeps the
            // number as typed.
            if (!ParseInt(text, 0, 0x7fffffffffffffffLL, seed)) {
                parsed.error = "--seed takes a non-negative whole number, not '" + text + "'";
                break;
            }
            options.seed = static_cast<std::uint64_t>(seed);
        } else if (flag == "--log-level") {
            if (!value(text)) break;
            // Names are matched exactly, so "Info" is refused.
            if (text == "info") {
                options.logLevel = engine::LogLevel::Info;
            } else if (text == "warning") {
                options.logLevel = engine::LogLevel::Warning;
            } else if (text == "error") {
                options.logLevel = engine::LogLevel::Error;
            } else if (text == "exception") {
                options.logLevel = engine::LogLevel::Exception;
            } else {
                parsed.error = "--log-level takes info, warning, error or exception, not '" + text + "'";
                break;
            }
        } else {
            // Arguments without dashes land here too, since the program takes no positional ones.
            parsed.error = "unknown flag '" + std::string(flag) + "'";
            break;
        }
    }
    return parsed;
}
