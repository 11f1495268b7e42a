/*
 * Runs queued functions on one background thread and lets others observe their completion. Run
 * puts the work in a shared State; the queue and the returned Task both hold it, so either may
 * outlive the other. The worker takes states from the front, runs them outside the lock and
 * publishes the completed flag that IsCompleted and Wait read.
 */
#include "platform/tasks/Task.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Task::State {
    std::function<void()> work;
    // Goes from false to true once and never back.
    std::atomic<bool> completed{false};
};

namespace {

bool runOnCaller = false;

// The one worker thread, started on the first task and joined at process exit.
class Worker {
public:
    static Worker& Get() {
        static Worker worker;
        return worker;
    }

    void Push(std::shared_ptr<Task::State> state) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(state));
        }
        _wake.notify_one();
    }

    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

private:
    // The thread starts looping during construction, so _thread must stay the last member: the
    // mutex, condition and queue have to exist before Loop touches them.
    Worker() : _thread([this] { Loop(); }) {}

    void Loop() {
        for (;;) {
            std::shared_ptr<Task::State> state;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
                // Work already started is finished before the worker stops: its callers may wait on it.
                if (_queue.empty()) return;
                state = std::move(_queue.front());
                _queue.pop_front();
            }
            state->work();
            // Must precede the store below, so that a caller seeing completion knows the captures
            // are already gone.
            state->work = nullptr;
            state->completed.store(true, std::memory_order_release);
            state->completed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Task::State>> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace

Task Task::Run(std::function<void()> work) {
    auto state = std::make_shared<State>();
    state->work = std::move(work);
    // An empty function completes immediately without starting the worker.
    if (!state->work || runOnCaller) {
        if (state->work) state->work();
        state->work = nullptr;
        state->completed.store(true, std::memory_order_release);
        return Task(std::move(state));
    }
    Worker::Get().Push(state);
    return Task(std::move(state));
}

void Task::SetRunOnCaller(bool onCaller) {
    runOnCaller = onCaller;
}

bool Task::IsCompleted() const {
    return !_state || _state->completed.load(std::memory_order_acquire);
}

// Must not be called from work on a task queued behind it: the single worker would block and never
// reach that task.
void Task::Wait() const {
    if (!_state) return;
    _state->completed.wait(false, std::memory_order_acquire);
}

}  // namespace engine
