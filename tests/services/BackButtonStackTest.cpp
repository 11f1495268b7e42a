/*
 * Checks how BackButtonStack offers a back press to handlers from the top down, and how each
 * answer decides whether the next one is asked and whether the entry holds later presses.
 * ScriptedHandler components write their label to a shared journal and then run a scripted answer,
 * so the journal reads as the order of calls. The stack is a single instance that outlives a test,
 * so table rows end with DestroyAll and the fixture checks that nothing is left. The last test
 * sends the press from the keyboard through BackButtonInputHandler and the engine's tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/EventSystem.h"
#include "services/BackButtonInputHandler.h"
#include "services/BackButtonStack.h"

using namespace engine;
using Args = IBackButtonPressedEventArgs;
using Ext = BackButtonPressedEventArgsExtensions;

namespace {

// Shared by the handlers of all tests, so SetUp clears it and table rows clear it again.
std::string journal;

// A handler that writes its label when called and then runs its answer.
class ScriptedHandler : public Behaviour, public IBackButtonHandler {
public:
    std::string label;
    // May be empty; then args stay untouched and the handler gives no answer.
    std::function<void(Args&)> answer;
    void OnBackButtonPressed(Args& args) override {
        // Written before the answer runs, so a handler that throws still shows up as called.
        journal += label;
        if (answer) answer(args);
    }
};

class BackButtonStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    // Runs while the engine member still exists. An entry left over would carry a handler of this
    // test into the next one.
    void TearDown() override { EXPECT_EQ(BackButtonStack::Instance().Count(), 0); }

    // Creates the handler without adding it to the stack, for cases that add it during a press.
    ScriptedHandler* Make(const std::string& label, std::function<void(Args&)> answer = {}) {
        auto* handler = GameObject::Create(label)->AddComponent<ScriptedHandler>();
        handler->label = label;
        handler->answer = std::move(answer);
        return handler;
    }
    ScriptedHandler* Push(const std::string& label, std::function<void(Args&)> answer = {}) {
        auto* handler = Make(label, std::move(answer));
        stack().Add(handler);
        return handler;
    }
    // Ends a case of a table: every object goes, and with the handlers their entries.
    void DestroyAll() {
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) Destroy(root);
        // The tick lets the destruction take effect, so the stack is empty when the next row
        // starts.
        engine.Tick(0.02f);
    }
    static BackButtonStack& stack() { return BackButtonStack::Instance(); }

    Engine engine;
};

void Nothing(Args&) {}
void Suppress(Args& args) {
    Ext::Suppress(args);
}
void Hold(Args& args) {
    Ext::Hold(args);
}
void Pass(Args& args) {
    Ext::PassThrough(args);
}
void Throw(Args&) {
    throw std::runtime_error("broken panel");
}
// The answer is already in args when the exception leaves, and the stack must still honour it.
void SuppressThenThrow(Args& args) {
    Ext::Suppress(args);
    throw std::runtime_error("broken panel");
}
void PassThenThrow(Args& args) {
    Ext::PassThrough(args);
    throw std::runtime_error("broken panel");
}

struct AnswerCase {
    const char* name;
    void (*bottom)(Args&);  // A
    void (*top)(Args&);     // B
    // Labels written over two presses in a row, with B above A.
    const char* twoPresses;
    int exceptions;
};

// Suppress ends the press but leaves the entry ready, so B is called twice: "BB". Hold also
// swallows the next press: "B". PassThrough goes on to A each time: "BABA". If B passes and A
// holds, the second press asks B again and then stops at A without calling it: "BAB". Setting
// nothing holds for B, yet in the row where B passes, A sets nothing and does not hold.
TEST_F(BackButtonStackTest, AnswersDecideWhoIsCalledAndWhoHolds) {
    const AnswerCase cases[] = {
        {"top sets nothing: it holds, later presses reach nobody", Suppress, Nothing, "B", 0},
        {"top holds", Suppress, Hold, "B", 0},
        {"top suppresses", Suppress, Suppress, "BB", 0},
        {"top passes, bottom suppresses", Suppress, Pass, "BABA", 0},
        {"top passes, bottom sets nothing and so passes too", Nothing, Pass, "BABA", 0},
        {"top passes, bottom holds: the top is still asked", Hold, Pass, "BAB", 0},
        {"error before any answer holds", Suppress, Throw, "B", 1},
        {"error after suppress keeps the answer", Suppress, SuppressThenThrow, "BB", 2},
        {"error after pass-through goes on down", Suppress, PassThenThrow, "BABA", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        LogCapture log;
        Push("A", c.bottom);
        Push("B", c.top);
        stack().PropagateBackButtonPressed();
        stack().PropagateBackButtonPressed();
        EXPECT_EQ(journal, c.twoPresses);
        // Exceptions are counted per call. Throw leaves B holding after the first press, so there
        // is 1; SuppressThenThrow is called on both presses, so there are 2.
        EXPECT_EQ(log.Count(LogLevel::Exception, "broken panel"), c.exceptions);
        // Neither an answer nor an error takes an entry off the stack.
        EXPECT_EQ(stack().Count(), 2);
        DestroyAll();
    }
}

TEST_F(BackButtonStackTest, AHeldEntrySwallowsPressesUntilItIsRemoved) {
    auto* a = Push("A", Suppress);
    auto* b = Push("B");
    stack().PropagateBackButtonPressed();
    stack().PropagateBackButtonPressed();
    // The second press was swallowed by the held B. Removing B ends that, and the third press
    // reaches A, which gives "BA".
    stack().Remove(b);
    stack().PropagateBackButtonPressed();
    EXPECT_EQ(journal, "BA");
    stack().Remove(a);
    stack().Remove(a);  // not on the stack any more: nothing
    stack().PropagateBackButtonPressed();
    EXPECT_EQ(journal, "BA");
}

TEST_F(BackButtonStackTest, RemoveTakesTheTopmostEntryOfThatVeryHandler) {
    auto* a = Push("A", Suppress);
    Push("B", Suppress);
    // The same handler is now on the stack twice, in the order A, B, A. Remove takes the upper
    // entry, so B is on top and gets the press; had the lower one gone, the journal would read
    // "A".
    stack().Add(a);
    EXPECT_EQ(stack().Count(), 3);
    stack().Remove(a);
    stack().PropagateBackButtonPressed();
    EXPECT_EQ(journal, "B");
    DestroyAll();
}

struct ChangeCase {
    const char* name;
    // What B does during the first press, given the handlers A, B and a spare C; then B answers.
    std::function<void(ScriptedHandler* a, ScriptedHandler* b, ScriptedHandler* c)> change;
    void (*answer)(Args&);
    // Entries left once the first press is over; it starts with two.
    int countAfter;
    // Labels written by the second press alone.
    const char* secondPress;
};

TEST_F(BackButtonStackTest, ChangesDuringAPressWaitForItsEnd) {
    const ChangeCase cases[] = {
        {"removes itself", [](auto*, auto* b, auto*) { stack().Remove(b); }, Nothing, 1, "A"},
        {"adds another, which goes on top", [](auto*, auto*, auto* c) { stack().Add(c); }, Suppress, 3, "C"},
        {"adds another and removes it again",
         [](auto*, auto*, auto* c) {
             stack().Add(c);
             stack().Remove(c);
         },
         Suppress, 2, "B"},
        {"removes itself and adds itself again, fresh",
         [](auto*, auto* b, auto*) {
             // Both changes are applied in order after the press. B gave no answer and would hold,
             // but its new entry starts without that hold, so the second press calls it.
             stack().Remove(b);
             stack().Add(b);
         },
         Nothing, 2, "B"},
        {"adds another, then removes itself",
         [](auto*, auto* b, auto* c) {
             // C goes on top and B leaves from beneath it: 2 + 1 - 1 = 2 entries, and C gets the
             // second press.
             stack().Add(c);
             stack().Remove(b);
         },
         Suppress, 2, "C"},
        {"removes the one below, which is still asked in this press",
         [](auto* a, auto*, auto*) { stack().Remove(a); }, Pass, 1, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto* a = Push("A", Suppress);
        auto* spare = Make("C", Suppress);
        // Declared ahead of Push so that the lambda can refer to the handler Push has yet to
        // return; it is set by the time a press arrives.
        ScriptedHandler* b = nullptr;
        // Keeps the change to the first press, since B may be called again in the second.
        bool changed = false;
        b = Push("B", [&, answer = c.answer](Args& args) {
            if (!changed) {
                changed = true;
                int before = stack().Count();
                c.change(a, b, spare);
                // During the press the count stays as it was, which shows that the changes are
                // only pending.
                EXPECT_EQ(stack().Count(), before);
            }
            answer(args);
        });
        stack().PropagateBackButtonPressed();
        EXPECT_EQ(stack().Count(), c.countAfter);
        journal.clear();
        stack().PropagateBackButtonPressed();
        EXPECT_EQ(journal, c.secondPress);
        DestroyAll();
        EXPECT_EQ(stack().Count(), 0);
    }
}

TEST_F(BackButtonStackTest, AHandlerDestroyedWithoutRemovingItselfIsDropped) {
    auto* a = Push("A", Suppress);
    auto* b = Push("B");
    stack().PropagateBackButtonPressed();  // B holds
    Destroy(b->gameObject());
    engine.Tick(0.02f);
    EXPECT_EQ(stack().Count(), 1);
    // B was holding when it was destroyed. Had its entry stayed, it would swallow this press and A
    // would not be called.
    stack().PropagateBackButtonPressed();
    EXPECT_EQ(journal, "BA");
    stack().Remove(a);
}

TEST_F(BackButtonStackTest, AnEmptyStackIgnoresAPressAndNonComponentsAreRefused) {
    stack().PropagateBackButtonPressed();
    EXPECT_EQ(journal, "");
    struct Loose : IBackButtonHandler {
        void OnBackButtonPressed(Args&) override { journal += "loose"; }
    } loose;
    LogCapture log;
    // Refused on adding, with an error logged, so the stack keeps no pointer to this local object.
    stack().Add(&loose);
    EXPECT_EQ(stack().Count(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "scene component"), 1);
}

TEST_F(BackButtonStackTest, TheBackKeyReachesTheStackOnlyWhileTouchIsEnabled) {
    struct GateCase {
        const char* name;
        // The last two flags matter only when hasEventSystem is true; the first row does not use
        // them.
        bool hasEventSystem, systemEnabled, systemObjectActive;
        const char* pressed;
    };
    const GateCase cases[] = {
        {"no event system set", false, true, true, "A"},
        {"event system on", true, true, true, "A"},
        {"event system disabled", true, false, true, ""},
        {"event system object inactive", true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Push("A", Suppress);
        auto* input = GameObject::Create("BackButton")->AddComponent<BackButtonInputHandler>();
        if (c.hasEventSystem) {
            auto* system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            system->SetEnabled(c.systemEnabled);
            system->gameObject()->SetActive(c.systemObjectActive);
            // Stays unset in the first row, where the key must still work: without an event system
            // there is nothing to block it.
            input->_eventSystem = system;
        }
        engine.Tick(0.02f);
        // A tick without a key press must call nobody, so what follows comes from the injected
        // key.
        EXPECT_EQ(journal, "");
        Keyboard::InjectPress(KeyCode::Escape);
        engine.Tick(0.02f);
        // A second tick shows that one key press is delivered once. A only suppresses and does not
        // hold, so a repeat would give "AA".
        engine.Tick(0.02f);
        EXPECT_EQ(journal, c.pressed);
        DestroyAll();
    }
}

}  // namespace
