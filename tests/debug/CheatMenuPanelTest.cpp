// The cheat panel in a cheat build's day loop: the session loads its scene, built here in code, on
// top of the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "characters/GameplayCamera.h"
#include "debug/CheatMenuPanel.h"
#include "foundation/CheatMenu.h"
#include "level/SessionScene.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ColorPicker.h"

namespace {

using engine::Ref;
using Panel = CheatMenuPanel;

// Builds the panel, its controls and three levels in code and lets the session load them. Set-up
// happens in two stages: the constructor only registers builders, and panel stays empty until
// StartWithPanel runs the game. Tests then open the panel with touches or raise control events
// directly.
class CheatMenuPanelTest : public testing_session::SessionTest {
protected:
    CheatMenuPanelTest() {
        // Has to be set before StartGame, since it is a cheat build that makes the session load
        // the panel's scene.
        GameSettings::Instance().SetEnableCheatBuild(true);
        engine::SceneManager::RegisterBuilder("CheatPanel", [this](engine::Scene) { BuildPanel(); });
        // A screen's scene, which the panel must leave to its owner.
        engine::SceneManager::RegisterBuilder("SomeScreen", [](engine::Scene) {});
        for (const char* scene : {"Level_A", "Level_B", "Level_C"}) {
            // Each level makes its own camera, so going to another level replaces
            // GameplayCamera::Instance(), which the colour test relies on.
            RegisterLevel(scene, [] {
                auto* object = engine::GameObject::Create("GameplayCamera");
                object->transform()->SetRotation(engine::Quaternion::Euler(60, 0, 0));
                auto* camera = object->AddComponent<engine::Camera>();
                object->AddComponent<GameplayCamera>()->_camera = camera;
            });
        }
    }
    // The switches live for the process: every test starts from their defaults.
    ~CheatMenuPanelTest() override {
        CheatMenu::DebugUI = true;
        CheatMenu::DebugUIAnnouncer = true;
        CheatMenu::UnlockAllContent = false;
        CheatMenu::DebugFPS = false;
        CheatMenu::UseDebugColor = false;
        CheatMenu::DebugColor = engine::Color::white();
        CheatMenu::CameraColor = engine::Color::white();
        CheatMenu::OfficePlt = 0;
        CheatMenu::KitchenPlt = 0;
    }

    // Makes the control a child of the panel's object, so it stays inactive until BuildPanel
    // switches that object on.
    template <class T>
    static T* Control(engine::GameObject* panelObject, const char* name) {
        return engine::GameObject::Create(name, panelObject->transform())->AddComponent<T>();
    }

    void BuildPanel() {
        auto* object = engine::GameObject::Create("CheatPanel");
        object->SetActive(false);
        panel = object->AddComponent<Panel>();
        panel->_canvas = object->AddComponent<engine::Canvas>();
        panel->_canvas->SetEnabled(false);
        panel->_close = Control<engine::Button>(object, "Close");
        panel->_addBucks = Control<engine::Button>(object, "AddBucks");
        panel->_levelNumber = Control<engine::InputField>(object, "LevelNumber");
        panel->_buttonLoadLevelNumber = Control<engine::Button>(object, "ButtonLoadLevelNumber");
        panel->_nextLevel = Control<engine::Button>(object, "NextLevel");
        panel->_levelName = Control<engine::Dropdown>(object, "LevelName");
        panel->_buttonLoadLevelName = Control<engine::Button>(object, "ButtonLoadLevelName");
        panel->_ui = Control<engine::Toggle>(object, "Ui");
        panel->_uiAnnouncer = Control<engine::Toggle>(object, "UiAnnouncer");
        panel->_colorPicker = Control<engine::ColorPicker>(object, "ColorPicker");
        panel->_useColor = Control<engine::Toggle>(object, "UseColor");
        panel->_useColor->SetIsOnWithoutNotify(false);
        panel->_fps = Control<engine::Toggle>(object, "Fps");
        panel->_unlockAllContent = Control<engine::Toggle>(object, "UnlockAllContent");
        // Authored off: the panel never refreshes it.
        panel->_unlockAllContent->SetIsOnWithoutNotify(false);
        panel->_officePalette = Control<engine::Dropdown>(object, "OfficePalette");
        // The texture names become the dropdown's entries. Two materials let a test see that a
        // choice reaches more than the first.
        panel->_officeTextures = {std::make_shared<engine::Texture>("office_a", 0, 0),
                                  std::make_shared<engine::Texture>("office_b", 0, 0)};
        panel->_officeMaterials = {std::make_shared<engine::Material>(),
                                   std::make_shared<engine::Material>()};
        // Has no textures, which covers the empty palette: its dropdown must end up without
        // entries.
        panel->_kitchenPalette = Control<engine::Dropdown>(object, "KitchenPalette");
        object->SetActive(true);
    }

    // Starts the game at home with the panel loaded above it.
    void StartWithPanel() {
        StartGame();
        Frames(1);
        ASSERT_TRUE(panel) << "a cheat build loads the panel";
    }
    // The frames give scene loads and unloads started by the press time to go through; level jumps
    // add two more.
    void Press(const Ref<engine::Button>& button) {
        button->onClick.Raise();
        Frames(2);
    }
    void OpenPanel() {
        // Touches land at x 100, 200 and 300 and are held for one frame, which is enough to open
        // the panel. They are lifted again so that later frames do not refresh it, and the panel
        // must stay open without them.
        for (int finger = 0; finger < 3; ++finger)
            engine::Input::InjectTouchDown(finger, {100.0f + 100 * finger, 500});
        Frames(1);
        for (int finger = 0; finger < 3; ++finger) engine::Input::InjectTouchUp(finger);
        Frames(1);
        ASSERT_TRUE(panel->IsActive());
    }
    // Plays from home into the first level with the panel open, so the level is remembered.
    void PlayWithPanelOpen() {
        OpenPanel();
        PlayFromHome();
        ASSERT_EQ(ActiveScene(), "Level_A");
        ASSERT_EQ(panel->LoadedScene().name(), "Level_A");
    }
    // Counts how often a level was built, so a reload of the same level shows as 2 although its
    // scene looks unchanged.
    int Loads(const std::string& level) const {
        return static_cast<int>(std::count(builtLevels.begin(), builtLevels.end(), level));
    }

    // Filled by BuildPanel when the panel's scene loads; empty before that.
    Ref<Panel> panel;
};

TEST_F(CheatMenuPanelTest, ThreeFingersOpenItAndKeepRefreshingItTwoOrALiftingOneDoNot) {
    StartWithPanel();
    engine::Input::InjectTouchDown(0, {100, 500});
    engine::Input::InjectTouchDown(1, {300, 500});
    // Three frames, so that holding two fingers longer is shown not to add up to a third.
    Frames(3);
    EXPECT_FALSE(panel->IsActive()) << "two fingers";
    EXPECT_FALSE(panel->_canvas->enabled());
    engine::Input::InjectTouchDown(2, {500, 500});
    Frames(1);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(panel->_canvas->enabled());
    // Changed behind the panel's back: the toggle can only follow if the panel refreshes its
    // controls while three fingers are down.
    CheatMenu::DebugFPS = true;
    Frames(1);
    EXPECT_TRUE(panel->_fps->isOn()) << "refreshed while the fingers stay down";
    CheatMenu::DebugFPS = false;

    // Closed between frames, while the three are still down.
    panel->_close->onClick.Raise();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->_canvas->enabled());
    // In the next frame two fingers are held and the third is ending. Counting the ending touch
    // would make three and reopen the panel just closed.
    engine::Input::InjectTouchUp(2);
    Frames(1);
    EXPECT_FALSE(panel->IsActive()) << "the finger lifting in this frame does not count";
}

TEST_F(CheatMenuPanelTest, SwitchesFollowTheirTogglesAndTheUnlockWritesNothing) {
    StartWithPanel();
    OpenPanel();
    std::vector<bool> raised;
    engine::Subscription ui =
        CheatMenu::OnCheatMenuUI.Subscribe([&raised](bool value) { raised.push_back(value); });
    panel->_ui->SetIsOn(false);
    panel->_uiAnnouncer->SetIsOn(false);
    panel->_fps->SetIsOn(true);
    EXPECT_FALSE(CheatMenu::DebugUI);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FALSE(CheatMenu::DebugUIAnnouncer);
    EXPECT_TRUE(CheatMenu::DebugFPS);
    panel->_ui->SetIsOn(true);
    panel->_uiAnnouncer->SetIsOn(true);
    panel->_fps->SetIsOn(false);

    // Both answers start as false, so the true ones below can come only from the unlock, and the
    // false ones after it show that saved progress was untouched.
    ASSERT_FALSE(Progress().IsProductPaid("sofa_blue"));
    ASSERT_FALSE(Progress().IsProductTypePaid(HousePartSetType{}));
    panel->_unlockAllContent->SetIsOn(true);
    EXPECT_TRUE(Progress().IsProductPaid("sofa_blue"));
    EXPECT_TRUE(Progress().IsProductTypePaid(HousePartSetType{}));
    panel->_unlockAllContent->SetIsOn(false);
    EXPECT_FALSE(Progress().IsProductPaid("sofa_blue")) << "nothing was written while it was on";
    EXPECT_FALSE(Progress().IsProductTypePaid(HousePartSetType{}));
}

TEST_F(CheatMenuPanelTest, TheDebugColourPaintsTheLivingAndEveryNewCameraAndIsUndone) {
    StartWithPanel();
    PlayWithPanelOpen();
    Frames(2);
    GameplayCamera* gameplay = GameplayCamera::Instance();
    ASSERT_TRUE(gameplay);
    // The level's own colour, kept from Level_A. It is compared with Level_B's camera at the end
    // too, which works because both levels build their cameras the same way.
    engine::Color level = gameplay->Camera()->backgroundColor();
    panel->_colorPicker->SetHSV(0.5f, 1, 1);
    EXPECT_EQ(CheatMenu::DebugColor, panel->_colorPicker->CurrentColor());
    EXPECT_EQ(gameplay->Camera()->backgroundColor(), level) << "stored only while the switch is off";
    panel->_useColor->SetIsOn(true);
    EXPECT_EQ(gameplay->Camera()->backgroundColor(), CheatMenu::DebugColor) << "the living camera at once";
    panel->_colorPicker->SetHSV(0.2f, 1, 1);
    EXPECT_EQ(gameplay->Camera()->backgroundColor(), panel->_colorPicker->CurrentColor())
        << "and follows the picker";

    Press(panel->_nextLevel);
    Frames(2);
    ASSERT_EQ(ActiveScene(), "Level_B");
    // The camera of Level_A went with its scene, so the instance has to be fetched again before
    // use.
    gameplay = GameplayCamera::Instance();
    ASSERT_TRUE(gameplay);
    EXPECT_EQ(gameplay->Camera()->backgroundColor(), CheatMenu::DebugColor) << "a new camera starts with it";
    // This camera was painted from the start, so its own colour must have been remembered before
    // the paint went on.
    panel->_useColor->SetIsOn(false);
    EXPECT_EQ(gameplay->Camera()->backgroundColor(), level) << "the level's own colour comes back";
}

TEST_F(CheatMenuPanelTest, MoneyAddsTwoThousandAPress) {
    StartWithPanel();
    OpenPanel();
    int before = Progress().Bucks();
    Press(panel->_addBucks);
    Press(panel->_addBucks);
    EXPECT_EQ(Progress().Bucks(), before + 2 * Panel::AddedBucks);
}

// One typed text and its outcome. The text counts levels from 1 and the index from 0, so "3" gives
// 2.
struct NumberJump {
    const char* text;
    // The saved index after the jump; -1: no jump (the current level stays, nothing loads).
    int levelIndex;

    // googletest finds this by argument type and uses it to describe the parameter; the quotes
    // keep the empty text visible.
    friend void PrintTo(const NumberJump& jump, std::ostream* out) { *out << '"' << jump.text << '"'; }
};

class CheatMenuPanelNumberJump : public CheatMenuPanelTest,
                                 public ::testing::WithParamInterface<NumberJump> {};

TEST_P(CheatMenuPanelNumberJump, LoadsTheNumberedLevelOrRefusesBeforeUnloading) {
    StartWithPanel();
    PlayWithPanelOpen();
    // Taken after Level_A was built, so a refusal must leave the number as it is and a jump must
    // raise it by exactly one, even for "1", which loads Level_A again.
    int loadsBefore = static_cast<int>(builtLevels.size());
    panel->_levelNumber->SetText(GetParam().text);
    Press(panel->_buttonLoadLevelNumber);
    Frames(2);
    if (GetParam().levelIndex < 0) {
        EXPECT_EQ(ActiveScene(), "Level_A") << "the remembered level is still loaded";
        EXPECT_TRUE(panel->LoadedScene().isLoaded());
        EXPECT_EQ(static_cast<int>(builtLevels.size()), loadsBefore);
        EXPECT_EQ(Progress().LevelIndex(), 0);
    } else {
        EXPECT_EQ(Progress().LevelIndex(), GetParam().levelIndex);
        EXPECT_FALSE(Progress().NeedIncreaseLevel());
        EXPECT_EQ(static_cast<int>(builtLevels.size()), loadsBefore + 1);
        EXPECT_EQ(ActiveScene(), builtLevels.back());
        // Level_A may remain only when it is itself the target: after "1" it is loaded anew, after
        // "3" it must be gone.
        EXPECT_EQ(engine::SceneManager::GetSceneByName("Level_A").isLoaded(),
                  builtLevels.back() == "Level_A");
    }
    // Checked on both paths: neither a finished jump nor a refused one may leave a load waiting.
    EXPECT_EQ(panel->PendingLoad(), Panel::LoadType::None);
}

// Covers numbers in range, numbers below 1, text that is no number, and one too large for a 32-bit
// int, which must be refused and not wrap round to some level.
INSTANTIATE_TEST_SUITE_P(Numbers, CheatMenuPanelNumberJump,
                         ::testing::Values(NumberJump{"1", 0}, NumberJump{"3", 2}, NumberJump{"0", -1},
                                           NumberJump{"-2", -1}, NumberJump{"two", -1}, NumberJump{"", -1},
                                           NumberJump{"99999999999", -1}));

TEST_F(CheatMenuPanelTest, JumpsByTheCurrentNameReloadItAndNextAdvancesTheIndex) {
    StartWithPanel();
    PlayWithPanelOpen();
    ASSERT_EQ(panel->_levelName->options().size(), 7u);
    EXPECT_EQ(panel->_levelName->value(), 0) << "the current level's name is selected";
    EXPECT_EQ(panel->_levelNumber->text(), "1");
    Press(panel->_buttonLoadLevelName);
    Frames(2);
    // The first build comes from PlayFromHome and the second from the jump.
    EXPECT_EQ(Loads("Level_A"), 2) << "the current level loads again";
    EXPECT_EQ(Progress().LevelIndex(), 0);

    Press(panel->_nextLevel);
    Frames(2);
    EXPECT_EQ(Progress().LevelIndex(), 1);
    EXPECT_EQ(ActiveScene(), "Level_B");
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level_A").isLoaded());
}

TEST_F(CheatMenuPanelTest, OnlyLevelScenesAreRememberedSoAScreenIsNeverUnloadedByAJump) {
    StartWithPanel();
    PlayWithPanelOpen();
    // Loaded after the level, so it is the newest scene when the panel has to know which one to
    // replace.
    engine::SceneManager::LoadSceneAsync("SomeScreen");
    Frames(2);
    EXPECT_EQ(panel->LoadedScene().name(), "Level_A");
    EXPECT_EQ(ActiveScene(), "Level_A") << "a screen does not become the active scene";
    panel->_levelNumber->SetText("2");
    Press(panel->_buttonLoadLevelNumber);
    Frames(2);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("SomeScreen").isLoaded());
    EXPECT_EQ(ActiveScene(), "Level_B");
}

TEST_F(CheatMenuPanelTest, APaletteAppliesItsTextureToEveryMaterialAndIgnoresAnIndexOutOfRange) {
    StartWithPanel();
    OpenPanel();
    ASSERT_EQ(panel->_officePalette->options().size(), 2u);
    EXPECT_EQ(panel->_officePalette->options()[1].text, "office_b");
    panel->_officePalette->SetValue(1);
    EXPECT_EQ(CheatMenu::OfficePlt, 1);
    for (const engine::MaterialPtr& material : panel->_officeMaterials)
        EXPECT_EQ(material->GetTexture("_MainTex"), panel->_officeTextures[1]);
    // Raised directly with values just outside the two entries: 2 is one past the end and -1 is
    // below the start. Neither the stored index nor the materials may change.
    panel->_officePalette->onValueChanged.Raise(2);
    panel->_officePalette->onValueChanged.Raise(-1);
    EXPECT_EQ(CheatMenu::OfficePlt, 1);
    EXPECT_EQ(panel->_officeMaterials[0]->GetTexture("_MainTex"), panel->_officeTextures[1]);
    panel->_officePalette->SetValue(0);
    EXPECT_EQ(CheatMenu::OfficePlt, 0);
    EXPECT_EQ(panel->_kitchenPalette->options().size(), 0u) << "a palette without textures offers nothing";
}

}  // namespace
