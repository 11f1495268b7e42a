/*
 * Turns a level number into a tutorial step through three fixed tables and sends the step as an
 * SDK event. The level methods differ only in the table they pass to one shared lookup, and
 * everything ends in TrackEvent, the single place that calls the SDK.
 */
#include "services/Analytics.h"

#include <unordered_map>
#include <utility>

#include "foundation/GameStatistics.h"
#include "platform/sdk/ZeloKit.h"

namespace {

using StepByLevel = std::unordered_map<int, int>;

const StepByLevel& EventStepByStartLevel() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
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

// A level without an entry sends nothing: a won level 3 sends step 27 with an empty description, a
// won level 2 is silent.
void TrackLevelStep(const StepByLevel& steps, int level) {
    auto it = steps.find(level);
    if (it != steps.end()) Analytics::TrackEvent(Analytics::TutorialEventName, it->second, "");
}

}  // namespace

void Analytics::TrackTutorialEvent(int step, const std::string& stepDescription, bool firstLoadCondition) {
    if (!firstLoadCondition || GameStatistics::Instance().IsFirstLoad()) {
        TrackEvent(TutorialEventName, step, stepDescription);
    }
}

void Analytics::TrackEvent(const std::string& eventName, int eventParam1, const std::string& eventParam2) {
    // The number between the parameter and the text is fixed at 0 for every event sent from here.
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
