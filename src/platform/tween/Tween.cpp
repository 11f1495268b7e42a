/*
 * Runs tweens and sequences from registration to removal. Tweens::Register puts a core in the
 * manager's list, and in the tween phase Update gives it a new total time through GotoTime, which
 * begins it after its delay, renders its place in the loop and runs its callbacks. A sequence is a
 * core too: its Render calls GotoTime on the tweens it holds, so these follow the sequence's
 * clock. A kill only marks the core and raises a flag shared with the list; Compact releases and
 * drops marked cores after the update loop.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Time.h"

namespace engine {
namespace detail {

// Does not mark the core dead: callers set `killed` before they release it.
void TweenCore::Release() {
    curve = {};
    onStart = {};
    onUpdate = {};
    onStepComplete = {};
    onComplete = {};
    onKill = {};
}

// A nested tween answers for its sequence, up through outer sequences; once that sequence is gone
// it counts as not playing.
bool TweenCore::IsPlaying() const {
    if (killed || complete || paused) return false;
    if (auto owner = parent.lock()) return owner->IsPlaying();
    return !nested;
}

namespace {

// The `killed` test silences a tween from the moment it dies, which is why KillTween calls onKill
// directly and not through here.
void Fire(const TweenCore& core, const std::function<void()>& callback, bool callbacks) {
    if (callbacks && callback && !core.killed) callback();
}

// A timeline of nested tweens and callbacks.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    SequenceCore() { ease = Ease::Linear; }

    float LoopDuration() const override { return duration; }

    void Render(float position, int, bool callbacks) override {
        // The sequence's own ease bends the clock of the whole timeline, so the parts see eased
        // time.
        float time = duration > 0 ? Eased(position / duration) * duration : position;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (time < item.at) continue;
            if (item.callback) {
                if (!item.fired) {
                    // Marked even when `callbacks` is false, so a sequence completed by a kill
                    // passes its callbacks without running them.
                    item.fired = true;
                    Fire(*this, item.callback, callbacks);
                    if (killed) return;
                }
                continue;
            }
            TweenCore& child = *item.tween;
            if (child.killed || child.complete) continue;
            if (!child.Alive()) {
                child.killed = true;
                continue;
            }
            // The part's time includes its delay and loops. With a part at 1 s, delay 0.5 and
            // length 2, sequence time 2 gives local 1, which is 0.5 s into the part; from 3.5 on,
            // local stays at 2.5.
            float local = std::min(time - item.at, child.FullDuration());
            // Parts move only forward, even where an overshooting ease takes the time back. A
            // fresh or rewound part has total -1, so local 0 still gets through.
            if (local <= child.total) continue;
            GotoTime(child, local, callbacks);
            if (killed) return;
        }
    }

    // Called when an outer sequence rewinds, so that rewinding reaches down through nested
    // sequences.
    void ShowStart() override { Rewind(); }
    void OnLoopRestart() override { Rewind(); }

    void Release() override {
        TweenCore::Release();
        for (auto& item : items) {
            if (!item.tween) continue;
            // The parts die with their sequence, without running their onKill.
            item.tween->killed = true;
            item.tween->Release();
        }
        items.clear();
    }

    // Begin reads the length once, so a part added later would not lengthen the loop. During its
    // delay a sequence has not begun and can still change.
    bool CanChange(const char* what) const {
        if (started || killed) {
            Log::Error(std::string("A sequence cannot ") + what + " once it has begun.");
            return false;
        }
        return true;
    }

    void Place(float at, const Tween& tween) {
        const auto& child = tween.core();
        if (!child || !CanChange("take a tween")) return;
        if (child->nested || child->killed || child->started || child.get() == this) {
            Log::Error("Only a fresh tween can join a sequence.");
            return;
        }
        if (child->loops < 0) {
            // An endless part has an infinite FullDuration, which would make the sequence's own
            // length infinite.
            Log::Warning("An endless tween inside a sequence plays once.");
            child->loops = 1;
        }
        // From here Update skips the tween, and the raised flag lets Compact drop it from the
        // list; `items` keeps it alive. Its link to the sequence is weak, so the two do not own
        // each other.
        child->nested = true;
        child->LeaveList();
        child->parent = weak_from_this();
        items.push_back({at, child, {}, false});
        // Appending 1 s and then 0.5 s gives starts 0 and 1 and a length of 1.5. Joining 2 s then
        // starts at 1 and stretches the length to 3, where the next Append lands.
        lastStart = at;
        duration = std::max(duration, at + child->FullDuration());
    }

    void PlaceCallback(float at, std::function<void()> callback) {
        if (!callback || !CanChange("take a callback")) return;
        items.push_back({at, nullptr, std::move(callback), false});
        lastStart = at;
        duration = std::max(duration, at);
    }

    // In the order placed, which is the order Render visits them; Insert can put a later item at
    // an earlier time.
    std::vector<Item> items;
    float duration = 0;
    float lastStart = 0;

private:
    // Back to the start, last part first, so that the earliest part's start values win.
    void Rewind() {
        // With one value tweened 0 to 1 and then 1 to 2, this shows 1 first and 0 last, leaving 0.
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            item.fired = false;
            if (!item.tween || item.tween->killed) continue;
            TweenCore& child = *item.tween;
            // `started` stays true, so the part keeps the start values it has read and does not
            // run OnStart again.
            child.total = -1;
            child.completedLoops = 0;
            child.complete = false;
            if (child.started && child.Alive()) child.ShowStart();
        }
    }
};

// The tweens playing at the top level of one engine.
class TweenManager {
public:
    explicit TweenManager(Engine& engine)
        : _phase(engine.Phase(FramePhase::Tweens).Subscribe([this] { Update(); })) {}

    // The engine is going: what still plays dies with it, running no callbacks.
    ~TweenManager() {
        for (auto& core : _tweens) {
            core->killed = true;
            core->Release();
        }
    }

    void Add(std::shared_ptr<TweenCore> core) {
        core->createdFrame = Time::frameCount();
        core->listStale = _stale;
        // A core that died or was nested before it got the flag could not raise it, so it is
        // raised here.
        if (core->killed || core->nested) *_stale = true;
        _tweens.push_back(std::move(core));
    }

    template <class Match>
    int KillMatching(Match match, bool complete) {
        int count = 0;
        // By index, holding each tween: callbacks run by the kill may add tweens.
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            std::shared_ptr<TweenCore> core = _tweens[i];
            if (core->killed || core->nested || !core->Alive() || !match(*core)) continue;
            KillTween(*core, complete);
            ++count;
        }
        return count;
    }

    int Playing() const {
        int count = 0;
        for (const auto& core : _tweens) count += core->IsPlaying() ? 1 : 0;
        return count;
    }

    bool Any(const std::function<bool(const TweenCore&)>& match) const {
        return std::any_of(_tweens.begin(), _tweens.end(), [&](const std::shared_ptr<TweenCore>& core) {
            // A target may have died since the last Update, before its tween was marked killed.
            return core->IsPlaying() && core->Alive() && match(*core);
        });
    }

private:
    void Update() {
        int frame = Time::frameCount();
        float scaled = Time::deltaTime();
        float unscaled = Time::unscaledDeltaTime();
        // By index and by reference: callbacks may add tweens, which moves the list's pointers but not
        // the tweens, and no tween leaves the list before Compact.
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            TweenCore& core = *_tweens[i];
            if (core.killed || core.nested || core.complete || core.paused) continue;
            if (!core.Alive()) {
                core.killed = true;  // silently: its callbacks would reach for the dead target
                *_stale = true;
                continue;
            }
            // Zero in the frame of creation: the tween begins without advancing.
            float delta = core.createdFrame == frame ? 0.0f : (core.unscaled ? unscaled : scaled);
            // The first visit turns total -1 into 0, so the delay is counted from zero.
            GotoTime(core, std::max(core.total, 0.0f) + delta, true);
            // OnComplete has already run in GotoTime, so this kill does not complete the tween
            // again; it runs onKill.
            if (core.complete) KillTween(core, false);
        }
        if (*_stale) {
            *_stale = false;  // first: a tween released here may kill others, for the next frame
            Compact();
        }
    }

    void Compact() {
        // Releasing waits until here because a callback may kill its own tween, and its function
        // must not be destroyed while it runs. Nested tweens leave unreleased, since their
        // sequence still needs them.
        std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& core) {
            if (core->nested) return true;
            if (core->killed) core->Release();
            return core->killed;
        });
    }

    std::vector<std::shared_ptr<TweenCore>> _tweens;
    // Whether a tween of the list has died or joined a sequence since the last Compact (the tweens set
    // it too, through their shared copy).
    std::shared_ptr<bool> _stale = std::make_shared<bool>(false);
    Subscription _phase;
};

using Manager = EngineService<TweenManager>;

bool MatchesId(const TweenCore& core, const TweenId& id) {
    // Two unset ids compare equal, so without IsSet an unset id would match every tween that has
    // no id.
    return id.IsSet() && core.id == id;
}

bool MatchesTargetOrId(const TweenCore& core, const TweenId& tag) {
    // A name or number has a null object, which must not match the null key of a tween without a
    // target.
    return MatchesId(core, tag) || (tag.object() && core.target.key == tag.object());
}

}  // namespace

namespace {

// Frame lengths summed in floats fall a rounding short of a loop's end (five 0.02 s frames make less
// than 0.1 s): an end that close counts as reached, so the loop does not last a frame more, and the
// next loop starts at its beginning.
constexpr float kLoopEndTolerance = 1e-5f;

// Reads the start values. Nothing changes a tween once it has begun, so its loop length is read here once.
void Begin(TweenCore& core) {
    core.started = true;
    // Runs before the length is read, so a kind of tween can work out its length from its start
    // values.
    core.Startup();
    core.loopLength = core.LoopDuration();
}

// Plays the ends of loops up to `time` (delay excluded), then shows the tween within the loop it reaches.
// Kept out of line, so that the per-frame path through GotoTime stays short.
[[gnu::noinline]] void PlayLoopEnds(TweenCore& core, float time, bool callbacks) {
    float loopDuration = core.loopLength;
    while (true) {
        float loopStart = loopDuration * static_cast<float>(core.completedLoops);
        // With loops of 1 s, none completed and time 2.3, the ends of loops 0 and 1 are played,
        // then loop 2 is shown at 0.3.
        if (loopDuration > 0 && time + kLoopEndTolerance < loopStart + loopDuration) {
            // Time can lie just before loopStart when the tolerance ended the previous loop early;
            // the clamp shows the loop's start.
            core.Render(std::max(0.0f, time - loopStart), core.completedLoops, callbacks);
            Fire(core, core.onUpdate, callbacks);
            return;
        }
        // Rendering at exactly the loop's length lands on the end value, however far the frame ran
        // past it.
        core.Render(loopDuration, core.completedLoops, callbacks);
        if (core.killed) return;
        // Raised before the callbacks, so CompletedLoops() read inside them includes this loop.
        ++core.completedLoops;
        Fire(core, core.onUpdate, callbacks);
        // A tween without duration plays one loop, however many it was given.
        bool last = loopDuration <= 0 || (core.loops >= 0 && core.completedLoops >= std::max(1, core.loops));
        // Set before the callbacks, so Kill(true) from inside them does not complete the tween a
        // second time. Treating zero length as last also lets an endless tween leave this loop.
        if (last) core.complete = true;
        Fire(core, core.onStepComplete, callbacks);
        if (core.killed) return;
        if (last) {
            Fire(core, core.onComplete, callbacks);
            return;
        }
        core.OnLoopRestart();
    }
}

}  // namespace

// `total` is an absolute time, not a step. It is stored during the delay too, since Update builds
// the next total from it.
void GotoTime(TweenCore& core, float total, bool callbacks) {
    if (core.complete || core.killed) return;
    core.total = total;
    float time = total - core.delay;
    if (time < 0) return;
    if (!core.started) {
        Begin(core);
        // Runs after the start values are read and before the first render.
        Fire(core, core.onStart, callbacks);
        if (core.killed) return;
    }
    // Most frames stay within the loop being played (the first case of PlayLoopEnds, kept short here).
    float loopStart = core.loopLength * static_cast<float>(core.completedLoops);
    if (core.loopLength > 0 && time + kLoopEndTolerance < loopStart + core.loopLength) {
        core.Render(std::max(0.0f, time - loopStart), core.completedLoops, callbacks);
        Fire(core, core.onUpdate, callbacks);
        return;
    }
    PlayLoopEnds(core, time, callbacks);
}

void KillTween(TweenCore& core, bool complete) {
    if (core.killed) return;
    if (complete && !core.complete && core.Alive()) {
        // Killed during its delay, the tween still needs its start values and length to show its
        // end; OnStart is not run.
        if (!core.started) Begin(core);
        // The index matters to incremental tweens: from 0 to 1 with 3 loops, lastLoop is 2 and the
        // value ends at 3. An endless tween ends the loop it is in.
        int lastLoop = core.loops < 0 ? core.completedLoops : std::max(1, core.loops) - 1;
        core.Render(core.LoopDuration(), lastLoop, false);
        core.completedLoops = lastLoop + 1;
        core.complete = true;
        Fire(core, core.onComplete, true);
        if (core.killed) return;
    }
    // Set before onKill runs, so a kill from inside that callback returns at once.
    core.killed = true;
    core.LeaveList();
    if (core.onKill) core.onKill();
}

}  // namespace detail

using detail::Manager;

// ---- Tween ----

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
        // Eased prefers a curve when there is one, so a leftover curve would hide the new ease.
        _core->curve = {};
    }
    return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
    if (_core) _core->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Set delay and loops before placing the tween in a sequence, which works out its length at
    // that moment.
    if (_core) _core->delay = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->loops = loops < 0 ? -1 : loops;
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    // Update reads this for tweens in its list; a nested tween runs on its sequence's time.
    if (_core) _core->unscaled = independentOfTimeScale;
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (_core) _core->id = std::move(id);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) _core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (_core) _core->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_core) detail::KillTween(*_core, complete);
}
void Tween::Pause() {
    // Update skips a paused tween, so its delay stops counting as well.
    if (_core) _core->paused = true;
}
void Tween::Play() {
    if (_core) _core->paused = false;
}
bool Tween::IsActive() const {
    return _core && !_core->killed;
}
bool Tween::IsPlaying() const {
    return _core && _core->IsPlaying();
}
bool Tween::IsComplete() const {
    return _core && _core->complete;
}
float Tween::Duration() const {
    return _core ? _core->LoopDuration() : 0.0f;
}
float Tween::Elapsed() const {
    // Counts through the loops; the clamp hides both the remaining delay and the -1 of a tween not
    // yet visited.
    return _core ? std::max(0.0f, _core->total - _core->delay) : 0.0f;
}
int Tween::CompletedLoops() const {
    return _core ? _core->completedLoops : 0;
}

// ---- Sequence ----

namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    // Null for an empty handle or a core of another kind, which turns the building calls into
    // no-ops.
    return dynamic_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* sequence = AsSequence(_core)) sequence->Place(sequence->duration, tween);
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* sequence = AsSequence(_core)) sequence->Place(sequence->lastStart, tween);
    return *this;
}
Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto* sequence = AsSequence(_core)) sequence->Place(std::max(0.0f, seconds), tween);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    auto* sequence = AsSequence(_core);
    if (sequence && sequence->CanChange("take an interval")) {
        // The interval counts as the last part: after a 1 s tween and a 0.5 s interval, Join
        // starts at 1 and Append at 1.5.
        sequence->lastStart = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = AsSequence(_core)) sequence->PlaceCallback(sequence->duration, std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* sequence = AsSequence(_core))
        sequence->PlaceCallback(std::max(0.0f, seconds), std::move(callback));
    return *this;
}

// ---- Tweens ----

Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core) {
    if (!core) return {};
    if (!Engine::HasCurrent()) {
        Log::Error("A tween needs a running engine.");
        return {};
    }
    Manager::Get().Add(core);
    return Tween(std::move(core));
}

Sequence Tweens::NewSequence() {
    Tween registered = Register(std::make_shared<detail::SequenceCore>());
    // If registration fails the core is null, and the returned sequence ignores what is added to
    // it.
    return Sequence(registered.core());
}

int Tweens::Kill(const TweenId& targetOrId, bool complete) {
    auto* manager = Manager::Find();
    if (!manager || !targetOrId.IsSet()) return 0;
    return manager->KillMatching(
        [&](const detail::TweenCore& core) { return detail::MatchesTargetOrId(core, targetOrId); }, complete);
}

int Tweens::KillById(const TweenId& id, bool complete) {
    auto* manager = Manager::Find();
    if (!manager || !id.IsSet()) return 0;
    // Unlike Kill, this does not look at targets: an object passed here matches only tweens that
    // carry it as their id.
    return manager->KillMatching([&](const detail::TweenCore& core) { return detail::MatchesId(core, id); },
                                 complete);
}

int Tweens::KillAll(bool complete) {
    auto* manager = Manager::Find();
    // Matches the top-level tweens; parts of a killed sequence die when Compact releases it.
    return manager ? manager->KillMatching([](const detail::TweenCore&) { return true; }, complete) : 0;
}

bool Tweens::IsTweening(const TweenId& targetOrId) {
    auto* manager = Manager::Find();
    return manager && targetOrId.IsSet() && manager->Any([&](const detail::TweenCore& core) {
        return detail::MatchesTargetOrId(core, targetOrId);
    });
}

int Tweens::PlayingCount() {
    auto* manager = Manager::Find();
    return manager ? manager->Playing() : 0;
}

}  // namespace engine
