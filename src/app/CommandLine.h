#pragma once
// The flags of the housedays executable.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"

// Without a mode the game opens a window where it can and runs headless where it cannot.
enum class DisplayMode { Auto, Headless, Window };

struct CommandLine {
    bool help = false;
    bool checkContent = false;
    DisplayMode display = DisplayMode::Auto;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshot;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::string dataDir;
    std::string contentDir;
    std::string remoteConfig;
    std::string inputScript;
    std::uint64_t seed = 0;
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the flags were understood
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);
std::string CommandLineHelp();
