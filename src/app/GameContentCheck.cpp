/*
 * Gathers the problems of the game's authored content into one report. The settings are read
 * first, because they decide whether the cheat panel scene joins the general scene check and
 * because several later checks need them as input. Each check returns its own list, which is
 * appended in a fixed order, so one failure does not stop the rest. If the settings cannot be
 * read, the checks that depend on them are skipped and the others still run.
 */
#include "app/GameContentCheck.h"

#include <optional>

#include "characters/CharacterAnimatorCheck.h"
#include "characters/LevelSceneContentCheck.h"
#include "debug/CheatPanelContentCheck.h"
#include "foundation/GameSettings.h"
#include "home/HomeSceneContentCheck.h"
#include "home/ScenarioTemplatesContentCheck.h"
#include "level/CarryingContentCheck.h"
#include "level/CollectContentCheck.h"
#include "level/DestructionContentCheck.h"
#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "platform/content/ContentCheck.h"
#include "platform/render/Mesh.h"
#include "ui/ScreenControlNamesCheck.h"
#include "ui/UI3DItemContentCheck.h"

namespace {

constexpr const char* kSettingsFile = "settings/GameSettings.json";
constexpr const char* kCheatPanelScene = "CheatPanel";

// Reads the settings asset strictly: a file the game would fall back to defaults for is an error here.
std::optional<GameSettings> ReadSettings(std::vector<engine::ContentError>& errors) {
    std::optional<std::string> text = engine::ContentFolder::ReadAsset("settings", "GameSettings");
    if (!text) {
        // An empty result means there are no settings to work with, unlike settings that read but
        // do not validate, which are still returned.
        errors.push_back(
            {kSettingsFile, "GameSettings", "", "the settings asset is missing or cannot be read"});
        return std::nullopt;
    }
    GameSettings settings;
    std::string error;
    if (!GameSettings::ReadAsset(*text, settings, &error)) {
        errors.push_back({kSettingsFile, "GameSettings", "", "cannot be read: " + error});
        return std::nullopt;
    }
    // The validation logs one line per broken invariant, each naming its field.
    std::vector<std::string> problems;
    // The sink holds a reference to the local list, so the previous sink must be back before this
    // function returns. Until then log lines are captured here and not passed on.
    auto previous = engine::Log::SetSink([&problems](engine::LogLevel level, const std::string& line) {
        // Relies on the log levels being declared in rising order of severity.
        if (level < engine::LogLevel::Error) return;
        constexpr std::string_view prefix = "GameSettings: ";
        // Drops the prefix because the error entry already names the asset: "GameSettings: x"
        // becomes "x".
        problems.push_back(line.starts_with(prefix) ? line.substr(prefix.size()) : line);
    });
    bool valid = settings.Validate();
    engine::Log::SetSink(previous);
    for (const std::string& problem : problems)
        errors.push_back({kSettingsFile, "GameSettings", "", problem});
    // Covers a validation that fails without logging an error, which would otherwise leave no
    // trace in the report.
    if (!valid && problems.empty())
        errors.push_back({kSettingsFile, "GameSettings", "", "the settings do not validate"});
    // Returned even when invalid, so the checks that need settings can report their own problems
    // in the same run.
    return settings;
}

}  // namespace

GameContentReport CheckGameContent() {
    GameContentReport report;
    std::optional<GameSettings> settings = ReadSettings(report.errors);
    // Main is checked even when the settings could not be read.
    std::vector<std::string> scenes{"Main"};
    // The cheat panel opens only in a cheat build.
    if (settings && settings->EnableCheatBuild()) scenes.push_back(kCheatPanelScene);
    for (const engine::ContentError& error : engine::ContentCheck::Run(scenes))
        report.errors.push_back(error);
    for (const engine::ContentError& error : CheckCharacterAnimators()) report.errors.push_back(error);
    for (const engine::ContentError& error : CheckCarryingScenes()) report.errors.push_back(error);
    for (const engine::ContentError& error : CheckCollectScenes()) report.errors.push_back(error);
    for (const engine::ContentError& error : CheckDestructionScenes()) report.errors.push_back(error);
    for (const engine::ContentError& error : CheckScreenControlNames()) report.errors.push_back(error);
    for (const engine::ContentError& error : CheckCheatPanelScene()) report.errors.push_back(error);
    for (const engine::ContentError& error : engine::Meshes::CheckContent()) report.errors.push_back(error);
    // These checks take the level list or the settings themselves, so they need a successful read.
    if (settings) {
        for (const engine::ContentError& error : CheckLevelScenes(settings->GetLevelList()))
            report.errors.push_back(error);
        for (const engine::ContentError& error : CheckUI3DItems(*settings)) report.errors.push_back(error);
        for (const engine::ContentError& error : CheckHomeScene(*settings)) report.errors.push_back(error);
        for (const engine::ContentError& error : CheckScenarioTemplates(*settings))
            report.errors.push_back(error);
    }
    return report;
}
