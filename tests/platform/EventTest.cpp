/*
 * Pins down what an event promises while its handlers change it: order of calls, removal and
 * adding during a raise, nested raises, and subscriptions that outlive it. Add returns a token for
 * a later Remove, while Subscribe returns an object that can end the subscription itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Event.h"

using namespace engine;

TEST(EventTest, HandlersRunInSubscriptionOrderWithArguments) {
    Event<int, std::string> event;
    std::vector<std::string> calls;
    event.Add([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    EXPECT_TRUE(event.HasSubscribers());
    event.Raise(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(EventTest, HandlersMayRemoveThemselvesAndOthersWhileRaised) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference, and later
    // gets its value after that handler is added.
    EventToken self, later;
    self = event.Add([&] {
        calls.push_back("self");
        // The handler goes on using its captures after removing itself, so it must not be
        // destroyed while it runs.
        event.Remove(self);
        event.Remove(later);
    });
    event.Add([&] { calls.push_back("middle"); });
    later = event.Add([&] { calls.push_back("later"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle", "middle"}));
    EXPECT_EQ(event.SubscriberCount(), 1);
}

TEST(EventTest, HandlersAddedWhileRaisedWaitForTheNextRaise) {
    Event<> event;
    int added = 0;
    event.Add([&] { event.Add([&] { ++added; }); });
    event.Raise();
    EXPECT_EQ(added, 0);
    // The first handler adds another one here, which waits in turn, so the count is 1 and not 2.
    event.Raise();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, NestedRaiseAndSubscriptionsThatOutliveTheEvent) {
    Subscription outlives;
    int depth = 0, calls = 0;
    {
        Event<> event;
        event.Add([&] {
            ++calls;
            if (depth++ == 0) event.Raise();
        });
        outlives = event.Subscribe([&] { ++calls; });
        event.Raise();
        // The outer raise calls the first handler, which raises again and runs both; then the
        // outer raise reaches the second: 1 + 2 + 1.
        EXPECT_EQ(calls, 4);
        EXPECT_TRUE(outlives.Active());
    }
    EXPECT_FALSE(outlives.Active());
    outlives.Reset();
}

TEST(EventTest, ACopiedEventHasNoSubscribers) {
    Event<> event;
    event.Add([] {});
    Event<> copy(event);
    EXPECT_FALSE(copy.HasSubscribers());
    EXPECT_TRUE(event.HasSubscribers());
    Subscription scoped = event.Subscribe([] {});
    EXPECT_EQ(event.SubscriberCount(), 2);
    scoped.Reset();
    EXPECT_EQ(event.SubscriberCount(), 1);
}
