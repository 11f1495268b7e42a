/*
 * Checks a button that offers a rewarded video: it shows its content while a video is ready and a
 * loading icon while none is. The fixture tests script the SDK's answers, build the button, move
 * time on in fixed steps, then compare the view and a journal of the events raised. SetUp starts
 * the SDK before a button is built, since waking asks for the video at once. A poll then repeats
 * the question about every second, but not after a watched video or while the button is switched
 * off. The last test needs no screen and reads only the component's registered fields.
 */
#include "screens/RewardedVideoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/ui/EventSystem.h"
#include "support/InterfaceTestKit.h"
#include "support/SdkFixture.h"
#include "ui/UIAlert.h"

using namespace engine;
using testing_support::CreateCanvas;
using testing_support::CreateRect;

namespace {

// Ten steps make one second, so Steps(5) stops half way to the next poll and Steps(11) passes it
// by one step.
constexpr float kStep = 0.1f;
const std::string kPlacement = "ad_rewarded_result_xmoney";
// The button sits in the middle of the default screen.
constexpr Vector2 kButton{540, 960};

class RewardedVideoButtonTest : public testing_support::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        StartSdk();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = CreateCanvas("Screen", 1);
    }

    // Built switched off, as a screen's scene is, so it wakes with its parts and placement set.
    RewardedVideoButton* CreateButton(const std::string& placement) {
        RectTransform* rect = CreateRect("GetX3", canvas->transform(), {400, 160});
        rect->gameObject()->SetActive(false);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<RewardedVideoButton>();
        button->_content = CreateRect("Content", rect)->gameObject();
        RectTransform* spinner = CreateRect("Loading", rect);
        button->_loadingIcon = spinner->gameObject()->AddComponent<LoadingIcon>();
        button->_placement = placement;
        // All three listeners write to one journal, so comparing the whole vector catches a
        // missing, repeated or out-of-order event.
        button->onClick.Add([this] { journal.push_back("click"); });
        button->AdImpressionStart.Add([this](RewardedVideoButton*) { journal.push_back("start"); });
        button->AdImpressionComplete.Add([this](RewardedVideoButtonServices*, bool watched) {
            journal.push_back(watched ? "watched" : "not watched");
        });
        rect->gameObject()->SetActive(true);
        return button;
    }
    static void SetReady(bool ready) {
        SdkStandIn::SetAdPlacement(kPlacement, AdPlacementOverride{ready, std::nullopt});
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) game.Tick(kStep);
    }
    // Both ends of the touch are injected before time moves, and the two steps let them arrive as
    // a click. Those two frames count towards whatever the test waits for next.
    void Tap() {
        Input::InjectTouchDown(0, kButton);
        Input::InjectTouchUp(0);
        Steps(2);
    }
    // Checks both parts, so a button showing both or neither fails here and in ShowsLoading alike;
    // the two are not opposites.
    static bool ShowsContent(RewardedVideoButton* button) {
        return button->Content()->activeSelf() && !button->_loadingIcon->Visible();
    }
    static bool ShowsLoading(RewardedVideoButton* button) {
        return !button->Content()->activeSelf() && button->_loadingIcon->Visible();
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(RewardedVideoButtonTest, TheViewFollowsTheVideoWithinASecondOfRealTime) {
    SetReady(false);
    RewardedVideoButton* button = CreateButton(kPlacement);
    EXPECT_TRUE(ShowsLoading(button));

    LogCapture log;
    SetReady(true);
    Steps(5);
    EXPECT_TRUE(ShowsLoading(button));
    Steps(6);
    EXPECT_TRUE(ShowsContent(button));
    EXPECT_TRUE(button->IsAdsAvailable());
    EXPECT_EQ(log.Count(LogLevel::Info, "Rewarded video ready. Placement = '" + kPlacement + "'."), 1);

    // The poll runs on real time: a stopped game does not stop it.
    Time::SetTimeScale(0);
    SetReady(false);
    Steps(11);
    EXPECT_TRUE(ShowsLoading(button));
    Time::SetTimeScale(1);

    // Switched off it stops asking; switched on it asks at once.
    button->SetEnabled(false);
    SetReady(true);
    // 1.5 seconds is longer than a poll period, so a poll still running would have found the
    // video.
    Steps(15);
    EXPECT_FALSE(button->IsAdsAvailable());
    button->SetEnabled(true);
    EXPECT_TRUE(ShowsContent(button));
}

TEST_F(RewardedVideoButtonTest, ATapWithoutAVideoShowsTheAlertAndRaisesNothing) {
    RewardedVideoButton* button = CreateButton("");
    EXPECT_TRUE(ShowsLoading(button));
    Steps(12);
    EXPECT_FALSE(button->IsAdsAvailable());

    Tap();
    ASSERT_NE(UIAlert::ActiveAlert(), nullptr);
    EXPECT_EQ(UIAlert::ActiveAlert()->_textView->text(), "Video is not yet available. Try again later...");
    // Empty means that even onClick stayed silent: without a video the tap ends at the alert.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
    Steps(25);  // the alert stays one second
    EXPECT_EQ(UIAlert::ActiveAlert(), nullptr);
}

TEST_F(RewardedVideoButtonTest, AWatchedVideoReportsTrueAndLeavesThePollStopped) {
    RewardedVideoButton* button = CreateButton(kPlacement);
    ASSERT_TRUE(ShowsContent(button));

    Tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "start"}));
    EXPECT_TRUE(SdkStandIn::IsShowingAd());
    Steps(AdPlacements::DefaultShowFrames);
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "start", "watched"}));

    // The video is withdrawn for 1.5 seconds and the content stays, which shows that no poll ran
    // after the watched one.
    SetReady(false);
    Steps(15);
    EXPECT_TRUE(ShowsContent(button));
}

TEST_F(RewardedVideoButtonTest, AVideoClosedEarlyReportsFalseAndThePollRunsAgain) {
    SdkStandIn::SetAdPlacement(kPlacement, AdPlacementOverride{std::nullopt, AdOutcome::Failed});
    RewardedVideoButton* button = CreateButton(kPlacement);

    Tap();
    Steps(AdPlacements::DefaultShowFrames);
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "start", "not watched"}));
    SetReady(false);
    Steps(11);
    EXPECT_TRUE(ShowsLoading(button));
}

TEST_F(RewardedVideoButtonTest, OnlyANewPlacementAsksAgainAtOnce) {
    RewardedVideoButton* button = CreateButton(kPlacement);
    // The button already asked on waking, so it keeps its content until something makes it ask
    // again. Setting the same placement does not; the chest one is ready by default; coming back
    // to kPlacement does, and shows loading with no step in between.
    SetReady(false);
    button->SetPlacement(kPlacement);
    EXPECT_TRUE(ShowsContent(button));
    button->SetPlacement("ad_rewarded_result_chest");
    EXPECT_TRUE(ShowsContent(button));
    button->SetPlacement(kPlacement);
    EXPECT_TRUE(ShowsLoading(button));
    // The restarted poll still asks every second.
    SetReady(true);
    Steps(11);
    EXPECT_TRUE(ShowsContent(button));
}

TEST_F(RewardedVideoButtonTest, AnAnswerAfterTheButtonIsGoneOrSwitchedOffChangesNothing) {
    // A show of five frames outlasts the two steps in Tap, so the video is still playing when the
    // button goes; the eight steps after that carry it past its end.
    SdkStandIn::SetAdShowFrames(5);
    SdkStandIn::SetAdPlacement(kPlacement, AdPlacementOverride{std::nullopt, AdOutcome::Failed});
    RewardedVideoButton* closed = CreateButton(kPlacement);
    Tap();
    Destroy(closed->gameObject());  // its screen closed while the video played
    LogCapture log;
    Steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "start"}));

    journal.clear();
    RewardedVideoButton* hidden = CreateButton(kPlacement);
    Tap();
    // Unlike the destroyed button, a switched-off one still reports its result.
    hidden->gameObject()->SetActive(false);
    Steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "start", "not watched"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Switched on again it asks at once and polls.
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(ShowsContent(hidden));
    SetReady(false);
    Steps(11);
    EXPECT_TRUE(ShowsLoading(hidden));
}

TEST(RewardedVideoButtonFileTest, TheButtonTakesTheAnimatedButtonsFieldsFromFiles) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("RewardedVideoButton");
    ASSERT_TRUE(type && type->description);
    // The last three are the fields CreateButton fills by hand. One expectation serves all seven
    // names, so the field is printed to tell which one is missing.
    for (const char* field : {"selectScaleDuration", "selectScale", "_transformToScale", "_targetGraphic",
                              "_content", "_loadingIcon", "_placement"})
        EXPECT_NE(type->description->Find(field, engine::json::Scope::Saved), nullptr) << field;
}

}  // namespace
