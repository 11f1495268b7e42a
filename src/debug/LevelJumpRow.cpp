/*
 * Turns a button click into a level jump: the row asks its subclass for an index, then gives
 * LoadedLevelScene a callback that stores it.
 */
#include "debug/LevelJumpRow.h"

#include "platform/content/RefTraits.h"

void LevelJumpRow::OnAwake() {
    if (_button) _jump = _button->onClick.Subscribe([this] { Jump(); });
}

void LevelJumpRow::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != MainSceneName) _loadedScene.Remember(scene);
}

void LevelJumpRow::Jump() {
    std::optional<int> index = ChosenLevelIndex();
    if (!index) return;
    // The index is copied into the callback, which may run after this function has returned.
    _loadedScene.Jump([index = *index](GameStatistics& statistics) {
        statistics.SetLevelIndex(index);
        statistics.SetNeedIncreaseLevel(false);
    });
}

void LevelJumpRow::Describe(engine::json::Members<LevelJumpRow>& m) {
    m.Field("_button", &LevelJumpRow::_button);
}
