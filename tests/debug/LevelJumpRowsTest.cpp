// The tuning menu's level jumps in a running day loop: the rows sit in the cheat panel's scene, as in
// a cheat build, and replace only the level that is loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/SceneSelectionDropdown.h"
#include "debug/SceneSelectionInputField.h"
#include "level/SessionScene.h"
#include "platform/json/Json.h"

namespace {

// Both rows live in the CheatPanel scene, so byNumber and byName are empty until the session loads
// it in StartGame.
class LevelJumpRowsTest : public testing_session::SessionTest {
protected:
    LevelJumpRowsTest() {
        // Goes through the JSON field name instead of the setter, and must come before StartGame
        // so that the session loads the rows' scene.
        EXPECT_TRUE(engine::json::Populate(R"({"_enableCheatBuild": true})", GameSettings::Instance()));
        engine::SceneManager::RegisterBuilder("CheatPanel", [this](engine::Scene) {
            engine::GameObject* object = engine::GameObject::Create("Rows");
            object->SetActive(false);
            byNumber = object->AddComponent<SceneSelectionInputField>();
            byNumber->_button = object->AddComponent<engine::Button>();
            byNumber->_inputField = engine::GameObject::Create("Number")->AddComponent<engine::InputField>();
            byName = object->AddComponent<SceneSelectionDropdown>();
            byName->_button = engine::GameObject::Create("Load")->AddComponent<engine::Button>();
            byName->_dropdown = engine::GameObject::Create("Names")->AddComponent<engine::Dropdown>();
            object->SetActive(true);
        });
        engine::SceneManager::RegisterBuilder("SomeScreen", [](engine::Scene) {});
    }

    // Starts a cheat build, plays the first day and opens a screen over it.
    void PlayDayWithAScreenOpen() {
        StartGame();
        ASSERT_TRUE(byNumber && byName);
        PlayFromHome();
        ASSERT_TRUE(engine::SceneManager::GetSceneByName("Level_A").isLoaded());
        engine::SceneManager::LoadSceneAsync("SomeScreen");
        Frames(2);
    }

    // Types the text and presses the row's button; the four frames let the unload and the load
    // finish before the caller checks.
    void JumpToNumber(const std::string& text) {
        byNumber->_inputField->SetText(text);
        byNumber->_button->onClick.Raise();
        Frames(4);
    }

    static bool Loaded(const char* scene) { return engine::SceneManager::GetSceneByName(scene).isLoaded(); }

    engine::Ref<SceneSelectionInputField> byNumber;
    engine::Ref<SceneSelectionDropdown> byName;
};

TEST_F(LevelJumpRowsTest, ANumberUpToTheLastLevelReplacesOnlyTheLevelAndAnyOtherIsRefusedUnloadingNothing) {
    PlayDayWithAScreenOpen();
    // Typed numbers start at 1, so 7 is index 6, Level_G.
    JumpToNumber("7");
    EXPECT_FALSE(Loaded("Level_A"));
    EXPECT_TRUE(Loaded("Level_G")) << "the last level";
    EXPECT_TRUE(Loaded("SomeScreen")) << "a screen that opened over the level stays";
    EXPECT_EQ(Progress().LevelIndex(), 6);
    EXPECT_FALSE(Progress().NeedIncreaseLevel());
    // 8 is one past the last level, 0 and -1 are below the first, and the other two are not
    // numbers. The same Level_G has to stay loaded through the whole loop, so a wrong unload would
    // show in the later rounds too.
    for (const char* refused : {"8", "0", "-1", "day", ""}) {
        SCOPED_TRACE(refused);
        JumpToNumber(refused);
        EXPECT_TRUE(Loaded("Level_G")) << "the level is not unloaded for a jump that goes nowhere";
        EXPECT_EQ(Progress().LevelIndex(), 6);
    }
    // A valid jump still works after the refusals.
    JumpToNumber("1");
    EXPECT_TRUE(Loaded("Level_A"));
    EXPECT_FALSE(Loaded("Level_G"));
    EXPECT_EQ(Progress().LevelIndex(), 0);
}

TEST_F(LevelJumpRowsTest, TheDropdownListsTheLevelsAndItsNameOfTheCurrentLevelReloadsIt) {
    PlayDayWithAScreenOpen();
    std::vector<std::string> names;
    for (const auto& option : byName->_dropdown->options()) names.push_back(option.text);
    // The entries match the level list in order, so an entry's position is also its level index;
    // entry 2 below gives Level_C and index 2.
    EXPECT_EQ(names, GameSettings::Instance().GetLevelList());
    // Drops the build of Level_A made by playing the day, so the check below sees the reload
    // alone.
    builtLevels.clear();
    byName->_button->onClick.Raise();  // the first option: the day being played
    Frames(4);
    EXPECT_EQ(builtLevels, std::vector<std::string>{"Level_A"});
    EXPECT_EQ(engine::SceneManager::sceneCount(), 4) << "main, panel, screen and one level";
    byName->_dropdown->SetValue(2);
    byName->_button->onClick.Raise();
    Frames(4);
    EXPECT_TRUE(Loaded("Level_C"));
    EXPECT_FALSE(Loaded("Level_A"));
    EXPECT_TRUE(Loaded("SomeScreen"));
    EXPECT_EQ(Progress().LevelIndex(), 2);
    EXPECT_EQ(ActiveScene(), "Level_C");
}

}  // namespace
