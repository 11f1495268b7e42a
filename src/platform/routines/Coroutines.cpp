#include "platform/routines/Coroutines.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

namespace {
class RoutineScheduler;
}

namespace detail {

struct RoutineRecord {
    // What a step reads, together.
    Steppable* top = nullptr;  // stack.back()
    std::uint64_t order = 0;   // start order: routines due in the same phase resume in it
    int suspendedFrame = 0;
    bool done = false;
    bool stepping = false;
    // A plain pointer to the record sits in one of the scheduler's lists, or a step of it is running.
    bool listed = false;
    bool inTimeQueue = false;
    // A started coroutine is kept here, in the record's own memory; the stack only points at it.
    std::optional<Routine> routine;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    RoutineScheduler* scheduler = nullptr;
    // The routine being stepped is at the back; its parents are below it.
    std::vector<StepPtr> stack;
    float resumeAt = 0;
    RoutineHandle awaited;
    // Routines waiting for this one to end.
    std::vector<RoutineRecord*> waiters;
};

}  // namespace detail

bool RoutineHandle::IsDone() const {
    return !_record || _record->done;
}

namespace {

using detail::RoutineRecord;
using Record = std::shared_ptr<RoutineRecord>;
using Listed = std::vector<RoutineRecord*>;

bool EarlierStarted(const RoutineRecord* a, const RoutineRecord* b) {
    return a->order < b->order;
}
bool LaterStarted(const RoutineRecord* a, const RoutineRecord* b) {
    return a->order > b->order;
}
// Orders the time queue as a min-heap on the game time to resume at.
bool LaterResume(const RoutineRecord* a, const RoutineRecord* b) {
    return a->resumeAt > b->resumeAt;
}

void SortByStart(Listed& records) {
    if (!std::is_sorted(records.begin(), records.end(), EarlierStarted))
        std::sort(records.begin(), records.end(), EarlierStarted);
}

// Keeps each suspended routine in the list of what it waits for (the next frame, a time, the end of the
// frame, another routine), so that a phase touches only the routines due in it.
//
// The lists hold plain pointers, so that a step moves no reference counts. A running routine is owned by
// `_byOwner`; a finished one that a list still points at waits in `_finished` until the list lets go
// (a stopped routine stays in its list, marked done, until the list reaches it).
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine)
        : _routines(engine.Phase(FramePhase::Routines).Subscribe([this] { RunRoutinePhase(); })),
          _endOfFrame(engine.Phase(FramePhase::EndOfFrame).Subscribe([this] { RunEndOfFramePhase(); })),
          _deactivated(engine.ComponentDeactivated.Subscribe([this](Component* c) { StopAll(c); })),
          _destroyed(engine.ComponentDestroyed.Subscribe([this](Component* c) { StopAll(c); })) {}

    ~RoutineScheduler() {
        // Routine frames are destroyed here, in start order; their destructors must not find a half-dead
        // scheduler.
        std::vector<Record> running;
        for (auto& [owner, records] : _byOwner) {
            for (auto& record : records) running.push_back(std::move(record));
        }
        _byOwner.clear();
        std::sort(running.begin(), running.end(),
                  [](const Record& a, const Record& b) { return EarlierStarted(a.get(), b.get()); });
        for (auto& record : running) Finish(*record);
    }

    RoutineHandle Start(Component* owner, StepPtr routine) {
        auto record = std::make_shared<RoutineRecord>();
        if (!CanStart(owner) || !routine) return Ended(std::move(record));
        record->stack.push_back(std::move(routine));
        return Run(owner, std::move(record));
    }

    RoutineHandle Start(Component* owner, Routine routine) {
        auto record = std::make_shared<RoutineRecord>();
        if (!CanStart(owner)) return Ended(std::move(record));
        record->routine.emplace(std::move(routine));
        // Not owning: the record holds the routine.
        record->stack.push_back(StepPtr(StepPtr(), &*record->routine));
        return Run(owner, std::move(record));
    }

    void Stop(RoutineRecord& record) {
        if (record.done) return;
        Record owned = Forget(record);
        Finish(record);
        Retire(std::move(owned));
    }

    void StopAll(const Component* owner) {
        auto it = _byOwner.find(owner);
        if (it == _byOwner.end()) return;
        std::vector<Record> owned = std::move(it->second);
        _byOwner.erase(it);
        for (auto& record : owned) Finish(*record);
        for (auto& record : owned) Retire(std::move(record));
    }

    int Count() const { return _running; }

private:
    enum class Phase { None, Routines, EndOfFrame };

    static bool CanStart(const Component* owner) {
        if (owner && owner->gameObject() && owner->gameObject()->activeInHierarchy()) return true;
        Log::Error(std::string("A routine cannot start on ") +
                   (owner && owner->gameObject() ? "the inactive object " + owner->gameObject()->name()
                                                 : "a missing component") +
                   ".");
        return false;
    }

    static RoutineHandle Ended(Record record) {
        record->done = true;
        return RoutineHandle(std::move(record));
    }

    RoutineHandle Run(Component* owner, Record record) {
        RoutineHandle handle(record);
        record->owner = Ref<Component>(owner);
        record->ownerKey = owner;
        record->scheduler = this;
        record->order = ++_started;
        record->top = record->stack.back().get();
        record->listed = true;  // in hand for its first step
        _byOwner[owner].push_back(record);
        ++_running;
        Advance(*record);
        return handle;
    }

    // Marks a record done, hands its waiters on and, unless it is in the middle of its own step,
    // destroys its routine frames.
    void Finish(RoutineRecord& record) {
        if (!record.done) {
            record.done = true;
            --_running;
            if (record.inTimeQueue) ++_staleInTimeQueue;
            LeaveAwaited(record);
            for (RoutineRecord* waiter : std::exchange(record.waiters, {})) Release(*waiter);
        }
        if (record.stepping) return;
        record.top = nullptr;
        // The started routine first, then the nested ones, as the stack would go.
        std::optional<Routine> started = std::move(record.routine);
        record.routine.reset();
        auto dying = std::move(record.stack);
        record.stack.clear();
        started.reset();
    }

    // Keeps a finished record alive while a list still points at it.
    void Retire(Record record) {
        if (record && record->listed) _finished.push_back(std::move(record));
    }

    void SweepFinished() {
        std::erase_if(_finished, [](const Record& record) { return !record->listed; });
    }

    static void LeaveAwaited(RoutineRecord& record) {
        if (const auto& awaited = record.awaited.record()) {
            auto& waiters = awaited->waiters;
            auto it = std::find(waiters.begin(), waiters.end(), &record);
            if (it != waiters.end()) {
                waiters.erase(it);
                record.listed = false;
            }
        }
        record.awaited = {};
    }

    Record Forget(RoutineRecord& record) {
        Record owned;
        auto it = _byOwner.find(record.ownerKey);
        if (it == _byOwner.end()) return owned;
        auto& records = it->second;
        auto found = std::find_if(records.begin(), records.end(),
                                  [&record](const Record& candidate) { return candidate.get() == &record; });
        if (found != records.end()) {
            owned = std::move(*found);
            records.erase(found);
        }
        if (records.empty()) _byOwner.erase(it);
        return owned;
    }

    // A routine whose awaited routine has ended resumes in the routine phase that ended it (in this pass
    // if its turn is still to come, else in one more pass), or else in the next routine phase. It goes
    // back to its own scheduler, should it have waited on a routine of another engine.
    static void Release(RoutineRecord& waiter) {
        if (waiter.done) return;
        waiter.awaited = {};
        waiter.scheduler->Resumable(waiter);
    }

    void Resumable(RoutineRecord& waiter) {
        if (_phase != Phase::Routines) {
            _released.push_back(&waiter);
        } else if (waiter.order > _passPosition) {
            _passExtra.push_back(&waiter);
            std::push_heap(_passExtra.begin(), _passExtra.end(), LaterStarted);
        } else {
            _nextPass.push_back(&waiter);
        }
    }

    void RunRoutinePhase() {
        _phase = Phase::Routines;
        _frame = Time::frameCount();
        _lastInOrder = 0;
        CollectDue();
        while (!_due.empty()) {
            RunPass();
            // Copied, not swapped, so that the big lists keep their storage from frame to frame.
            SortByStart(_nextPass);
            _due.assign(_nextPass.begin(), _nextPass.end());
            _nextPass.clear();
        }
        _phase = Phase::None;
        SweepFinished();
    }

    // Gathers the routines due in this routine phase into `_due`, in start order.
    void CollectDue() {
        _scratch.clear();
        std::erase_if(_lateNextFrame, [this](RoutineRecord* record) {
            if (record->done) return Drop(*record);
            if (record->suspendedFrame >= _frame) return false;
            _scratch.push_back(record);
            return true;
        });
        float now = Time::time();
        while (!_timeQueue.empty() && _timeQueue.front()->resumeAt <= now) {
            std::pop_heap(_timeQueue.begin(), _timeQueue.end(), LaterResume);
            RoutineRecord* record = _timeQueue.back();
            _timeQueue.pop_back();
            record->inTimeQueue = false;
            if (record->done) {
                --_staleInTimeQueue;
                Drop(*record);
            } else if (record->suspendedFrame >= _frame) {
                _heldBack.push_back(record);  // a zero wait yielded in this frame
            } else {
                _scratch.push_back(record);
            }
        }
        for (RoutineRecord* record : _heldBack) PushTimed(*record);
        _heldBack.clear();
        _scratch.insert(_scratch.end(), _released.begin(), _released.end());
        _released.clear();

        _due.clear();
        if (_scratch.empty()) {
            std::swap(_due, _nextFrame);
            return;
        }
        SortByStart(_scratch);
        _due.reserve(_nextFrame.size() + _scratch.size());
        std::merge(_nextFrame.begin(), _nextFrame.end(), _scratch.begin(), _scratch.end(),
                   std::back_inserter(_due), EarlierStarted);
        _nextFrame.clear();
    }

    // Runs the due routines in start order, and with them the waiters released on the way whose turn
    // is still to come.
    void RunPass() {
        _passPosition = 0;
        std::size_t next = 0;
        while (true) {
            RoutineRecord* record = nullptr;
            if (!_passExtra.empty() &&
                (next == _due.size() || _passExtra.front()->order < _due[next]->order)) {
                std::pop_heap(_passExtra.begin(), _passExtra.end(), LaterStarted);
                record = _passExtra.back();
                _passExtra.pop_back();
            } else if (next < _due.size()) {
                record = _due[next++];
            } else {
                break;
            }
            if (record->done) {
                Drop(*record);
                continue;
            }
            _passPosition = record->order;
            Advance(*record);
        }
    }

    void RunEndOfFramePhase() {
        _phase = Phase::EndOfFrame;
        _frame = Time::frameCount();
        // What yields the end of the frame from here on waits for the next one.
        std::swap(_dueAtEnd, _endOfFrameQueue);
        SortByStart(_dueAtEnd);
        for (RoutineRecord* record : _dueAtEnd) {
            if (record->done) {
                Drop(*record);
            } else {
                Advance(*record);
            }
        }
        _dueAtEnd.clear();
        _phase = Phase::None;
        SweepFinished();
    }

    // A list lets go of a record: answers true, for erase_if.
    static bool Drop(RoutineRecord& record) {
        record.listed = false;
        return true;
    }

    // Steps the record's routine tree until it waits or ends (the rule is written in Routine.h). A
    // record that waits on goes to the list of what it waits for; one that ends leaves the lists.
    void Advance(RoutineRecord& record) {
        if (!record.owner) {
            Stop(record);
            Drop(record);
            return;
        }
        record.stepping = true;
        const Yield* waitingFor = nullptr;
        while (!record.done) {
            Steppable& top = *record.top;
            // The started coroutine is stepped without a virtual call: most steps are of it.
            bool started = record.routine && &top == &*record.routine;
            bool more = false;
            try {
                more = started ? record.routine->MoveNext() : top.MoveNext();
            } catch (const std::exception& error) {
                LogFailure(record, error.what());
                Stop(record);
                break;
            } catch (...) {
                LogFailure(record, "unknown error");
                Stop(record);
                break;
            }
            if (record.done) break;  // stopped from inside its own step
            if (!more) {
                record.stack.pop_back();
                if (record.stack.empty()) {
                    Stop(record);
                } else {
                    record.top = record.stack.back().get();
                }
                continue;
            }
            const Yield& yielded = started ? record.routine->Current() : top.Current();
            if (yielded.IsSteppable()) {
                StepPtr nested = yielded.nested();
                record.top = nested.get();
                record.stack.push_back(std::move(nested));
                continue;
            }
            if (yielded.kind() == Yield::Kind::Handle && yielded.handle().IsDone()) continue;
            waitingFor = &yielded;
            break;
        }
        record.stepping = false;
        if (record.done) {
            Finish(record);
            Drop(record);
            return;
        }
        Park(record, *waitingFor);
    }

    // Puts a suspended record in the list of what it waits for.
    void Park(RoutineRecord& record, const Yield& yielded) {
        switch (yielded.kind()) {
            case Yield::Kind::GameSeconds:
                record.suspendedFrame = FrameNow();
                record.resumeAt = Time::time() + yielded.seconds();
                PushTimed(record);
                break;
            case Yield::Kind::EndOfFrame:
                _endOfFrameQueue.push_back(&record);
                break;
            case Yield::Kind::Handle:
                record.awaited = yielded.handle();
                record.awaited.record()->waiters.push_back(&record);
                break;
            default:
                // Resumed in start order by the routine phase, the list keeps that order while it can;
                // all it holds is due in the next routine phase.
                if (_phase == Phase::Routines && record.order > _lastInOrder) {
                    _lastInOrder = record.order;
                    _nextFrame.push_back(&record);
                } else {
                    record.suspendedFrame = FrameNow();
                    _lateNextFrame.push_back(&record);
                }
                break;
        }
    }

    int FrameNow() const { return _phase == Phase::None ? Time::frameCount() : _frame; }

    void PushTimed(RoutineRecord& record) {
        record.inTimeQueue = true;
        _timeQueue.push_back(&record);
        std::push_heap(_timeQueue.begin(), _timeQueue.end(), LaterResume);
        // Stopped routines with long waits would otherwise pile up until their time comes.
        if (_staleInTimeQueue > 64 && _staleInTimeQueue * 2 > _timeQueue.size()) {
            std::erase_if(_timeQueue, [](RoutineRecord* queued) {
                if (!queued->done) return false;
                queued->inTimeQueue = false;
                return Drop(*queued);
            });
            std::make_heap(_timeQueue.begin(), _timeQueue.end(), LaterResume);
            _staleInTimeQueue = 0;
        }
    }

    static void LogFailure(const RoutineRecord& record, const char* what) {
        std::string owner =
            record.owner && record.owner->gameObject() ? record.owner->gameObject()->name() : "?";
        Log::Exception("A routine of " + owner + " failed and was stopped: " + what);
    }

    // Waiting for the next routine phase: parked there in start order, and parked out of order.
    Listed _nextFrame, _lateNextFrame;
    Listed _timeQueue;
    std::size_t _staleInTimeQueue = 0;
    Listed _endOfFrameQueue;
    // Released by an ending routine outside a routine phase.
    Listed _released;
    // The running routines by owner, for stopping them with it.
    std::unordered_map<const Component*, std::vector<Record>> _byOwner;
    std::vector<Record> _finished;
    int _running = 0;
    std::uint64_t _started = 0;

    // The phase being run, and its working lists (kept to reuse their storage).
    Phase _phase = Phase::None;
    int _frame = 0;
    std::uint64_t _lastInOrder = 0;
    std::uint64_t _passPosition = 0;
    Listed _due, _passExtra, _nextPass, _dueAtEnd, _scratch, _heldBack;

    Subscription _routines, _endOfFrame, _deactivated, _destroyed;
};

using Scheduler = EngineService<RoutineScheduler>;

}  // namespace

RoutineHandle StartCoroutine(Component* owner, Routine routine) {
    return Scheduler::Get().Start(owner, std::move(routine));
}

RoutineHandle StartCoroutine(Component* owner, StepPtr routine) {
    return Scheduler::Get().Start(owner, std::move(routine));
}

void StopCoroutine(const RoutineHandle& handle) {
    if (handle.IsDone()) return;
    RoutineRecord& record = *handle.record();
    record.scheduler->Stop(record);
}

void StopAllCoroutines(const Component* owner) {
    if (auto* scheduler = Scheduler::Find()) scheduler->StopAll(owner);
}

int RunningCoroutineCount() {
    auto* scheduler = Scheduler::Find();
    return scheduler ? scheduler->Count() : 0;
}

}  // namespace engine
