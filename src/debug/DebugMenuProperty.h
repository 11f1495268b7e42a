#pragma once
// A row of the tuning menu. At creation it subscribes its own OnSceneLoaded to the engine's
// scene-loaded notification, so each row refreshes after every load, and then sets up its controls
// in OnAwake. The subscription ends with the row (the panel scene that holds the rows stays loaded).
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Scene.h"

class DebugMenuProperty : public engine::Behaviour {
public:
    void Awake() override;

protected:
    virtual void OnAwake() = 0;
    virtual void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) = 0;

private:
    engine::Subscription _sceneLoaded;
};
