/*
 * Appends sound starts to a list held as a service of the current engine, so recordings of
 * different engines stay apart.
 */
#include "platform/audio/HeadlessAudio.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {
namespace {

struct Recorded {
    std::vector<HeadlessAudio::Start> starts;
};

Recorded& Recording() {
    return Engine::Current().Service<Recorded>();
}

}  // namespace

void HeadlessAudio::Record(Start start) {
    Recording().starts.push_back(std::move(start));
}

// Refers to the live list: later recordings and Clear change what the caller sees, and may
// invalidate iterators.
const std::vector<HeadlessAudio::Start>& HeadlessAudio::Starts() {
    return Recording().starts;
}

int HeadlessAudio::CountOf(const std::string& clip) {
    const auto& starts = Recording().starts;
    return static_cast<int>(
        std::count_if(starts.begin(), starts.end(), [&](const Start& start) { return start.clip == clip; }));
}

void HeadlessAudio::Clear() {
    Recording().starts.clear();
}

}  // namespace engine
