#pragma once
// The base of a level's one goal. A goal watches one kind of progress, pushes a progress record to the
// HUD after every change and asks the level session to complete the level once it is reached. The base
// gives the HUD's day announcer the goal's text and day number, builds the progress records, and, by
// standing on the back-button stack, makes the back key open the pause screen while a level is played.
#include <optional>
#include <string>

#include "level/HUDManagerServices.h"
#include "platform/Component.h"
#include "platform/json/Members.h"
#include "services/IBackButtonHandler.h"

class QuestTrigger : public engine::Behaviour, public IBackButtonHandler {
public:
    // Set in the scene: the goal's text, shown upper-cased by the day announcer, and the delay the
    // collect goals pass to the level session's completion.
    std::string _levelDescription;
    float _completeSceneDelay = 1.0f;

    const std::string& LevelDescription() const { return _levelDescription; }
    // The day number of the saved progress.
    int LevelNumber() const;

    // Opens the pause screen when the pause button is shown, and stops the press here either way, so
    // that every later press comes back to the goal.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    // Subclasses run these first.
    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<QuestTrigger>& m);

protected:
    void UpdateHUDProgressView(HUDManagerServices::ProgressType progressType, int value, int total,
                               std::optional<HUDManagerServices::ProgressData::ItemCounts> items);
};
