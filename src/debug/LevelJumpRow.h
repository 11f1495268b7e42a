#pragma once
// A tuning row whose button jumps to a level chosen in its own control. The row remembers the level
// scene that the jump replaces; each kind of row says which level its control names.
#include <optional>
#include <string_view>

#include "debug/DebugMenuProperty.h"
#include "debug/LoadedLevelScene.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"

class LevelJumpRow : public DebugMenuProperty {
public:
    static constexpr std::string_view MainSceneName = "Main";

    // Set in the scene.
    engine::Ref<engine::Button> _button;

    // Refused, unloading nothing, when the control names no level.
    void Jump();

    static void Describe(engine::json::Members<LevelJumpRow>& m);

protected:
    void OnAwake() override;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) override;
    // The 0-based index of the level the control names; none when it names no level.
    virtual std::optional<int> ChosenLevelIndex() const = 0;

private:
    LoadedLevelScene _loadedScene;
    engine::Subscription _jump;
};
