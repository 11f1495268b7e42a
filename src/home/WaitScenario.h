#pragma once
// A scene that only waits: a stand-in for a story step whose own scene is not written yet. The cast
// stays where it is and the camera where the runner leaves it.
#include "home/ScenarioBehaviour.h"
#include "platform/json/Members.h"

class WaitScenario : public ScenarioBehaviour {
public:
    // Set in the template: game seconds the scene lasts.
    float _seconds = 1;

    engine::Routine Run() override;

    static void Describe(engine::json::Members<WaitScenario>& m);
};
