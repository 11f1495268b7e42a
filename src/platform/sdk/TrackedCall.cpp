/*
 * Writes a tracked call as one JSON object, for the analytics file and for streams alike.
 */
#include "platform/sdk/TrackedCall.h"

#include "platform/json/Node.h"

namespace engine {

std::string ToJsonLine(const TrackedCall& tracked) {
    json::Node line;
    line.SetObject();
    line.Slot("call").SetText(tracked.call);
    // An empty event is left out, whereas "args" is written even when it has no items.
    if (!tracked.event.empty()) line.Slot("event").SetText(tracked.event);
    json::Node& args = line.Slot("args");
    args.SetArray();
    for (const auto& arg : tracked.args) {
        json::Node& item = args.Append();
        // Numbers stay JSON integers, so 7 and "7" remain distinct.
        if (const int* number = std::get_if<int>(&arg)) {
            item.SetInteger(*number);
        } else {
            item.SetText(std::get<std::string>(arg));
        }
    }
    return json::Dump(line);
}

std::ostream& operator<<(std::ostream& out, const TrackedCall& tracked) {
    return out << ToJsonLine(tracked);
}

}  // namespace engine
