// The chest's look rewards: what the generator may pick from the saved progress, and what giving a
// look does to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/CheatMenu.h"
#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "screens/ClothReward.h"
#include "screens/MoneyReward.h"
#include "screens/RewardGenerator.h"

namespace {

using Strings = std::vector<std::string>;

// Two hats and one suit besides the defaults: hat_cap, hat_crown and suit_chef are the only looks
// a fresh save can be offered.
constexpr std::string_view kLooks = R"({
  "_defaultHat": "hat_default",
  "_defaultSuit": "suit_default",
  "_characterClothesSettings": {
    "_hats": [{"_id": "hat_default"}, {"_id": "hat_cap"}, {"_id": "hat_crown"}],
    "_suits": [{"_id": "suit_default"}, {"_id": "suit_chef"}]
  }
})";

class RewardsTest : public testing_support::SavedProgressFixture {
protected:
    RewardsTest() { ChangeSettings(kLooks); }

    // Keeps the order of the list, so a comparison also checks that hats come before suits.
    static Strings Ids(const std::vector<ClothReward>& rewards) {
        Strings ids;
        for (const auto& reward : rewards) ids.push_back(reward.ID());
        return ids;
    }
    // Every id the generator gives over many seeded draws.
    static std::set<std::string> Drawn(const Strings& excludes = {}) {
        std::set<std::string> ids;
        // The fixed seed makes the draws repeat from run to run, and 200 of them are ample for at
        // most three candidates. A null reward goes in as "null", so an expected set without it
        // also says that no draw came back empty.
        engine::Random::InitState(7);
        for (int i = 0; i < 200; ++i) {
            auto reward = RewardGenerator::GenerateClothReward(excludes);
            ids.insert(reward ? reward->ID() : "null");
        }
        return ids;
    }

    // Tests that call Restart fetch Instance() again afterwards rather than read through this
    // reference, which was bound before the restart.
    GameStatistics& progress = GameStatistics::Instance();
};

TEST_F(RewardsTest, CandidatesAreTheLooksNotOwnedHatsFirst) {
    progress.ProductWasPaid("hat_cap", "cloth", std::nullopt, false);
    progress.UnlockProduct("suit_chef");
    // Defaults count as owned; an unlocked look stays a candidate unless unlocked ones are left out.
    EXPECT_EQ(Ids(RewardGenerator::EnumerateClothRewards({}, false)), (Strings{"hat_crown", "suit_chef"}));
    EXPECT_EQ(Ids(RewardGenerator::EnumerateClothRewards({}, true)), (Strings{"hat_crown"}));
    EXPECT_EQ(Ids(RewardGenerator::EnumerateClothRewards({"hat_crown"}, false)), (Strings{"suit_chef"}));
    // The random pick leaves unlocked looks out: suit_chef was listed above with the flag false,
    // yet none of the 200 draws gives it.
    EXPECT_EQ(Drawn(), (std::set<std::string>{"hat_crown"}));
}

TEST_F(RewardsTest, TheRandomPickCoversEveryCandidateAndNothingElse) {
    EXPECT_EQ(Drawn(), (std::set<std::string>{"hat_cap", "hat_crown", "suit_chef"}));
    EXPECT_EQ(Drawn({"hat_cap"}), (std::set<std::string>{"hat_crown", "suit_chef"}));
    // The same seed, the same look.
    engine::Random::InitState(3);
    auto first = RewardGenerator::GenerateClothReward();
    engine::Random::InitState(3);
    auto second = RewardGenerator::GenerateClothReward();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ID(), second->ID());
}

TEST_F(RewardsTest, NoCandidateLeftGivesNoReward) {
    // Every look paid or unlocked.
    progress.ProductWasPaid("hat_cap", "cloth", std::nullopt, false);
    progress.UnlockProduct("hat_crown");
    progress.UnlockProduct("suit_chef");
    EXPECT_EQ(RewardGenerator::GenerateClothReward(), nullptr);
    // The unlocked ones are still there for the ordered pick, which skips what is owned.
    auto ordered = RewardGenerator::GenerateClothRewardByOrder({"hat_default", "hat_cap", "suit_chef"});
    // hat_default and hat_cap are owned and passed over, so the third id wins although it is
    // already unlocked. In the last call the exclude list overrules the order.
    ASSERT_NE(ordered, nullptr);
    EXPECT_EQ(ordered->ID(), "suit_chef");
    EXPECT_EQ(ordered->ClothType(), LookType::Suits);
    EXPECT_EQ(RewardGenerator::GenerateClothRewardByOrder({"suit_chef"}, {"suit_chef"}), nullptr);
}

TEST_F(RewardsTest, UnlockAllLeavesNothingToGenerate) {
    CheatMenu::UnlockAllContent = true;
    EXPECT_EQ(RewardGenerator::GenerateClothReward(), nullptr);
    // Asks with the flag false, which would list unlocked looks too, so the empty list shows that
    // the cheat leaves no look at all as a candidate.
    EXPECT_TRUE(RewardGenerator::EnumerateClothRewardItems({}, false).empty());
}

TEST_F(RewardsTest, AHatGivenIsOwnedWornAndSavedAndTheSuitStays) {
    // Unlocked first so that Give has a new-unlock entry to clear; otherwise the check that the
    // list is empty would hold without it.
    progress.UnlockProduct("hat_crown");
    // A suit other than the default, so that a Give which reset the whole look would show.
    progress.SetCurrentLookSuit("suit_chef");
    ClothReward reward(LookType::Hats, "hat_crown");
    EXPECT_EQ(reward.Signature(), "cloth_Hats_hat_crown");
    EXPECT_EQ(reward.RewardType(), RewardType::Clothes);
    EXPECT_EQ(reward.Text(), "");
    reward.Give(nullptr, "result", engine::ZeloKitItemSource::Ads);

    EXPECT_EQ(progress.CurrentLookHat(), "hat_crown");
    EXPECT_EQ(progress.CurrentLookSuit(), "suit_chef");
    EXPECT_TRUE(progress.IsProductPaid("hat_crown"));
    EXPECT_EQ(progress.PaidHatProducts(), (Strings{"hat_crown"}));
    EXPECT_TRUE(progress.NewUnlockHatProducts().empty());
    // Saved: a new process reads the same look.
    Restart();
    EXPECT_EQ(GameStatistics::Instance().CurrentLookHat(), "hat_crown");
    EXPECT_TRUE(GameStatistics::Instance().IsProductPaid("hat_crown"));
}

TEST_F(RewardsTest, ALookByIdComesFromTheCatalogueAndAnUnknownIdGivesNone) {
    // The id alone is enough: the type follows from the list that holds it, here _suits.
    auto suit = ClothReward::FromId("suit_chef");
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->ClothType(), LookType::Suits);
    EXPECT_EQ(suit->Signature(), "cloth_Suits_suit_chef");

    engine::LogCapture log;
    EXPECT_EQ(ClothReward::FromId("hat_missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing cloth with id 'hat_missing'"));
    // An ordered pick of an id the catalogue lacks gives none either.
    EXPECT_EQ(RewardGenerator::GenerateClothRewardByOrder({"hat_missing"}), nullptr);
}

TEST_F(RewardsTest, MoneyIsCountedAndSavedWithoutAHud) {
    MoneyReward reward(30);
    EXPECT_EQ(reward.Text(), "+30");
    EXPECT_EQ(reward.Signature(), "money");
    EXPECT_EQ(reward.ID(), "");
    // The balance is read first, so the test holds for any starting sum: 30 is added once, both in
    // memory and after the restart.
    int before = progress.Bucks();
    reward.Give(nullptr, "result");
    EXPECT_EQ(progress.Bucks(), before + 30);
    Restart();
    EXPECT_EQ(GameStatistics::Instance().Bucks(), before + 30);
}

}  // namespace
