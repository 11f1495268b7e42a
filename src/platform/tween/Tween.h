#pragma once
// Tweens: values animated over time, and sequences of them, updated by the engine in the tween phase
// of every frame (after routines, before late update).
//
// Rules the game relies on:
//   - A tween plays as soon as it is made. In the frame it is made in it only begins (its delay starts
//     counting, or it reads its start values and shows them); from the next frame on it advances by the
//     frame's game time, or by unscaled time after SetUpdate(true). Start values are read when the tween
//     actually begins: after its delay, or, inside a sequence, when the sequence reaches it.
//   - Every tween and sequence can be tagged with a target and an id. Tweens::Kill(tag) kills the
//     playing tweens and sequences tagged with it; tweens nested in a sequence are reached only
//     through the sequence's own tags. Killing without completing runs no completion callback;
//     completing jumps to the end values and runs OnComplete (an endless tween ends its current loop).
//   - A tween whose target has been destroyed is killed silently, before it touches the target; a
//     sequence skips a nested tween whose target has died and plays on.
//   - Kills from inside callbacks are safe; a killed tween runs no further callback.
//   - Loops restart from the start values by default (a restarting sequence rewinds what it holds,
//     without reading start values again), or carry on incrementally.
// Handles are cheap to copy and stay valid after the tween is gone: they then read as not active.
#include <functional>
#include <memory>

#include "platform/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// A handle to a tween or a sequence; the default one holds nothing and ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Whether the handle holds a tween, alive or not.
    explicit operator bool() const { return _core != nullptr; }
    bool operator==(const Tween& other) const { return _core == other._core; }

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    // `loops` -1 plays forever; 0 and 1 both play once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: the tween runs on unscaled time and plays on while the game's time is stopped.
    Tween& SetUpdate(bool independentOfTimeScale);
    template <class T>
    Tween& SetTarget(const T* target) {
        if (_core) _core->target = detail::TweenTarget::Of(target);
        return *this;
    }
    // A target held by a shared pointer (a material): the tween dies with the last pointer.
    template <class T>
    Tween& SetTarget(const std::shared_ptr<T>& target) {
        if (_core) _core->target = detail::TweenTarget::Of(target);
        return *this;
    }
    Tween& SetId(TweenId id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not killed (a completed tween is killed at once).
    bool IsActive() const;
    // Active, not paused and not complete (in its delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, without the delay.
    float Duration() const;
    // Seconds played since it began, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

// Tweens, intervals and callbacks on one timeline. Its parts are placed while it is built, in the frame
// it is made in; once it has begun it can no longer change.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the end of the timeline so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the part added last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

// The tween engine's entry points.
class Tweens {
public:
    // Tweens a value from what `getter` gives when the tween begins to `end`.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        if (!getter || !setter) {
            Log::Error("A tween needs both a getter and a setter.");
            return {};
        }
        auto core = std::make_shared<detail::ValueTweener<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->to = end;
        core->duration = duration > 0 ? duration : 0;
        return Register(std::move(core));
    }
    // An empty sequence, playing; fill it in the same frame.
    static Sequence NewSequence();

    // Kills the tweens tagged with `targetOrId` as target or id; answers how many.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    // Kills the tweens tagged with `id` as their id only.
    static int KillById(const TweenId& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether a playing tween is tagged with `targetOrId`.
    static bool IsTweening(const TweenId& targetOrId);
    // Tweens and sequences playing at the top level (not counting nested ones).
    static int PlayingCount();

    // Makes a new tween play; for kinds of tweens built on TweenCore.
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace engine
