// The level story from its authored scene, opened as the level session opens it: each tap types the
// next line, the first day's first three taps feed the funnel, and after the last line the panel fades
// out on unscaled time before the session hears that it closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/StoryScreenServices.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Keyboard.h"
#include "platform/json/Json.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/ScreenTestKit.h"
#include "ui/StoryScreen.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;

// Builds a dialog by writing JSON and reading it with the engine's reader. The lines go in
// unescaped, so they must hold no quotes or backslashes. An empty list gives an empty array, which
// is how the test without lines gets its dialog.
GameSettings::StoryDialog Dialog(const std::vector<std::string>& lines) {
    GameSettings::StoryDialog dialog;
    std::string json = "{\"_event\": \"start\", \"_storyDialogMessages\": [";
    // The comma goes before each line but the first: One and Two become "One", "Two".
    for (std::size_t i = 0; i < lines.size(); ++i) json += (i ? ", \"" : "\"") + lines[i] + "\"";
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is reported
    // and the dialog is returned as it stands.
    EXPECT_TRUE(engine::json::Read(json + "]}", dialog));
    return dialog;
}

class StoryScreenTest : public AuthoredScreenTest {
protected:
    // Opens the story through the opener the interface installs, on the day of `levelIndex`.
    StoryScreen* Open(const std::vector<std::string>& lines, int levelIndex = 0) {
        // Set before the story is shown, so that it opens on the wanted day.
        GameStatistics::Instance().SetLevelIndex(levelIndex);
        StoryScreenServices* opener = StoryScreenServices::Instance();
        // Reports the missing opener and returns null below; the tests then stop at their own
        // assertion on the screen.
        EXPECT_NE(opener, nullptr);
        if (!opener) return nullptr;
        opener->Show(Dialog(lines), [this] { ++closed; });
        Frames(game);
        return UIScreenLayout::FindScreen<StoryScreen>();
    }
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }
    void TapTheMiddle() { testing_support::Tap(game, {540, 960}); }
    // The text as it stands at this moment, so a line still being typed comes back in part.
    static std::string Shown(StoryScreen* screen) { return screen->_storyScreenMessage->_text->text(); }
    // The recorded funnel steps in the order they were sent. Calls without arguments are skipped
    // before the first one is read as an int; one of another type would throw.
    static std::vector<int> FunnelSteps() {
        std::vector<int> steps;
        for (const engine::TrackedCall& call : engine::SdkStandIn::TrackedCalls()) {
            if (call.event == "tutor_step" && !call.args.empty())
                steps.push_back(std::get<int>(call.args[0]));
        }
        return steps;
    }

    // A count and not a flag, so that closing twice would show.
    int closed = 0;
};

TEST_F(StoryScreenTest, TapsPageThroughTheLinesAndOnlyTheFirstDayFeedsTheFunnel) {
    struct Case {
        const char* name;
        int levelIndex;
        int lines;
        std::vector<int> funnel;  // after the last tap
    };
    // Five lines take more taps than the funnel has steps, so the list must stop at three. Two
    // lines get one tap in the loop and two after it.
    const Case cases[] = {
        {"first day, five lines", 0, 5, {4, 5, 6}},
        {"first day, two lines", 0, 2, {4, 5, 6}},
        {"second day", 1, 3, {}},
    };
    for (const Case& c : cases) {
        // Recorded calls are kept across openings, so without this the previous case's steps would
        // be counted again.
        engine::SdkStandIn::ClearTrackedCalls();
        closed = 0;
        std::vector<std::string> lines;
        for (int i = 1; i <= c.lines; ++i) lines.push_back("Line " + std::to_string(i));
        StoryScreen* screen = Open(lines, c.levelIndex);
        ASSERT_NE(screen, nullptr) << c.name;
        Play(0.3f);
        EXPECT_EQ(Shown(screen), "Line 1") << c.name << ": the first line replaces the placeholder";
        // Opening already shows lines[0], so after a number of taps the line with that same index
        // is on screen. The last line is reached at c.lines - 1 taps.
        for (int tap = 1; tap < c.lines; ++tap) {
            TapTheMiddle();
            Play(0.3f);
            EXPECT_EQ(Shown(screen), lines[static_cast<std::size_t>(tap)]) << c.name << " tap " << tap;
            // The steps due so far: with five lines {4}, {4, 5}, {4, 5, 6} and, on the fourth tap,
            // still {4, 5, 6}. The second day expects an empty list throughout.
            std::vector<int> sent(c.funnel.begin(),
                                  c.funnel.begin() + std::min<std::size_t>(tap, c.funnel.size()));
            EXPECT_EQ(FunnelSteps(), sent) << c.name << " tap " << tap;
        }
        // The tap after the last line closes, and still counts for the funnel; later ones do not.
        TapTheMiddle();
        EXPECT_EQ(UIScreenLayout::FindScreen<StoryScreen>(), screen) << c.name << ": it fades out first";
        // A tap during the fade must not close the story a second time; closed is 1 at the end.
        TapTheMiddle();
        Play(0.2f);
        EXPECT_EQ(closed, 0) << c.name;
        // Together with the 0.2 s before, 0.6 s have passed, enough for the fade and the
        // unloading.
        Play(0.4f);
        EXPECT_EQ(UIScreenLayout::FindScreen<StoryScreen>(), nullptr) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_EQ(FunnelSteps(), c.funnel) << c.name;
    }
}

TEST_F(StoryScreenTest, ADialogWithoutLinesTypesThePlaceholderWhileItFadesOut) {
    StoryScreen* screen = Open({});
    ASSERT_NE(screen, nullptr);
    Play(0.3f);
    EXPECT_EQ(Shown(screen), StoryScreen::Placeholder);
    // An alpha strictly between 0 and 1 shows the fade under way, though nobody has tapped.
    EXPECT_LT(screen->_canvasGroup->alpha(), 1.0f);
    EXPECT_GT(screen->_canvasGroup->alpha(), 0.0f);
    Play(0.3f);
    EXPECT_EQ(UIScreenLayout::FindScreen<StoryScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(StoryScreenTest, ATapWhileALineIsTypedShowsTheNextLineAtOnce) {
    StoryScreen* screen = Open({"The first line", "The second line", "The third line"});
    ASSERT_NE(screen, nullptr);
    // Six frames: some letters are out, but not the whole line.
    Play(0.1f);
    std::string typing = Shown(screen);
    EXPECT_FALSE(typing.empty());
    EXPECT_NE(typing, "The first line") << "still typing";
    TapTheMiddle();
    // Read with no further wait after the tap, so it is the state the tap itself leaves behind.
    std::string next = Shown(screen);
    // rfind from position 0 finds the text only at the very start, so this is a prefix test. An
    // empty text passes too, as the new line may have no letter yet.
    EXPECT_EQ(std::string("The second line").rfind(next, 0), 0u)
        << "types the second line from its start: " << next;
    EXPECT_NE(next, "The second line");
    Play(0.25f);
    EXPECT_EQ(Shown(screen), "The second line");
}

TEST_F(StoryScreenTest, TheBackKeyPagesLikeATapAndTheFadeRunsWhileTheGameIsStopped) {
    StoryScreen* screen = Open({"One", "Two"});
    ASSERT_NE(screen, nullptr);
    // The typing runs on game time, the fade on unscaled time.
    engine::Time::SetTimeScale(0);
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(game, 2);
    EXPECT_EQ(UIScreenLayout::FindScreen<StoryScreen>(), screen);
    EXPECT_EQ(Shown(screen), "") << "the second line waits for game time";
    EXPECT_EQ(FunnelSteps(), std::vector<int>{4});
    // No lines are left, so this press starts the fade, just as a tap would.
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(game, 2);
    // One more press while it fades, which must neither stop the fade nor close the story twice.
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Play(0.6f);
    EXPECT_EQ(UIScreenLayout::FindScreen<StoryScreen>(), nullptr) << "the key never holds the story open";
    EXPECT_EQ(closed, 1);
}

TEST(StoryScreenEvents, TheSpecialStoryEventsAreTheSavedOnes) {
    // Comparing vectors checks the order of the events as well as their names.
    EXPECT_EQ(StoryScreen::SpecialStoryEvents(),
              (std::vector<std::string>{"start", "first_advance", "second_advance"}));
}

}  // namespace
