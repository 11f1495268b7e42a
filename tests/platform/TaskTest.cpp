// Work on the worker thread: run in order, completion seen only after the work ran, and what the
// work wrote readable once completion has been seen (the thread sanitizer preset checks the hand-over).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/tasks/Task.h"

namespace {

using engine::Task;

TEST(TaskTest, CompletionComesAfterTheWorkAndPublishesItsWrites) {
    std::atomic<bool> open{false};
    std::vector<int> written;
    Task gate = Task::Run([&] { open.wait(false); });
    Task writer = Task::Run([&] {
        for (int i = 0; i < 1000; ++i) written.push_back(i);
    });
    // The worker is held by the gate: the writer waits its turn.
    EXPECT_FALSE(gate.IsCompleted());
    EXPECT_FALSE(writer.IsCompleted());
    open.store(true);
    open.notify_all();
    while (!writer.IsCompleted()) {
    }
    // Read without a lock: the completed check is what orders the writes before this.
    ASSERT_EQ(written.size(), 1000u);
    EXPECT_EQ(written.back(), 999);
    EXPECT_TRUE(gate.IsCompleted());
}

TEST(TaskTest, TheWorkLetsGoOfWhatItHeldBeforeItCountsAsCompleted) {
    auto data = std::make_shared<int>(7);
    std::weak_ptr<int> watch = data;
    Task task = Task::Run([held = std::move(data)] { *held += 1; });
    task.Wait();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(Task().IsCompleted());
    EXPECT_TRUE(Task::Run(nullptr).IsCompleted());
}

TEST(TaskTest, AReplayRunsTheWorkAtOnceOnTheCaller) {
    Task::SetRunOnCaller(true);
    int ran = 0;
    Task task = Task::Run([&] { ++ran; });
    Task::SetRunOnCaller(false);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
