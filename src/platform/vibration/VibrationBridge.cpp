/*
 * Records each vibration request, with its times and frame number, in a list that belongs to the
 * current engine, so another engine starts with its own.
 */
#include "platform/vibration/VibrationBridge.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace engine {
namespace {

struct RecordedCalls {
    std::vector<VibrationBridge::Call> calls;
};

RecordedCalls& Recorded() {
    return Engine::Current().Service<RecordedCalls>();
}

}  // namespace

void VibrationBridge::playVibration(std::int64_t durationMilliseconds, std::int32_t amplitude,
                                    bool isLowAmplitude) {
    Recorded().calls.push_back({durationMilliseconds, amplitude, isLowAmplitude, Time::time(),
                                Time::unscaledTime(), Time::frameCount()});
}

// Returns the live list, not a copy: later calls add to it and ClearCalls empties it.
const std::vector<VibrationBridge::Call>& VibrationBridge::Calls() {
    return Recorded().calls;
}

void VibrationBridge::ClearCalls() {
    Recorded().calls.clear();
}

}  // namespace engine
