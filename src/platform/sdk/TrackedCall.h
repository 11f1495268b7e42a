#pragma once
// One analytics call as the SDK received it: which call, the event name where the call has one,
// and the arguments in the order they were passed.
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct TrackedCall {
    using Argument = std::variant<int, std::string>;

    std::string call;   // "trackEvent", "trackLevelStarted", ...
    std::string event;  // the name given to trackEvent; empty for the other calls
    std::vector<Argument> args;

    bool operator==(const TrackedCall&) const = default;
};

// The call as one compact JSON object: {"call":...,"event":...,"args":[...]}.
std::string ToJsonLine(const TrackedCall& tracked);
std::ostream& operator<<(std::ostream& out, const TrackedCall& tracked);

}  // namespace engine
