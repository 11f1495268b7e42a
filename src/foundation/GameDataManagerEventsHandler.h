#pragma once
// Saves every loaded data object when the application pauses and when it quits. Lives on an
// object of its own that survives scene loads, made by GameDataManager.
#include "platform/Component.h"

class GameDataManager;

class GameDataManagerEventsHandler : public engine::Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    friend class GameDataManager;

    // The manager that made this handler; null once that manager is gone.
    GameDataManager* _manager = nullptr;
    int _lastSaveFrame = -1;
};
