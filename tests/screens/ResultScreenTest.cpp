// The result screen from its authored scene as the level session opens it: the show's timeline, the
// money and its closes, the x3 and chest offers with their late answers, and the chest's fill.
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/RateAppScreen.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

namespace {

using Result = ResultScreenServices::Result;

class ResultScreenTest : public AuthoredScreenTest {
protected:
    ResultScreenTest() {
        engine::ZeloKitConfig keys;
        keys.appKey = "testkey";
        keys.attributionKey = "TESTATTRIBUTION00000000000000000";
        engine::ZeloKit::init(keys);
        for (int i = 0; i < 10 && !engine::ZeloKit::isInitialized(); ++i) Frame();
        engine::SdkStandIn::ClearTrackedCalls();
    }

    // Opens the screen for a won day and runs the frame in which it loads; times count from there.
    ResultScreen* Open(int level, int earnMoney = 100, bool showRateApp = false) {
        ResultScreenServices::Parameters parameters;
        parameters.SetIsWin(true);
        parameters.SetLevel(level);
        parameters.SetEarnMoney(earnMoney);
        parameters.SetShowRateApp(showRateApp);
        ResultScreenServices::Instance()->Show(parameters,
                                               [this](Result result) { answers.push_back(result); });
        for (int i = 0; i < 10 && !UIScreenLayout::FindScreen<ResultScreen>(); ++i) Frame();
        return UIScreenLayout::FindScreen<ResultScreen>();
    }
    void Frame() { testing_support::Frames(game); }
    // Runs until `seconds` after the screen loaded.
    void PlayUntil(float seconds) {
        while (elapsed + testing_support::kFrame / 2 < seconds) {
            Frame();
            elapsed += testing_support::kFrame;
        }
    }
    static bool Tappable(const std::string& name) {
        engine::GameObject* object = engine::ScriptedTarget::Find("ResultScreen", name);
        return object && engine::ScriptedTarget::TapPoint(*object).has_value();
    }

    std::vector<Result> answers;
    float elapsed = 0;
};

TEST_F(ResultScreenTest, TutorialDayShowsOnlyTheDayButton) {
    ResultScreen* screen = Open(1);
    ASSERT_NE(screen, nullptr);
    PlayUntil(4.0f);
    EXPECT_TRUE(Tappable("TutorDayButton"));
    EXPECT_FALSE(Tappable("GetButton"));
    EXPECT_FALSE(Tappable("HomeButton"));
}

}  // namespace
