#pragma once
// Where the SDK stand-in puts analytics: every call is kept in memory and appended, one JSON
// object a line, to analytics.jsonl in the data folder, so a run can be inspected afterwards.
#include <vector>

#include "platform/sdk/TrackedCall.h"

namespace engine {

class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void Append(TrackedCall tracked);
    const std::vector<TrackedCall>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<TrackedCall> _calls;
    // A folder that cannot be written is reported once, not on every event.
    bool _writeFailureReported = false;
};

}  // namespace engine
