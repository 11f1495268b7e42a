#pragma once
// Inside the tween engine: the state every tween and sequence shares, and the value tweener behind
// Tweens::To. Game code uses the handles of Tween.h; new kinds of tweens (paths, ...) derive from
// TweenCore and are registered through Tweens::Register.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Quaternion.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start values
    Incremental,  // every loop goes on from where the last one ended (value tweens; sequences restart)
};

namespace detail {

// The identity of an object used as a tag: engine objects by their Object base, anything else as is.
template <class T>
const void* TweenKey(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

// What a tween animates. Engine objects and objects held by shared pointers are watched: once one is
// gone, its tweens die silently before they touch it.
struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<Life> life;
    std::weak_ptr<const void> shared;
    bool isShared = false;

    template <class T>
    static TweenTarget Of(const T* object) {
        TweenTarget target;
        target.key = object ? TweenKey(object) : nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (object) target.life = static_cast<const Object*>(object)->Life();
        }
        return target;
    }
    template <class T>
    static TweenTarget Of(const std::shared_ptr<T>& object) {
        TweenTarget target = Of(static_cast<const T*>(object.get()));
        target.shared = object;
        target.isShared = object != nullptr;
        return target;
    }
    bool Alive() const { return (!life || life->object) && (!isShared || !shared.expired()); }
};

}  // namespace detail

// A tag besides the target: a name, a number or an object. Killing by an object matches tweens tagged
// with it as target or as id.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    TweenId(const char* name) {
        if (name) _value = std::string(name);
    }
    TweenId(std::string name) : _value(std::move(name)) {}
    template <class I>
    requires std::is_integral_v<I> TweenId(I number) : _value(static_cast<long long>(number)) {}
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) TweenId(const T* object)
        : _value(detail::TweenKey(object)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }
    // The object this id stands for, or null for names and numbers.
    const void* object() const {
        const auto* pointer = std::get_if<const void*>(&_value);
        return pointer ? *pointer : nullptr;
    }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, long long, const void*> _value;
};

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // What every frame reads comes first, so that a frame touches few cache lines of a tween.

    // State.
    float total = -1;  // seconds run since it was made to play, delay included; -1 before the first visit
    int completedLoops = 0;
    float loopLength = 0;  // LoopDuration(), read when the tween begins
    int createdFrame = 0;
    bool started = false, complete = false, killed = false, paused = false, nested = false;

    // Settings.
    bool unscaled = false;
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseCurve curve;
    std::function<void()> onUpdate;
    TweenTarget target;
    TweenId id;
    std::function<void()> onStart, onStepComplete, onComplete, onKill;

    std::weak_ptr<TweenCore> parent;
    // Shared with the list of playing tweens it is in: set once it dies or joins a sequence, so that
    // the list drops it (the list looks for such tweens only then).
    std::shared_ptr<bool> listStale;
    void LeaveList() {
        if (listStale) *listStale = true;
    }

    // Seconds of one loop.
    virtual float LoopDuration() const = 0;
    // Reads the start values; called once, when the tween begins after its delay.
    virtual void Startup() {}
    // Shows the tween `position` seconds into loop `loop` (counted from 0).
    virtual void Render(float position, int loop, bool callbacks) = 0;
    // Shows the start values again (a sequence restarting its loop rewinds what it holds).
    virtual void ShowStart() = 0;
    // Called between two loops.
    virtual void OnLoopRestart() {}
    // Drops what the tween captured, once it is dead (breaks cycles through callbacks).
    virtual void Release();

    bool Alive() const { return target.Alive(); }
    float FullDuration() const {
        if (loops < 0) return std::numeric_limits<float>::infinity();
        return delay + LoopDuration() * static_cast<float>(loops < 1 ? 1 : loops);
    }
    float Eased(float progress) const { return curve ? curve(progress) : Evaluate(ease, progress); }
    bool IsPlaying() const;
};

// Moves a tween forward to `total` seconds (delay included): starts it, runs its loops and callbacks.
void GotoTime(TweenCore& core, float total, bool callbacks);
// Kills a tween; with `complete` it first jumps to its end and runs its completion callback.
void KillTween(TweenCore& core, bool complete);

// Interpolation per value type, unclamped so that overshooting eases overshoot.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
};
template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};
// Rotations take the shortest way.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
};

// A value driven through a getter and a setter; the start value is read when the tween begins.
template <class T>
class ValueTweener final : public TweenCore {
public:
    std::function<void(T)> setter;
    T from{}, to{};
    float duration = 0;
    std::function<T()> getter;  // read once, when the tween begins

    float LoopDuration() const override { return duration; }
    void Startup() override { from = getter(); }
    void Render(float position, int loop, bool) override {
        float progress = duration > 0 ? position / duration : 1.0f;
        // Incremental loops carry on from the previous loop's end: loop k runs from k to k + 1 lengths.
        float shift = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        setter(TweenValue<T>::Lerp(from, to, Eased(progress) + shift));
    }
    void ShowStart() override { Render(0, 0, false); }
    void Release() override {
        TweenCore::Release();
        getter = {};
        setter = {};
    }
};

}  // namespace detail
}  // namespace engine
