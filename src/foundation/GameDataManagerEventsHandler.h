#pragma once
// Saves every loaded data object when the application pauses and when it quits. Lives on an
// object of its own that survives scene loads, made by GameDataManager.
#include <functional>

#include "platform/Component.h"

class GameDataManager;

class GameDataManagerEventsHandler : public engine::Component {
public:
    // Clears the saved progress's first-load flag; the saved progress sets it. An orderly quit
    // runs it just before the final save.
    inline static std::function<void()> ClearFirstLoad;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    friend class GameDataManager;

    // The manager that made this handler; null once that manager is gone.
    GameDataManager* _manager = nullptr;
    int _lastSaveFrame = -1;
};
