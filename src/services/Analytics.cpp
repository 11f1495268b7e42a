#include "services/Analytics.h"

#include <unordered_map>
#include <utility>

#include "platform/Engine.h"
#include "platform/sdk/ZeloKit.h"

namespace {

using StepByLevel = std::unordered_map<int, int>;

const StepByLevel& EventStepByStartLevel() {
    static const StepByLevel steps{{3, 22}, {4, 28}, {5, 33}, {6, 38}};
    return steps;
}

const StepByLevel& EventStepByCompleteLevel() {
    static const StepByLevel steps{{1, 12}, {3, 27}};
    return steps;
}

const StepByLevel& GoHomeEventStepLevel() {
    static const StepByLevel steps{{2, 19}, {5, 37}};
    return steps;
}

// Belongs to the engine, like the saved progress that answers it.
struct FirstLoadSource {
    std::function<bool()> isFirstLoad;
};

std::function<bool()>& FirstLoad() {
    return engine::Engine::Current().Service<FirstLoadSource>().isFirstLoad;
}

void TrackLevelStep(const StepByLevel& steps, int level) {
    auto it = steps.find(level);
    if (it != steps.end()) Analytics::TrackEvent(Analytics::TutorialEventName, it->second, "");
}

}  // namespace

void Analytics::TrackTutorialEvent(int step, const std::string& stepDescription, bool firstLoadCondition) {
    bool firstLoad = !FirstLoad() || FirstLoad()();
    if (!firstLoadCondition || firstLoad) TrackEvent(TutorialEventName, step, stepDescription);
}

void Analytics::TrackEvent(const std::string& eventName, int eventParam1, const std::string& eventParam2) {
    engine::ZeloKit::trackEvent(eventName, eventParam1, 0, eventParam2);
}

void Analytics::TrackTutorialStartLevel(int level) {
    TrackLevelStep(EventStepByStartLevel(), level);
}

void Analytics::TrackTutorialCompleteLevel(int level) {
    TrackLevelStep(EventStepByCompleteLevel(), level);
}

void Analytics::TrackTutorialGoHome(int level) {
    TrackLevelStep(GoHomeEventStepLevel(), level);
}

void Analytics::SetFirstLoadSource(std::function<bool()> isFirstLoad) {
    FirstLoad() = std::move(isFirstLoad);
}
