// The pause and settings pop-up from its authored scene: the close button resumes, and in the pause
// the restart and home buttons answer; the screen's own fields come from the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "ui/ScreenTestKit.h"
#include "ui/SettingsScreen.h"
#include "ui/UIScreenLayout.h"

namespace {

using Result = SettingsScreen::SettingsResultType;

class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() {
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        main.Load();
    }
    // Opens the screen, presses one of its buttons and returns the answer.
    std::optional<Result> Answer(SettingsScreen::SettingsType type,
                                 engine::Ref<AnimatedButton> SettingsScreen::*button) {
        std::optional<Result> answer;
        SettingsScreen::Show(SettingsScreen::Parameters{type},
                             [&](SettingsScreen::Result r) { answer = r.Type; });
        testing_support::Frames(game, 2);
        auto* screen = UIScreenLayout::FindScreen<SettingsScreen>();
        EXPECT_NE(screen, nullptr);
        if (!screen) return answer;
        EXPECT_EQ(screen->_restartHomeHolder->activeSelf(), type == SettingsScreen::SettingsType::Pause);
        (screen->*button)->onClick.Raise();
        testing_support::Frames(game, 2);
        EXPECT_EQ(UIScreenLayout::FindScreen<SettingsScreen>(), nullptr);
        return answer;
    }

    engine::Engine game;
    testing_support::MainScene main;
};

TEST_F(SettingsScreenTest, ThePauseAnswersWithThePlayersChoiceAndTheSettingsClose) {
    using Type = SettingsScreen::SettingsType;
    EXPECT_EQ(Answer(Type::Pause, &SettingsScreen::_restartButton), Result::Restart);
    EXPECT_EQ(Answer(Type::Pause, &SettingsScreen::_homeButton), Result::Home);
    EXPECT_EQ(Answer(Type::Pause, &SettingsScreen::_buttonClose), Result::Close);
    EXPECT_EQ(Answer(Type::Settings, &SettingsScreen::_buttonClose), Result::Close);
}

TEST_F(SettingsScreenTest, EveryScreenTakesItsLayoutFieldsFromItsFile) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("SettingsScreen");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->description, nullptr);
    for (const char* field : {"_excludeFromLayout", "_canvas", "_graphicRaycaster"})
        EXPECT_NE(type->description->Find(field, engine::json::Scope::Saved), nullptr) << field;
}

}  // namespace
