#pragma once
// The tutorial funnel: the event "tutor_step" with a step number, by which the publisher follows
// new players through loading, the first levels and the first visits home. Steps that belong to a
// level start, a won level or a tutorial way home come from the tables in Analytics.cpp.
#include <string>

class Analytics {
public:
    static constexpr bool IsDebugEnable = false;
    static constexpr const char* TutorialEventName = "tutor_step";
    static constexpr const char* StartLoadingEventDescription = "start_loading";
    static constexpr const char* FinishLoadingEventDescription = "finish_loading";

    // Sends the step unless it is limited to the first load and the saved progress says this is not
    // one (only then is the saved progress read).
    static void TrackTutorialEvent(int step, const std::string& stepDescription, bool firstLoadCondition);
    static void TrackEvent(const std::string& eventName, int eventParam1, const std::string& eventParam2);
    // Each sends its table's step for the level (the descriptor's Level), or nothing.
    static void TrackTutorialStartLevel(int level);
    static void TrackTutorialCompleteLevel(int level);
    static void TrackTutorialGoHome(int level);
};
