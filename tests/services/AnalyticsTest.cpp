/*
 * Checks which analytics events go out and with what parameters. Calls recorded by SdkStandIn are
 * compared with whole expected lists, so an extra event fails a test just as a lost one does. The
 * fixture passes the settings gate and resets the game data before it starts the SDK, because the
 * first-load steps depend on saved progress. The mapping from currency to item source needs none
 * of that and runs as a plain test.
 */
#include "services/Analytics.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Log.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ZeloKitAnalyticsHelper.h"
#include "services/ZeloKitItemSourceHelper.h"
#include "support/SdkFixture.h"

namespace {

using engine::SdkStandIn;
using engine::TrackedCall;
using engine::ZeloKitItemSource;

// The start-up is past the remote override, so the saved progress may be read.
class AnalyticsTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        SettingsOverrideGate::Pass();
        // Drops an instance left by an earlier test, so that its progress does not decide what
        // counts as a first load here.
        GameDataManager::ResetInstance();
        StartSdk();
    }
    void TearDown() override {
        // The game data goes first, while the gate is still passed and the store still open; the
        // base fixture comes down last.
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        engine::KeyValueStore::CloseCurrent();
        SdkFixture::TearDown();
    }
    // Builds the expected call; the middle parameter is 0 in each tutorial step compared here.
    static TrackedCall Step(int step, const char* description = "") {
        return {"trackEvent", "tutor_step", {step, 0, description}};
    }
};

TEST_F(AnalyticsTest, FirstLoadStepsGoOutOnlyWhileTheSavedProgressSaysFirstLoad) {
    // A player with no saved progress is on the first load.
    Analytics::TrackTutorialEvent(1, Analytics::StartLoadingEventDescription, true);
    // Closing the application ends the first load, so the same call repeated below sends nothing.
    GameStatistics::Instance().OnApplicationClose();
    Analytics::TrackTutorialEvent(1, Analytics::StartLoadingEventDescription, true);
    Analytics::TrackTutorialEvent(2, Analytics::FinishLoadingEventDescription, true);
    // With false as the last argument the step is not tied to the first load, so 14 goes out
    // although 1 and 2 no longer do.
    Analytics::TrackTutorialEvent(14, "", false);
    EXPECT_EQ(SdkStandIn::TrackedCalls(), (std::vector<TrackedCall>{Step(1, "start_loading"), Step(14)}));
}

TEST_F(AnalyticsTest, LevelTablesSendTheirStepsOnEveryOccurrence) {
    struct Case {
        void (*track)(int);
        const char* name;
        // Pairs of level and step; a level without a pair must send nothing.
        std::vector<std::pair<int, int>> stepByLevel;
    };
    std::vector<Case> cases{
        {Analytics::TrackTutorialStartLevel, "start", {{3, 22}, {4, 28}, {5, 33}, {6, 38}}},
        {Analytics::TrackTutorialCompleteLevel, "complete", {{1, 12}, {3, 27}}},
        {Analytics::TrackTutorialGoHome, "go home", {{2, 19}, {5, 37}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdkStandIn::ClearTrackedCalls();
        std::vector<TrackedCall> expected;
        // The range runs past both ends of the tables, whose levels lie between 1 and 6. For
        // "complete", levels 1 and 3 expect steps 12 and 27, and the other eight calls expect
        // nothing.
        for (int level = -1; level <= 8; ++level) {
            c.track(level);
            for (const auto& [tableLevel, step] : c.stepByLevel) {
                if (tableLevel == level) expected.push_back(Step(step));
            }
        }
        // A replayed level sends its step again.
        c.track(c.stepByLevel.front().first);
        expected.push_back(Step(c.stepByLevel.front().second));
        EXPECT_EQ(SdkStandIn::TrackedCalls(), expected);
    }
}

TEST_F(AnalyticsTest, ItemEventCarriesCountSourceIdAndCategoryInThatOrder) {
    // The event's order differs from the argument order: the count 3 comes first, then 1 for the
    // Ads source, then the id and the category.
    ZeloKitAnalyticsHelper::TrackItem("hat_cowboy", "hats", 3, ZeloKitItemSource::Ads);
    EXPECT_EQ(SdkStandIn::TrackedCalls(),
              (std::vector<TrackedCall>{{"trackEvent", "item", {3, 1, "hat_cowboy", "hats"}}}));
}

TEST(ZeloKitItemSourceHelper, MapsEachCurrencyAndWarnsForOneWithoutASource) {
    EXPECT_EQ(ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Bucks),
              ZeloKitItemSource::SoftCurrency);
    EXPECT_EQ(ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Gems),
              ZeloKitItemSource::HardCurrency);
    EXPECT_EQ(ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Ads), ZeloKitItemSource::Ads);
    EXPECT_EQ(ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Free), ZeloKitItemSource::Free);
    EXPECT_EQ(ZeloKitItemSourceHelper::InAppPurchasesSource, ZeloKitItemSource::HardCurrency);
    // Capturing starts after the mapped currencies, so the single line expected below belongs to
    // None alone, which falls back to Free with a warning.
    engine::LogCapture log;
    EXPECT_EQ(ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::None), ZeloKitItemSource::Free);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "No one ZeloKitItemSource assigend with currency type 'None'. Returns ZeloKitItemSource.Free");
}

}  // namespace
