// The cheat panel's money and interface switch as the player sees them on the real HUD.
#include <gtest/gtest.h>

#include <string>

#include "debug/CheatMenuPanel.h"
#include "foundation/CheatMenu.h"
#include "ui/HUDTestKit.h"

namespace {

class CheatMenuPanelHUDTest : public testing_support::HUDScene {
protected:
    // Only the two controls these tests use are assigned, while the object is inactive, so the
    // panel wakes with them already in place.
    CheatMenuPanelHUDTest() {
        auto* object = engine::GameObject::Create("CheatPanel");
        object->SetActive(false);
        panel = object->AddComponent<CheatMenuPanel>();
        panel->_ui = engine::GameObject::Create("Ui", object->transform())->AddComponent<engine::Toggle>();
        panel->_addBucks =
            engine::GameObject::Create("AddBucks", object->transform())->AddComponent<engine::Button>();
        object->SetActive(true);
    }
    // DebugUI is static and outlives the test; the switch test could otherwise leave the interface
    // off for later ones.
    ~CheatMenuPanelHUDTest() override { CheatMenu::DebugUI = true; }

    engine::Ref<CheatMenuPanel> panel;
};

TEST_F(CheatMenuPanelHUDTest, MoneyShowsOnTheCounterAtOnce) {
    int before = GameStatistics::Instance().Bucks();
    panel->_addBucks->onClick.Raise();
    EXPECT_EQ(GameStatistics::Instance().Bucks(), before + 2000);
    // No frame runs between the press and this check, so a counter that climbed gradually would
    // still show a smaller number. The balance is compared with its starting value, which need not
    // be zero.
    EXPECT_EQ(hud->Bucks(), before + 2000) << "no count-up";
    panel->_addBucks->onClick.Raise();
    EXPECT_EQ(hud->Bucks(), before + 4000);
    EXPECT_EQ(bucksText->text(), std::to_string(before + 4000));
}

TEST_F(CheatMenuPanelHUDTest, TheInterfaceSwitchHidesTheHUDRootAtOnce) {
    panel->_ui->SetIsOn(false);
    EXPECT_FALSE(CheatMenu::DebugUI);
    EXPECT_FALSE(Shown(hud->_rootUI.get()));
    panel->_ui->SetIsOn(true);
    EXPECT_TRUE(Shown(hud->_rootUI.get()));
}

}  // namespace
