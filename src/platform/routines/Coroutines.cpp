#include "platform/routines/Coroutines.h"

#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

namespace detail {

struct RoutineRecord {
    enum class Wait { NextFrame, GameTime, EndOfFrame, Handle };

    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    // The routine being stepped is at the back; its parents are below it.
    std::vector<StepPtr> stack;
    Wait wait = Wait::NextFrame;
    float resumeAt = 0;
    int suspendedFrame = 0;
    bool suspendedAtEndOfFrame = false;
    RoutineHandle awaited;
    bool done = false;
    bool stepping = false;
};

}  // namespace detail

bool RoutineHandle::IsDone() const {
    return !_record || _record->done;
}

namespace {

using detail::RoutineRecord;
using Record = std::shared_ptr<RoutineRecord>;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine)
        : _routines(engine.Phase(FramePhase::Routines).Subscribe([this] { RunPhase(false); })),
          _endOfFrame(engine.Phase(FramePhase::EndOfFrame).Subscribe([this] { RunPhase(true); })),
          _deactivated(engine.ComponentDeactivated.Subscribe([this](Component* c) { StopAll(c); })),
          _destroyed(engine.ComponentDestroyed.Subscribe([this](Component* c) { StopAll(c); })) {}

    ~RoutineScheduler() {
        // Routine frames are destroyed here; their destructors must not find a half-dead scheduler.
        auto records = std::move(_records);
        _byOwner.clear();
        for (auto& record : records) Finish(*record);
    }

    RoutineHandle Start(Component* owner, StepPtr routine) {
        auto record = std::make_shared<RoutineRecord>();
        RoutineHandle handle(record);
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            Log::Error(std::string("A routine cannot start on ") +
                       (owner && owner->gameObject() ? "the inactive object " + owner->gameObject()->name()
                                                     : "a missing component") +
                       ".");
            record->done = true;
            return handle;
        }
        if (!routine) {
            record->done = true;
            return handle;
        }
        record->owner = Ref<Component>(owner);
        record->ownerKey = owner;
        record->stack.push_back(std::move(routine));
        _records.push_back(record);
        _byOwner[owner].push_back(record);
        Advance(*record);
        return handle;
    }

    void Stop(RoutineRecord& record) {
        if (record.done) return;
        Forget(record);
        Finish(record);
    }

    void StopAll(const Component* owner) {
        auto it = _byOwner.find(owner);
        if (it == _byOwner.end()) return;
        std::vector<Record> owned = std::move(it->second);
        _byOwner.erase(it);
        for (auto& record : owned) Finish(*record);
    }

    int Count() const {
        int count = 0;
        for (const auto& record : _records) count += record->done ? 0 : 1;
        return count;
    }

private:
    // Marks a record done and, unless it is in the middle of its own step, destroys its routine frames.
    void Finish(RoutineRecord& record) {
        record.done = true;
        record.awaited = {};
        if (record.stepping) return;
        auto dying = std::move(record.stack);
        record.stack.clear();
    }

    void Forget(RoutineRecord& record) {
        auto it = _byOwner.find(record.ownerKey);
        if (it == _byOwner.end()) return;
        std::erase_if(it->second, [&record](const Record& owned) { return owned.get() == &record; });
        if (it->second.empty()) _byOwner.erase(it);
    }

    bool Ready(const RoutineRecord& record, bool endOfFrame, int frame) const {
        switch (record.wait) {
            case RoutineRecord::Wait::NextFrame:
                return !endOfFrame && frame > record.suspendedFrame;
            case RoutineRecord::Wait::GameTime:
                return !endOfFrame && frame > record.suspendedFrame && Time::time() >= record.resumeAt;
            case RoutineRecord::Wait::EndOfFrame:
                return endOfFrame && (frame > record.suspendedFrame || !record.suspendedAtEndOfFrame);
            case RoutineRecord::Wait::Handle:
                return !endOfFrame && record.awaited.IsDone();
        }
        return false;
    }

    void RunPhase(bool endOfFrame) {
        _inEndOfFrame = endOfFrame;
        int frame = Time::frameCount();
        // Routines that wait on a handle may be freed by one that ends later in the same pass.
        bool again = true;
        while (again) {
            again = false;
            for (std::size_t i = 0; i < _records.size(); ++i) {
                Record record = _records[i];
                if (record->done || !Ready(*record, endOfFrame, frame)) continue;
                Advance(*record);
                again = again || record->done;
            }
        }
        _inEndOfFrame = false;
        std::erase_if(_records, [](const Record& record) { return record->done; });
    }

    // Steps the record's routine tree until it waits or ends (the rule is written in Routine.h).
    void Advance(RoutineRecord& record) {
        if (!record.owner) {
            Stop(record);
            return;
        }
        record.stepping = true;
        while (!record.done) {
            Steppable& top = *record.stack.back();
            bool more = false;
            try {
                more = top.MoveNext();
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
                if (record.stack.empty()) Stop(record);
                continue;
            }
            const Yield& yielded = top.Current();
            if (yielded.IsSteppable()) {
                StepPtr nested = yielded.nested();
                record.stack.push_back(std::move(nested));
                continue;
            }
            if (yielded.kind() == Yield::Kind::Handle && yielded.handle().IsDone()) continue;
            Suspend(record, yielded);
            break;
        }
        record.stepping = false;
        if (record.done) Finish(record);
    }

    void Suspend(RoutineRecord& record, const Yield& yielded) {
        record.suspendedFrame = Time::frameCount();
        record.suspendedAtEndOfFrame = _inEndOfFrame;
        switch (yielded.kind()) {
            case Yield::Kind::GameSeconds:
                record.wait = RoutineRecord::Wait::GameTime;
                record.resumeAt = Time::time() + yielded.seconds();
                break;
            case Yield::Kind::EndOfFrame:
                record.wait = RoutineRecord::Wait::EndOfFrame;
                break;
            case Yield::Kind::Handle:
                record.wait = RoutineRecord::Wait::Handle;
                record.awaited = yielded.handle();
                break;
            default:
                record.wait = RoutineRecord::Wait::NextFrame;
                break;
        }
    }

    static void LogFailure(const RoutineRecord& record, const char* what) {
        std::string owner =
            record.owner && record.owner->gameObject() ? record.owner->gameObject()->name() : "?";
        Log::Exception("A routine of " + owner + " failed and was stopped: " + what);
    }

    std::vector<Record> _records;
    std::unordered_map<const Component*, std::vector<Record>> _byOwner;
    bool _inEndOfFrame = false;
    Subscription _routines, _endOfFrame, _deactivated, _destroyed;
};

using Scheduler = EngineService<RoutineScheduler>;

}  // namespace

RoutineHandle StartCoroutine(Component* owner, Routine routine) {
    return StartCoroutine(owner, std::make_shared<Routine>(std::move(routine)));
}

RoutineHandle StartCoroutine(Component* owner, StepPtr routine) {
    return Scheduler::Get().Start(owner, std::move(routine));
}

void StopCoroutine(const RoutineHandle& handle) {
    if (handle.IsDone()) return;
    if (auto* scheduler = Scheduler::Find()) scheduler->Stop(*handle.record());
}

void StopAllCoroutines(const Component* owner) {
    if (auto* scheduler = Scheduler::Find()) scheduler->StopAll(owner);
}

int RunningCoroutineCount() {
    auto* scheduler = Scheduler::Find();
    return scheduler ? scheduler->Count() : 0;
}

}  // namespace engine
