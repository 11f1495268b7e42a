// Money given on a screen: counted and saved at once; the HUD's counter follows the coins from the
// reward's source, or at once without one.
#include "screens/MoneyReward.h"

#include <gtest/gtest.h>

#include "foundation/GameStatistics.h"
#include "platform/Random.h"
#include "ui/HUDTestKit.h"

namespace {

class MoneyRewardTest : public testing_support::HUDScene {
protected:
    MoneyRewardTest() {
        engine::Random::InitState(7);
        GameStatistics::Instance().SetBucks(100, std::nullopt);
        hud->AddBucks(0, false, 0);
        source = testing_support::CreateRect("Reward", hud->transform(), {100, 100}, {0, -300});
    }

    engine::Transform* source = nullptr;
};

TEST_F(MoneyRewardTest, TheCounterWaitsForTheFirstCoinButTheBalanceDoesNot) {
    MoneyReward reward(30);
    reward.Give(source, "result");
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 130);
    Seconds(0.1f);
    EXPECT_EQ(bucksText->text(), "100");
    Seconds(3);
    EXPECT_EQ(bucksText->text(), "130");
}

TEST_F(MoneyRewardTest, WithoutASourceTheCounterCountsAtOnce) {
    MoneyReward reward(50);
    reward.SetAnimateCounter(false);
    reward.Give(nullptr, "result");
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 150);
    Seconds(0.4f);
    EXPECT_EQ(bucksText->text(), "150");
}

}  // namespace
