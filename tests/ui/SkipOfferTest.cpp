#include <gtest/gtest.h>

#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "ui/HUDTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

// The HUD with the publisher's remote settings asking for the skip offer after 5 s without progress.
class SkipOfferTest : public HUDScene {
protected:
    SkipOfferTest() {
        SdkStandIn::SetRemoteConfigText(R"({"game_settings": {"SkipLevelTimer": 5}})");
        ZeloKitConfig keys;
        keys.appKey = "testkey";
        keys.attributionKey = "TESTATTRIBUTION00000000000000000";
        ZeloKit::init(keys);
        for (int i = 0; i < 10 && !ZeloKit::isInitialized(); ++i) Frames(game);
    }
    ~SkipOfferTest() override { SdkStandIn::Reset(); }
};

TEST_F(SkipOfferTest, TheOfferSlidesInAfterTheRemoteTimerAndNeverOnTheFirstLevel) {
    ASSERT_TRUE(ZeloKit::isInitialized());
    ASSERT_EQ(ZeloKit::gameConfig()->SkipLevelTimer, 5);

    PlayLevel(3);
    Seconds(4.9f);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));
    Seconds(0.2f);
    ASSERT_TRUE(Shown(hud->_skipBase.get()));
    // It comes in from three tenths of the HUD's width to the right and ends in place, full size.
    EXPECT_GT(skipButton->transform()->localPosition().x, 0);
    EXPECT_LT(skipButton->transform()->localPosition().x, 0.3f * 1080 + 1e-3f);
    Seconds(0.5f);
    EXPECT_TRUE(Approximately(skipButton->transform()->localPosition(), Vector3::zero()));
    EXPECT_TRUE(Approximately(skipButton->transform()->localScale(), Vector3::one()));

    PlayLevel(0);
    Seconds(30);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));
}

}  // namespace
