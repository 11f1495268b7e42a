/*
 * Filters log lines by level and hands them to the installed sink, or to standard error when there
 * is none. The level and the sink are shared by all callers under one mutex. LogCapture borrows
 * both for its lifetime and puts them back at its end.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    // The sink is copied under the lock and called after its release, so a sink may itself log or
    // change the sink without deadlocking.
    Sink sink;
    {
        std::lock_guard lock(state.mutex);
        if (level < state.minimum) return;
        sink = state.sink;
    }
    std::string text(message);
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    auto previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() : _previousLevel(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::Info);
    // The sink holds `this`, so the capture must stay at its address until the destructor removes
    // the sink.
    _previous = Log::SetSink([this](LogLevel level, const std::string& text) {
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // Puts back what the constructor found, so nested captures must end in reverse order.
    Log::SetSink(std::move(_previous));
    Log::SetMinimumLevel(_previousLevel);
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int count = 0;
    for (const auto& line : _lines) {
        // An empty fragment is found in any text, so the default counts all lines of the level.
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : _lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
