#include "platform/sdk/TrackedCall.h"

#include "platform/json/Json.h"

namespace engine {

std::string ToJsonLine(const TrackedCall& tracked) {
    json::Json line = json::Json::object();
    line["call"] = tracked.call;
    if (!tracked.event.empty()) line["event"] = tracked.event;
    json::Json args = json::Json::array();
    for (const auto& arg : tracked.args) {
        std::visit([&](const auto& value) { args.push_back(value); }, arg);
    }
    line["args"] = std::move(args);
    return json::Dump(line);
}

std::ostream& operator<<(std::ostream& out, const TrackedCall& tracked) {
    return out << ToJsonLine(tracked);
}

}  // namespace engine
