#include "foundation/GameDataManagerEventsHandler.h"

#include "foundation/GameDataManager.h"
#include "platform/Time.h"

void GameDataManagerEventsHandler::OnApplicationPause(bool paused) {
    if (!paused || _manager == nullptr) return;
    _lastSaveFrame = engine::Time::frameCount();
    _manager->SaveAll();
}

void GameDataManagerEventsHandler::OnDestroy() {
    // A quit in the frame of a pause save has nothing new to write.
    if (_manager == nullptr || _lastSaveFrame == engine::Time::frameCount()) return;
    if (ClearFirstLoad) ClearFirstLoad();
    _manager->SaveAll();
}
