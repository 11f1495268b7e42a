#pragma once
// The testers' panel of cheat builds, in the scene "CheatPanel" that the level session loads on top
// of the main scene and never unloads. Three or more fingers on the screen open it; it writes the
// debug switches of CheatMenu (the interface, the announcers, the frame counter, the debug background
// colour, the unlocking of all content), adds money, picks texture palettes for authored material sets
// and jumps to a level by number, by name or to the next one.
//
// A jump first unloads the level scene the panel last saw loaded while it was open, then asks the
// level session for the level the saved progress names (LoadedLevelScene). A number or name that
// names no level is refused before anything is unloaded.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugMenu.h"
#include "debug/LoadedLevelScene.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class CheatMenuPanel : public engine::Behaviour {
public:
    // The pending kind of jump.
    enum class LoadType : std::int32_t { None = 0, Number = 1, Name = 2, Next = 3 };
    // Scenes of this name are never remembered for a jump.
    static constexpr const char* MainSceneName = "Main";
    // What one press of the money button adds.
    static constexpr int AddedBucks = 2000;

    CheatMenuPanel() = default;
    // One panel for the whole run, never made from a template.
    CheatMenuPanel(const CheatMenuPanel&) = delete;
    CheatMenuPanel& operator=(const CheatMenuPanel&) = delete;

    // Set in the scene. The canvas is authored hidden.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _addBucks;
    // The 1-based level number.
    engine::Ref<engine::InputField> _levelNumber;
    engine::Ref<engine::Button> _buttonLoadLevelNumber;
    engine::Ref<engine::Button> _nextLevel;
    // The level scene names.
    engine::Ref<engine::Dropdown> _levelName;
    engine::Ref<engine::Button> _buttonLoadLevelName;
    engine::Ref<engine::Toggle> _ui;
    engine::Ref<engine::Toggle> _uiAnnouncer;
    // Sets DebugColor.
    engine::Ref<engine::ColorPicker> _colorPicker;
    engine::Ref<engine::Toggle> _useColor;
    engine::Ref<engine::Toggle> _fps;
    engine::Ref<engine::Toggle> _unlockAllContent;
    // Nothing writes it.
    engine::Ref<engine::Text> _cultureText;
    // A palette is a choice among textures that becomes the main texture of every material of its set.
    engine::Ref<engine::Dropdown> _officePalette;
    std::vector<engine::TexturePtr> _officeTextures;
    std::vector<engine::MaterialPtr> _officeMaterials;
    engine::Ref<engine::Dropdown> _kitchenPalette;
    std::vector<engine::TexturePtr> _kitchenTextures;
    std::vector<engine::MaterialPtr> _kitchenMaterials;
    // Shows the tuning menu, which has no way of its own to open.
    engine::Ref<engine::Button> _debugMenuButton;
    engine::Ref<DebugMenu> _debugMenu;

    bool IsActive() const { return _isActive; }
    LoadType PendingLoad() const { return _loadType; }
    // The level scene a jump would unload; invalid when none is remembered.
    engine::Scene LoadedScene() const { return _loadedScene.scene(); }

    void Show();
    // What the close button does.
    void Hide();
    // Brings the controls up to date with the switches and the saved progress.
    void Refresh();

    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<CheatMenuPanel>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void BindControls();
    void SetUseColor(bool value);
    // Either notification of the picker: its current colour becomes the debug colour.
    void OnColorChanged();
    void SetOfficePalette(int index);
    void SetKitchenPalette(int index);
    void AddBucks();
    void OnSceneLoaded(engine::Scene scene);
    // What a jump writes to the saved progress before the level session loads.
    struct Jump {
        bool advance = false;
        int levelIndex = 0;
    };
    void StartJump(LoadType type);
    // None when the pending jump names no level: it is dropped before anything unloads.
    std::optional<Jump> PlanJump() const;

    std::vector<std::string> _officeTexturesNames;
    std::vector<std::string> _kitchenTexturesNames;
    LoadedLevelScene _loadedScene;
    // Set when the level number is edited, cleared when the panel opens.
    bool _isDirty = false;
    bool _isActive = false;
    LoadType _loadType = LoadType::None;
    std::vector<engine::Subscription> _subscriptions;
};
