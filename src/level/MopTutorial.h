#pragma once
// The first floor day's tutorial: once the stick has moved, the mop (which cannot be taken before)
// is pointed out; taken, it stays in the hero's hands, and a second later the spilled water is pointed
// out until a tenth of the floor has been wiped.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class PlayerCharacterServices;
class PropsPortableObject;
class WaterCleanTrigger;

class MopTutorial : public TutorialBase {
public:
    static constexpr const char* WipeWaterMessage = "WIPE SPILLED WATER";
    // The share of the cleaning that ends the tutorial.
    static constexpr float WipedProgress = 0.1f;

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<PropsPortableObject> _mop;
    engine::Ref<engine::Transform> _water;
    engine::Ref<WaterCleanTrigger> _waterCleanTrigger;

    void Start() override;

    static void Describe(engine::json::Members<MopTutorial>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_mop", "_water", "_waterCleanTrigger"};
    }

protected:
    void OnStartTutorial() override;

private:
    // Keeps the mop from being taken, and frozen in place, until its step.
    void SetMopWaiting(bool waiting);
    void TakeMop();
    void WipeWater();

    bool _mopFrozen = false;
};
