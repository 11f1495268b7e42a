#pragma once
// What the game's fuzz targets share: the authored content folder, and a log that drops every line
// (what the game reports about a bad input is expected, and writing it would slow the run).
#include "platform/ContentFolder.h"
#include "platform/Log.h"

namespace fuzz_support {

inline void QuietGameWithContent() {
    engine::ContentFolder::SetRoot(HOUSEDAYS_CONTENT_DIR);
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

}  // namespace fuzz_support
