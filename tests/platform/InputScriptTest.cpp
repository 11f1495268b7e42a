/*
 * Checks the input script language from text to touches. The first half gives the parser good and
 * bad scripts and compares either the commands, with their line numbers, or the complete error
 * text. The second half ticks an engine while an InputScriptPlayer feeds it, and records which
 * touches the game can read in each frame. Both rest on one timing rule: a command's time counts
 * from the last wait above it, or from the start of the script when there is none. Commands are
 * fed in order, so one that is held up also holds back those after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"

using namespace engine;

namespace {

// The screen and scene check that scripts are parsed against: x must lie below 1080 and y below
// 1920, and every scene name exists except Nowhere.
const InputScript::Limits kPhone{1080, 1920, [](const std::string& name) { return name != "Nowhere"; }};

struct BadScript {
    const char* text;
    // The whole message, with file name and line, so a change of wording fails the test as well.
    const char* error;
};

class InputScriptRefuses : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRefuses, ALineNamedWithItsReason) {
    InputScript::Error error;
    // A refusal returns an empty optional and fills in the error, which is given the file name
    // only when it is described.
    EXPECT_FALSE(InputScript::Parse(GetParam().text, kPhone, error));
    EXPECT_EQ(error.Describe("day.input"), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, InputScriptRefuses,
    ::testing::Values(
        BadScript{"jump 1 2", "day.input:1: 'jump' is neither a wait nor a time in seconds"},
        BadScript{"# a note\n\n1 jump", "day.input:3: unknown command 'jump'"},
        BadScript{"1s tap 5 5", "day.input:1: '1s' is neither a wait nor a time in seconds"},
        BadScript{"inf quit", "day.input:1: 'inf' is neither a wait nor a time in seconds"},
        BadScript{"nan quit", "day.input:1: 'nan' is neither a wait nor a time in seconds"},
        BadScript{"1e999 quit", "day.input:1: '1e999' is neither a wait nor a time in seconds"},
        BadScript{"-1 quit", "day.input:1: the time '-1' is not 0 to 10000000 seconds"},
        BadScript{"1e8 quit", "day.input:1: the time '1e8' is not 0 to 10000000 seconds"},
        BadScript{"2 tap 5 5\n1.5 tap 5 5", "day.input:2: the time '1.5' goes back before '2' above"},
        BadScript{"7", "day.input:1: a time needs a command after it"},
        BadScript{"1 tap 5", "day.input:1: tap is written T tap X Y"},
        BadScript{"1 down 0 5 5 5", "day.input:1: down is written T down F X Y"},
        BadScript{"1 quit now", "day.input:1: quit is written T quit"},
        BadScript{"1 down 10 5 5", "day.input:1: the finger '10' is not 0 to 9"},
        BadScript{"1 down 1.5 5 5", "day.input:1: the finger '1.5' is not 0 to 9"},
        BadScript{"1 down -1 5 5", "day.input:1: the finger '-1' is not 0 to 9"},
        BadScript{"1 tap 1080 5", "day.input:1: x '1080' is off the screen, which is 1080 pixels wide"},
        BadScript{"1 tap 1079.99999999 5",
                  "day.input:1: x '1079.99999999' is off the screen, which is 1080 pixels wide"},
        BadScript{"1 tap 5 -0.5", "day.input:1: y '-0.5' is off the screen, which is 1920 pixels high"},
        BadScript{"1 tap 5 7px", "day.input:1: y '7px' is not a number"},
        BadScript{"1 move 2 5 5", "day.input:1: finger 2 is not down"},
        BadScript{"1 down 2 5 5\n2 up 2\n3 up 2", "day.input:3: finger 2 is not down"},
        BadScript{"1 down 3 5 5\n2 down 3 6 6", "day.input:2: finger 3 is already down"},
        BadScript{"1 down 0 5 5\n2 tap 6 6", "day.input:2: finger 0 is already down, so it cannot tap"},
        BadScript{"1 quit\n\n2 tap 5 5", "day.input:3: nothing may follow the quit on line 1"},
        BadScript{"wait-scene", "day.input:1: wait-scene is written wait-scene NAME"},
        BadScript{"wait-scene Level Test", "day.input:1: wait-scene is written wait-scene NAME"},
        BadScript{"wait-scene Nowhere", "day.input:1: there is no scene named 'Nowhere'"},
        BadScript{"1 back now", "day.input:1: back is written T back"},
        BadScript{"wait-object Home", "day.input:1: wait-object is written wait-object SCENE/NAME [TIMEOUT]"},
        BadScript{"tap-object /Next", "day.input:1: tap-object is written tap-object SCENE/NAME [TIMEOUT]"},
        BadScript{"page Story/", "day.input:1: page is written page SCENE/NAME [TIMEOUT]"},
        BadScript{"page Story/Next 5 6", "day.input:1: page is written page SCENE/NAME [TIMEOUT]"},
        BadScript{"tap-object Nowhere/Next", "day.input:1: there is no scene named 'Nowhere'"},
        BadScript{"wait-object */Next 0",
                  "day.input:1: the timeout '0' is not a number of seconds above 0, up to 10000000"},
        BadScript{"wait-object */Next 1e8",
                  "day.input:1: the timeout '1e8' is not a number of seconds above 0, up to 10000000"},
        BadScript{"1 down 0 5 5\ntap-object */Next",
                  "day.input:2: finger 0 is already down, so tap-object cannot tap"},
        BadScript{"text-object */LevelNumber",
                  "day.input:1: text-object is written text-object SCENE/NAME VALUE [TIMEOUT]"},
        BadScript{"text-object */LevelNumber 3 4 5",
                  "day.input:1: text-object is written text-object SCENE/NAME VALUE [TIMEOUT]"},
        BadScript{"text-object */LevelNumber 3 -1",
                  "day.input:1: the timeout '-1' is not a number of seconds above 0, up to 10000000"},
        BadScript{"1 fingers 3", "day.input:1: fingers is written T fingers N S"},
        BadScript{"1 fingers 0 1", "day.input:1: the count of fingers '0' is not 1 to 10"},
        BadScript{"1 fingers 11 1", "day.input:1: the count of fingers '11' is not 1 to 10"},
        BadScript{"1 fingers 3 0",
                  "day.input:1: the hold '0' is not a number of seconds above 0, ending by 10000000"},
        BadScript{"1 fingers 3 1e7",
                  "day.input:1: the hold '1e7' is not a number of seconds above 0, ending by 10000000"},
        BadScript{"1 down 2 5 5\n2 fingers 3 1",
                  "day.input:2: finger 2 is already down, so it cannot be held"},
        BadScript{"1 fingers 3 1\n1.5 tap 5 5",
                  "day.input:2: the time '1.5' goes back before the lift of the fingers held at '1' above"}));

TEST(InputScriptTest, ReadsCommandsAroundCommentsAndStartsTimesAgainAtEachWait) {
    InputScript::Error error;
    // The text mixes Windows line ends, a leading tab, a note after a command and a time with an
    // exponent. The 0 after the wait is legal although 0.5 came before it, since the wait starts
    // the clock again.
    auto script = InputScript::Parse(
        "# the home, then the day\r\n"
        "\t0.5 tap 540 200   # next day\r\n"
        "wait-scene Level\r\n"
        "0 down 4 0 1919.5\n"
        "0 move 4 10 20\n"
        "1e-1 up 4\n"
        "2 quit",
        kPhone, error);
    // Asserted, not just expected: the lines below read through the optional, and the check of the
    // count guards the indexes in the same way.
    ASSERT_TRUE(script) << error.Describe("day.input");
    const auto& commands = script->commands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].action, InputScript::Action::Tap);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 0.5);
    EXPECT_EQ(commands[0].position, Vector2(540, 200));
    EXPECT_EQ(commands[1].action, InputScript::Action::WaitScene);
    EXPECT_EQ(commands[1].scene, "Level");
    EXPECT_EQ(commands[2].action, InputScript::Action::Down);
    EXPECT_EQ(commands[2].finger, 4);
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0);
    // Both ends of the range: 0 is on the screen, and 1919.5 is still below 1920 and exact as a
    // float.
    EXPECT_EQ(commands[2].position, Vector2(0, 1919.5f));
    EXPECT_DOUBLE_EQ(commands[4].seconds, 0.1);
    EXPECT_EQ(commands[5].action, InputScript::Action::Quit);
    EXPECT_EQ(commands[5].line, 7);
}

TEST(InputScriptTest, ReadsObjectWaitsAsAnchorsWithTheirTimeouts) {
    InputScript::Error error;
    // These times parse only because the object waits between them each set a new anchor; without
    // that, the 1 after the 5 would go back.
    auto script = InputScript::Parse(
        "5 tap 1 1\n"
        "wait-object Home/Next\n"
        "1 back\n"
        "tap-object */Music(Clone) 2.5\n"
        "0.5 back\n"
        "page Story/Page/Next\n"
        "1 down 0 5 5\n"
        "text-object CheatPanel/LevelNumber 1.5 3",
        kPhone, error);
    ASSERT_TRUE(script) << error.Describe("day.input");
    const auto& commands = script->commands();
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[1].action, InputScript::Action::WaitObject);
    EXPECT_EQ(commands[1].scene, "Home");
    EXPECT_EQ(commands[1].object, "Next");
    // No timeout is written on that line, so this is the default.
    EXPECT_DOUBLE_EQ(commands[1].timeoutSeconds, 60);
    EXPECT_EQ(commands[2].action, InputScript::Action::Back);
    EXPECT_EQ(commands[3].action, InputScript::Action::TapObject);
    // The star stands for any scene and is kept as written; it is resolved when the object is
    // looked up.
    EXPECT_EQ(commands[3].scene, "*");
    EXPECT_EQ(commands[3].object, "Music(Clone)");
    EXPECT_DOUBLE_EQ(commands[3].timeoutSeconds, 2.5);
    EXPECT_EQ(commands[5].action, InputScript::Action::Page);
    EXPECT_EQ(commands[5].object, "Page/Next") << "the scene ends at the first slash";
    EXPECT_EQ(commands[7].action, InputScript::Action::TextObject);
    EXPECT_EQ(commands[7].object, "LevelNumber");
    // Kept as text, not read as a number; the 3 after it is the timeout.
    EXPECT_EQ(commands[7].text, "1.5");
    // Finger 0 is still down from the line above, a state in which tap-object is refused.
    EXPECT_DOUBLE_EQ(commands[7].timeoutSeconds, 3) << "typing needs no free finger";
}

TEST(InputScriptTest, AFileThatCannotBeReadIsNamed) {
    InputScript::Error error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/day.input", kPhone, error));
    // With no line to blame, the message carries only the file name.
    EXPECT_EQ(error.Describe("day.input"), "day.input: cannot be read");
    EXPECT_FALSE(InputScript::Load("/", kPhone, error)) << "a folder is not a script";
}

class InputScriptPlayerTest : public ::testing::Test {
protected:
    // Main is loaded before a test creates its player, so a script starts with that scene already
    // present.
    InputScriptPlayerTest() {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::RegisterBuilder("Level", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    static InputScript Script(const char* text) {
        InputScript::Error error;
        auto script = InputScript::Parse(text, kPhone, error);
        EXPECT_TRUE(script) << error.Describe("test");
        // The parse error is already reported; the empty script keeps a failed test from reading
        // an empty optional.
        return script.value_or(InputScript());
    }
    // What the game reads of the touches this frame, as "frame finger phase x,y".
    static void Record(std::vector<std::string>& seen) {
        // Call this once after each tick, while that frame's touches are current. The phase is
        // written as a number: in the expected lists 0 goes with a finger coming down, 1 with a
        // move, 2 with holding still and 3 with the lift. Positions are cut to whole pixels.
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch touch = Input::GetTouch(i);
            seen.push_back(std::to_string(Time::frameCount()) + " " + std::to_string(touch.fingerId) + " " +
                           std::to_string(static_cast<int>(touch.phase)) + " " +
                           std::to_string(static_cast<int>(touch.position.x)) + "," +
                           std::to_string(static_cast<int>(touch.position.y)));
        }
    }
    Engine engine;
};

TEST_F(InputScriptPlayerTest, FeedsEachCommandInTheFirstFrameThatReachesItsTimeAfterItsAnchor) {
    // In ticks of 0.05 s the tap at 0.1 s falls in frame 2. The level arrives at 0.25 s, so 0.5
    // after it is 0.75 s, frame 15, and 1 after it is 1.25 s, frame 25. The lift shares that time
    // but waits for frame 26, so the game sees the move as a phase of its own.
    InputScriptPlayer player(
        Script("0.1 tap 100 200\n"
               "wait-scene Level\n"
               "0.5 down 1 10 20\n"
               "1 move 1 30 40\n"
               "1 up 1\n"
               "1.5 quit"));
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 40 && !Application::isQuitRequested(); ++frame) {
        // Asked for between frames, the level loads at the start of frame 5 (0.25 s): the anchor of what
        // follows.
        if (frame == 5) SceneManager::LoadSceneAsync("Level");
        engine.Tick(0.05f);
        Record(seen);
        // The tap is over by now, and the player is held at the wait until the level loads.
        if (frame == 4) {
            EXPECT_EQ(player.WaitingLine(), 2);
        }
    }
    std::vector<std::string> expected{"2 0 0 100,200", "3 0 3 100,200", "15 1 0 10,20"};
    // Between coming down in frame 15 and moving in frame 25, the finger is reported in each frame
    // as holding still.
    for (int frame = 16; frame <= 24; ++frame) expected.push_back(std::to_string(frame) + " 1 2 10,20");
    expected.insert(expected.end(), {"25 1 1 30,40", "26 1 3 30,40"});
    EXPECT_EQ(seen, expected) << "a tap is down in one frame and up in the next; a lift follows a move";
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Time::frameCount(), 35) << "quit at 0.25 + 1.5 s";
    EXPECT_TRUE(player.Finished());
    // Zero means that no line is left to wait for.
    EXPECT_EQ(player.WaitingLine(), 0);
}

TEST_F(InputScriptPlayerTest, HeldFingersComeDownAlongTheMiddleAndLiftTogetherWhenTheHoldEnds) {
    // Fingers take ids from 0 and split the width evenly: 1080 / 4 gives x = 270, 540 and 810, at
    // half the height, 960. The hold starts at 0.1 s and lasts 0.2 s, so they are down in frames 2
    // to 5 and lift in frame 6. The tap is due in that frame too, but its finger 0 is only just
    // leaving the screen, so it comes down in frame 7.
    InputScriptPlayer player(Script("0.1 fingers 3 0.2\n0.3 tap 5 5"));
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        engine.Tick(0.05f);
        Record(seen);
    }
    std::vector<std::string> expected{"2 0 0 270,960", "2 1 0 540,960", "2 2 0 810,960"};
    for (int frame = 3; frame <= 5; ++frame) {
        for (const char* finger : {" 0 2 270,960", " 1 2 540,960", " 2 2 810,960"})
            expected.push_back(std::to_string(frame) + finger);
    }
    expected.insert(expected.end(), {"6 0 3 270,960", "6 1 3 540,960", "6 2 3 810,960"});
    expected.insert(expected.end(), {"7 0 0 5,5", "8 0 3 5,5"});
    EXPECT_EQ(seen, expected) << "down at 0.1 s, lifted at 0.3 s, and the tap waits for the lift";
    EXPECT_TRUE(player.Finished());
}

TEST_F(InputScriptPlayerTest, AWaitTakesOnlyALoadThatCameAfterTheCommandBeforeIt) {
    // Main was loaded before the script started; two waits for one load of the level meet only one.
    InputScriptPlayer player(
        Script("wait-scene Main\n"
               "wait-scene Level\n"
               "0 tap 1 1\n"
               "wait-scene Level\n"
               "0.1 tap 2 2"));
    SceneManager::LoadSceneAsync("Level");
    engine.Tick(0.05f);
    EXPECT_EQ(player.WaitingLine(), 4)
        << "the load came before the tap, so it cannot be the one the tap led to";
    // Another tick without a load does not release the wait; it only gives the tap its frame to
    // lift.
    engine.Tick(0.05f);
    SceneManager::LoadSceneAsync("Level");
    for (int frame = 0; frame < 2; ++frame) engine.Tick(0.05f);
    EXPECT_EQ(player.WaitingLine(), 5) << "the second load met the second wait";
    engine.Tick(0.05f);
    // Finished turns true once the last command is fed, here with the tap just down and its lift
    // still to come.
    EXPECT_TRUE(player.Finished());
}

}  // namespace
