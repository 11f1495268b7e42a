/*
 * Connects the panel's controls to the CheatMenu switches, the saved progress and level loading.
 * Awake() hides the canvas and binds the controls once; after that their notifications write the
 * switches, and Refresh() copies switches and progress back into the controls when the panel opens
 * or a new level loads. Palettes go to the shared materials and the background colour to the
 * gameplay camera. A jump runs from a button through StartJump() to PlanJump(), which turns the
 * input into a plan or refuses it, and then to _loadedScene.Jump(), whose callback writes the plan
 * to the progress.
 */
#include "debug/CheatMenuPanel.h"

#include <algorithm>
#include <optional>

#include "characters/GameplayCamera.h"
#include "debug/DebugNumberText.h"
#include "foundation/CheatMenu.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "level/GameState.h"
#include "platform/SceneManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/input/Input.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/TextureTraits.h"
#include "platform/ui/Camera.h"
#include "ui/HUDManager.h"

HOUSEDAYS_COMPONENT(CheatMenuPanel);

namespace {

// A missing texture yields an empty name instead of being skipped, so entry i of the dropdown
// still stands for textures[i].
std::vector<std::string> NamesOf(const std::vector<engine::TexturePtr>& textures) {
    std::vector<std::string> names;
    names.reserve(textures.size());
    for (const engine::TexturePtr& texture : textures)
        names.push_back(texture ? texture->name() : std::string());
    return names;
}

// Without a gameplay camera nothing is drawn differently, but the callers have already stored
// their choice in CheatMenu.
void SetBackground(engine::Color color) {
    GameplayCamera* gameplay = GameplayCamera::Instance();
    if (!gameplay || !gameplay->Camera()) return;
    gameplay->Camera()->SetBackgroundColor(color);
}

}  // namespace

void CheatMenuPanel::Describe(engine::json::Members<CheatMenuPanel>& m) {
    m.Field("_canvas", &CheatMenuPanel::_canvas)
        .Field("_close", &CheatMenuPanel::_close)
        .Field("_addBucks", &CheatMenuPanel::_addBucks)
        .Field("_levelNumber", &CheatMenuPanel::_levelNumber)
        .Field("_buttonLoadLevelNumber", &CheatMenuPanel::_buttonLoadLevelNumber)
        .Field("_nextLevel", &CheatMenuPanel::_nextLevel)
        .Field("_levelName", &CheatMenuPanel::_levelName)
        .Field("_buttonLoadLevelName", &CheatMenuPanel::_buttonLoadLevelName)
        .Field("_ui", &CheatMenuPanel::_ui)
        .Field("_uiAnnouncer", &CheatMenuPanel::_uiAnnouncer)
        .Field("_colorPicker", &CheatMenuPanel::_colorPicker)
        .Field("_useColor", &CheatMenuPanel::_useColor)
        .Field("_fps", &CheatMenuPanel::_fps)
        .Field("_unlockAllContent", &CheatMenuPanel::_unlockAllContent)
        .Field("_cultureText", &CheatMenuPanel::_cultureText)
        .Field("_officePalette", &CheatMenuPanel::_officePalette)
        .Field("_officeTextures", &CheatMenuPanel::_officeTextures)
        .Field("_officeMaterials", &CheatMenuPanel::_officeMaterials)
        .Field("_kitchenPalette", &CheatMenuPanel::_kitchenPalette)
        .Field("_kitchenTextures", &CheatMenuPanel::_kitchenTextures)
        .Field("_kitchenMaterials", &CheatMenuPanel::_kitchenMaterials)
        .Field("_debugMenuButton", &CheatMenuPanel::_debugMenuButton)
        .Field("_debugMenu", &CheatMenuPanel::_debugMenu);
}

// The culture text is left out, and so are the texture and material lists, whose contents
// CheckPalette() examines.
std::vector<std::string> CheatMenuPanel::RequiredReferences() {
    return {"_canvas",
            "_close",
            "_addBucks",
            "_levelNumber",
            "_buttonLoadLevelNumber",
            "_nextLevel",
            "_levelName",
            "_buttonLoadLevelName",
            "_ui",
            "_uiAnnouncer",
            "_colorPicker",
            "_useColor",
            "_fps",
            "_unlockAllContent",
            "_officePalette",
            "_kitchenPalette",
            "_debugMenuButton",
            "_debugMenu"};
}

void CheatMenuPanel::Awake() {
    // Hidden until three fingers open it; a scene file cannot switch a canvas off itself.
    if (_canvas) _canvas->SetEnabled(false);
    // The callbacks capture this, so their subscriptions are kept in the panel's own vector and
    // must not outlive it.
    _subscriptions.push_back(engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); }));
    // The names are built once, before any Refresh() can copy them into the palette dropdowns.
    _officeTexturesNames = NamesOf(_officeTextures);
    _kitchenTexturesNames = NamesOf(_kitchenTextures);
    BindControls();
    // The controls follow every new level, also while the panel is hidden.
    if (GameState* session = GameState::Instance())
        _subscriptions.push_back(session->NewLevelSceneLoaded.Subscribe([this] { Refresh(); }));
}

void CheatMenuPanel::BindControls() {
    // A control left unset in the scene is skipped, so the rest of the panel still gets bound.
    auto click = [this](const engine::Ref<engine::Button>& button, auto action) {
        if (button) _subscriptions.push_back(button->onClick.Subscribe(action));
    };
    auto toggle = [this](const engine::Ref<engine::Toggle>& control, auto action) {
        if (control) _subscriptions.push_back(control->onValueChanged.Subscribe(action));
    };
    // Options authored in the scene are dropped here; Refresh() fills in the texture names.
    if (_officePalette) {
        _officePalette->ClearOptions();
        _subscriptions.push_back(
            _officePalette->onValueChanged.Subscribe([this](int index) { SetOfficePalette(index); }));
    }
    if (_kitchenPalette) {
        _kitchenPalette->ClearOptions();
        _subscriptions.push_back(
            _kitchenPalette->onValueChanged.Subscribe([this](int index) { SetKitchenPalette(index); }));
    }
    if (_colorPicker) {
        _subscriptions.push_back(
            _colorPicker->onValueChanged.Subscribe([this](engine::Color) { OnColorChanged(); }));
        _subscriptions.push_back(
            _colorPicker->onHSVChanged.Subscribe([this](float, float, float) { OnColorChanged(); }));
    }
    toggle(_useColor, [this](bool value) { SetUseColor(value); });
    click(_buttonLoadLevelNumber, [this] { StartJump(LoadType::Number); });
    click(_buttonLoadLevelName, [this] { StartJump(LoadType::Name); });
    click(_nextLevel, [this] { StartJump(LoadType::Next); });
    if (_levelName) _levelName->ClearOptions();
    click(_close, [this] { Hide(); });
    click(_addBucks, [this] { AddBucks(); });
    click(_debugMenuButton, [this] {
        if (_debugMenu) _debugMenu->SetActive(true);
    });
    // The switch is written before the event is raised, so a listener that reads DebugUI sees the
    // new value.
    toggle(_ui, [](bool value) {
        CheatMenu::DebugUI = value;
        CheatMenu::OnCheatMenuUI.Raise(value);
    });
    toggle(_uiAnnouncer, [](bool value) { CheatMenu::DebugUIAnnouncer = value; });
    toggle(_unlockAllContent, [](bool value) { CheatMenu::UnlockAllContent = value; });
    toggle(_fps, [](bool value) { CheatMenu::DebugFPS = value; });
    if (_levelNumber)
        _subscriptions.push_back(
            _levelNumber->onEndEdit.Subscribe([this](const std::string&) { _isDirty = true; }));
}

void CheatMenuPanel::Update() {
    // Touches ending in this frame do not count: four touches of which two have Ended give 2,
    // which does not open the panel.
    int fingers = 0;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) ++fingers;
    }
    // Fingers held down call Show() again on each frame, so Show() has to bear being repeated.
    if (fingers > 2) Show();
}

void CheatMenuPanel::Show() {
    _isDirty = false;
    if (_canvas) _canvas->SetEnabled(true);
    // From here until Hide(), OnSceneLoaded() remembers the level scenes that load.
    _isActive = true;
    Refresh();
}

void CheatMenuPanel::Hide() {
    if (_canvas) _canvas->SetEnabled(false);
    _isActive = false;
    // Raised last, so listeners find the canvas hidden and IsActive() false.
    CheatMenu::OnCheatMenuClose.Raise();
}

void CheatMenuPanel::Refresh() {
    // The unlock toggle is left as it is: it is the only writer of its switch.
    if (_fps) _fps->SetIsOn(CheatMenu::DebugFPS);
    if (_ui) _ui->SetIsOn(CheatMenu::DebugUI);
    if (_uiAnnouncer) _uiAnnouncer->SetIsOn(CheatMenu::DebugUIAnnouncer);
    if (_useColor) _useColor->SetIsOn(CheatMenu::UseDebugColor);
    GameStatistics& progress = GameStatistics::Instance();
    if (_levelNumber) _levelNumber->SetText(std::to_string(progress.GetCurrentLevel().Level()));
    if (_levelName) {
        std::vector<std::string> levels = GameSettings::Instance().GetLevelList();
        auto current = std::find(levels.begin(), levels.end(), progress.LevelName());
        // The position in the list becomes the selection: the third name gives 2. A saved name
        // that is not in the list selects entry 0.
        int selected = current == levels.end() ? 0 : static_cast<int>(current - levels.begin());
        // The options are replaced before the value is set, because the index refers to the new
        // list.
        _levelName->ClearOptions();
        _levelName->AddOptions(levels);
        _levelName->SetValue(selected);
    }
    // A palette whose selection changes here is applied again through its change notification.
    if (_officePalette) {
        _officePalette->ClearOptions();
        _officePalette->AddOptions(_officeTexturesNames);
        // OfficePlt is the index ApplyPalette() last accepted, so the dropdown shows the palette
        // in use.
        _officePalette->SetValue(CheatMenu::OfficePlt);
    }
    if (_kitchenPalette) {
        _kitchenPalette->ClearOptions();
        _kitchenPalette->AddOptions(_kitchenTexturesNames);
        _kitchenPalette->SetValue(CheatMenu::KitchenPlt);
    }
}

void CheatMenuPanel::SetUseColor(bool value) {
    CheatMenu::UseDebugColor = value;
    // Switching the colour off puts CameraColor back, so DebugColor keeps the picked colour for
    // the next time.
    SetBackground(value ? CheatMenu::DebugColor : CheatMenu::CameraColor);
}

void CheatMenuPanel::OnColorChanged() {
    // The picker is used without a test because this runs only from subscriptions that
    // BindControls() makes when the picker is set.
    CheatMenu::DebugColor = _colorPicker->CurrentColor();
    // While the debug colour is off, a pick is only stored; SetUseColor(true) shows it later.
    if (CheatMenu::UseDebugColor) SetBackground(CheatMenu::DebugColor);
}

namespace {

// Out of range leaves the palette as it is.
bool ApplyPalette(int index, const std::vector<engine::TexturePtr>& textures,
                  const std::vector<engine::MaterialPtr>& materials, int& choice) {
    // With two textures, 0 and 1 pass, while -1 and 2 return before choice is written, so choice
    // never takes an index outside the list.
    if (index < 0 || index >= static_cast<int>(textures.size())) return false;
    choice = index;
    // The shared materials themselves change, so every object drawn with them changes.
    for (const engine::MaterialPtr& material : materials) {
        // One texture goes to all the materials of the set, so the two lists need not have the
        // same length.
        if (material) material->SetTexture("_MainTex", textures[static_cast<std::size_t>(index)]);
    }
    return true;
}

}  // namespace

void CheatMenuPanel::SetOfficePalette(int index) {
    // The choice is passed by reference, so an accepted index lands in CheatMenu, where Refresh()
    // reads it back.
    ApplyPalette(index, _officeTextures, _officeMaterials, CheatMenu::OfficePlt);
}

void CheatMenuPanel::SetKitchenPalette(int index) {
    ApplyPalette(index, _kitchenTextures, _kitchenMaterials, CheatMenu::KitchenPlt);
}

void CheatMenuPanel::AddBucks() {
    // The saved progress is credited first and does not depend on the HUD, which is told only if
    // there is one.
    GameStatistics::Instance().IncBucks(AddedBucks, std::nullopt);
    if (HUDManager* hud = HUDManager::Instance()) hud->AddBucks(AddedBucks, false, 0);
}

void CheatMenuPanel::OnSceneLoaded(engine::Scene scene) {
    // A jump unloads the remembered scene, so the main scene must not be recorded here.
    if (_isActive && scene.name() != MainSceneName) _loadedScene.Remember(scene);
}

void CheatMenuPanel::StartJump(LoadType type) {
    // PlanJump() reads the kind from _loadType, so it is set just before the call and reset right
    // after, whether or not a plan comes back.
    _loadType = type;
    std::optional<Jump> jump = PlanJump();
    _loadType = LoadType::None;
    if (!jump) return;
    // The plan is captured by copy, so the callback does not depend on this function's locals.
    _loadedScene.Jump([plan = *jump](GameStatistics& progress) {
        // Typing 7 writes index 6 and clears the increase flag; the next-level button leaves the
        // index alone and sets the flag.
        if (!plan.advance) progress.SetLevelIndex(plan.levelIndex);
        // Advancing, the index moves on as the level loads.
        progress.SetNeedIncreaseLevel(plan.advance);
    });
}

std::optional<CheatMenuPanel::Jump> CheatMenuPanel::PlanJump() const {
    switch (_loadType) {
        case LoadType::Number: {
            // The whole text must be an integer: " +7 " gives 7, while "7a", "1.5" and an empty
            // field give none and the jump is refused.
            std::optional<int> number =
                _levelNumber ? debug_text::ParseNumber<int>(_levelNumber->text()) : std::nullopt;
            // No upper bound: a number past the last level maps onto the saved progress's repeat pool.
            if (!number || *number <= 0) return std::nullopt;
            // The field counts from 1 and the index from 0, so 1 becomes 0.
            return Jump{false, *number - 1};
        }
        case LoadType::Name: {
            // Also covers an empty list: with no options, value 0 is already past the end.
            if (!_levelName || _levelName->value() < 0 ||
                _levelName->value() >= static_cast<int>(_levelName->options().size()))
                return std::nullopt;
            // The level is looked up by its text, so the index comes from the settings and not
            // from the dropdown position.
            int index = GameSettings::Instance().LevelIndex(
                _levelName->options()[static_cast<std::size_t>(_levelName->value())].text);
            if (index < 0) return std::nullopt;
            return Jump{false, index};
        }
        case LoadType::Next:
            // The index is a filler here: StartJump() does not read it when advance is true.
            return Jump{true, 0};
        default:
            return std::nullopt;
    }
}
