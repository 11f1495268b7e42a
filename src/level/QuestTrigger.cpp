/*
 * Gives a level goal its place on the back-button stack and its route to the HUD. The goal stands
 * on the stack from Awake to OnDestroy, so an override of either has to call the base. Subclasses
 * report progress through UpdateHUDProgressView, which packs their numbers into one record.
 */
#include "level/QuestTrigger.h"

#include <utility>

#include "foundation/GameStatistics.h"
#include "platform/content/ComponentRegistry.h"
#include "services/BackButtonStack.h"

HOUSEDAYS_COMPONENT(QuestTrigger);

void QuestTrigger::Describe(engine::json::Members<QuestTrigger>& m) {
    m.Field("_levelDescription", &QuestTrigger::_levelDescription)
        .Field("_completeSceneDelay", &QuestTrigger::_completeSceneDelay);
}

int QuestTrigger::LevelNumber() const {
    // Read afresh on each call, so the number follows the saved day.
    return GameStatistics::Instance().Day();
}

void QuestTrigger::Awake() {
    BackButtonStack::Instance().Add(this);
}

void QuestTrigger::OnDestroy() {
    // Pairs with the Add in Awake, so the stack keeps no entry for a destroyed goal.
    BackButtonStack::Instance().Remove(this);
}

void QuestTrigger::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->ShowPauseIfAllowed();
    BackButtonPressedEventArgsExtensions::Suppress(args);
}

void QuestTrigger::UpdateHUDProgressView(HUDManagerServices::ProgressType progressType, int value, int total,
                                         std::optional<HUDManagerServices::ProgressData::ItemCounts> items) {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    // Without a HUD the report is dropped, not kept for later.
    if (!hud) return;
    HUDManagerServices::ProgressData progress;
    progress.SetType(progressType);
    progress.SetCurrentNumber(value);
    progress.SetTotalNumber(total);
    progress.SetPercent(value);
    progress.SetItems(std::move(items));
    hud->UpdateProgeress(progress);
}
