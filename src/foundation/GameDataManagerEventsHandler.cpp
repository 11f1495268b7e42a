#include "foundation/GameDataManagerEventsHandler.h"

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Time.h"

void GameDataManagerEventsHandler::OnApplicationPause(bool paused) {
    if (!paused || _manager == nullptr) return;
    _lastSaveFrame = engine::Time::frameCount();
    _manager->SaveAll();
}

void GameDataManagerEventsHandler::OnDestroy() {
    // A quit in the frame of a pause save has nothing new to write.
    if (_manager == nullptr || _lastSaveFrame == engine::Time::frameCount()) return;
    // An orderly quit ends the first load. Before the remote override the saved progress may not be
    // made yet, and a quit that early has not played.
    if (SettingsOverrideGate::IsPassed()) GameStatistics::Instance().SetIsFirstLoad(false);
    _manager->SaveAll();
}
