#include <gtest/gtest.h>

#include "foundation/CheatMenu.h"

namespace {

// Without the panel nothing writes the switches, so these are what every normal build plays with.
TEST(CheatMenu, ABuildWithoutThePanelKeepsTheNormalGame) {
    EXPECT_TRUE(CheatMenu::DebugUI);
    EXPECT_TRUE(CheatMenu::DebugUIAnnouncer);
    EXPECT_FALSE(CheatMenu::UnlockAllContent);
    EXPECT_FALSE(CheatMenu::DebugFPS);
    EXPECT_FALSE(CheatMenu::UseDebugColor);
    EXPECT_EQ(CheatMenu::DebugColor, engine::Color::white());
    EXPECT_EQ(CheatMenu::CameraColor, engine::Color::white());
    EXPECT_EQ(CheatMenu::OfficePlt, 0);
    EXPECT_EQ(CheatMenu::KitchenPlt, 0);
}

}  // namespace
