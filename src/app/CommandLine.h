#pragma once
// The flags of the housedays executable.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"

struct CommandLine {
    bool help = false;
    bool checkContent = false;
    bool headless = true;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::string dataDir;
    std::string contentDir;
    std::string remoteConfig;
    std::uint64_t seed = 0;
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the flags were understood
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);
std::string CommandLineHelp();
