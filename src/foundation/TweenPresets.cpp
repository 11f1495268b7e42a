/*
 * Builds the game's stock animations from engine tweens and sequences. The public overloads for
 * Graphic and CanvasGroup forward to one shared template each, while shakes and bounces share
 * wobble builders that take the kind of step as a function pointer. A preset reads the object's
 * resting state first, then writes the starting state, then creates the tweens, and that order
 * matters because the resting state is often the end value. Pairs and tuples hold separate tweens
 * that run side by side, while a sequence plays its steps one after another. A null object gives
 * empty handles.
 */
#include "foundation/TweenPresets.h"

#include <vector>

#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/tween/TweenShortcuts.h"

using engine::Ease;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

// The two overloads give graphics and canvas groups one spelling, so the templates below compile
// for both. A graphic's alpha is part of its colour, so the colour is read and written back with
// only the alpha replaced.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    graphic->SetColor(Tolvar::Extensions::ColorExtensions::SetA(graphic->color(), alpha));
}
void SetAlpha(engine::CanvasGroup* group, float alpha) {
    group->SetAlpha(alpha);
}

template <class Target>
std::pair<Tween, Tween> Show(Target* target, Vector3 shift, float duration, Ease ease, float delay) {
    if (!target) return {};
    Transform* transform = target->transform();
    // The position at the time of the call becomes the end of the move. Called while an earlier
    // move is still under way, this would take the point in between as the new resting place.
    Vector3 origin = transform->localPosition();
    transform->SetLocalPosition(origin + shift);
    Tween move = engine::DOLocalMove(transform, origin, duration).SetEase(ease).SetDelay(delay);
    // Position and alpha are set now rather than when the delay ends, so the object waits out the
    // delay shifted and invisible instead of standing in full view and then jumping.
    SetAlpha(target, 0);
    Tween fade = engine::DOFade(target, 1, duration).SetEase(ease).SetDelay(delay);
    return {move, fade};
}

template <class Target>
std::pair<Tween, Tween> Hide(Target* target, Vector3 shift, float duration, Ease ease, float delay) {
    if (!target) return {};
    Transform* transform = target->transform();
    Vector3 origin = transform->localPosition();
    Tween move = engine::DOLocalMove(transform, origin + shift, duration).SetEase(ease).SetDelay(delay);
    // The callback may run after the object is gone, so it holds a Ref and tests it instead of
    // keeping the raw pointer.
    engine::Ref<Transform> held(transform);
    // Putting the origin back lets a later show start from the right place. It depends on the move
    // completing: a move killed half-way leaves the object where it was. Move and fade have the
    // same duration and delay, so the jump back comes as the alpha reaches 0.
    move.OnComplete([held, origin] {
        if (held) held->SetLocalPosition(origin);
    });
    Tween fade = engine::DOFade(target, 0, duration).SetEase(ease).SetDelay(delay);
    return {move, fade};
}

// Expects a non-null transform; the public overload checks that before calling. Position and scale
// are both saved before being overwritten, since they are the end values of the two tweens.
std::pair<Tween, Tween> MoveAndGrowFrom(Transform* transform, Vector3 position, float duration, Ease ease,
                                        float delay) {
    Vector3 origin = transform->localPosition();
    transform->SetLocalPosition(position);
    Tween move = engine::DOLocalMove(transform, origin, duration).SetEase(ease).SetDelay(delay);
    Vector3 scale = transform->localScale();
    transform->SetLocalScale(Uniform(0.1f));
    Tween grow = engine::DOScale(transform, scale, duration).SetEase(ease).SetDelay(delay);
    return {move, grow};
}

template <class Target>
std::tuple<Tween, Tween, Tween> ShowFrom(Target* target, Vector3 position, float duration, Ease ease,
                                         float delay) {
    if (!target) return {};
    Transform* transform = target->transform();
    Vector3 origin = transform->localPosition();
    transform->SetLocalPosition(position);
    Tween move = engine::DOLocalMove(transform, origin, duration).SetEase(ease).SetDelay(delay);
    SetAlpha(target, 0);
    Tween fade = engine::DOFade(target, 1, duration).SetEase(ease).SetDelay(delay);
    // The scale has to be read before the next line overwrites it. An object with scale (2, 2, 1)
    // starts at 0.1 on every axis and grows back to (2, 2, 1), not to 1.
    Vector3 scale = transform->localScale();
    transform->SetLocalScale(Uniform(0.1f));
    Tween grow = engine::DOScale(transform, scale, duration).SetEase(ease).SetDelay(delay);
    return {move, fade, grow};
}

template <class Target>
std::pair<Tween, Sequence> ShowBounce(Target* target, float duration, float maxScale, float delay) {
    if (!target) return {};
    SetAlpha(target, 0);
    Tween fade = engine::DOFade(target, 1, duration).SetEase(Ease::OutQuad).SetDelay(delay);
    // The bounce spends half the duration growing from 0.1 and half settling, while the fade takes
    // all of it: with a duration of 0.4, the peak comes 0.2 seconds after the delay. This code
    // sets a target only on the bounce, not on the fade.
    return {fade, TweenPresets::DOBounce(target->transform(), 0.1f, maxScale, duration, 0.5f, delay)};
}

template <class Target>
std::pair<Tween, Tween> Drop(Target* target, float duration, float scaleFrom, float delay) {
    if (!target) return {};
    Transform* transform = target->transform();
    transform->SetLocalScale(Uniform(scaleFrom));
    // The end scale is a fixed 1, unlike the show presets that return to the scale they found. An
    // object authored at another scale stays at 1 afterwards.
    Tween scale = engine::DOScale(transform, 1, duration).SetDelay(delay).SetEase(Ease::OutBounce);
    SetAlpha(target, 0);
    Tween fade = engine::DOFade(target, 1, duration).SetDelay(delay).SetEase(Ease::OutCubic);
    return {scale, fade};
}

template <class Target>
std::pair<Tween, Tween> Shade(Target* target, float duration, float scaleTo, float delay) {
    if (!target) return {};
    Transform* transform = target->transform();
    // Saved for the callback below, which restores it once the object has faded out. The alpha
    // stays at 0, so the object is full-sized but invisible until something shows it again.
    Vector3 original = transform->localScale();
    Tween scale = engine::DOScale(transform, scaleTo, duration).SetDelay(delay).SetEase(Ease::OutQuart);
    engine::Ref<Transform> held(transform);
    scale.OnComplete([held, original] {
        if (held) held->SetLocalScale(original);
    });
    Tween fade = engine::DOFade(target, 0, duration).SetDelay(delay).SetEase(Ease::OutCubic);
    return {scale, fade};
}

// Four steps: out to +amplitude, back, out to -amplitude, back.
using Step = Tween (*)(Transform*, float amount, float seconds);

// Turns about the z axis only, to an angle counted from zero and not from the rotation the object
// had.
Tween RotateStep(Transform* target, float degrees, float seconds) {
    return engine::DORotate(target, Vector3(0, 0, degrees), seconds);
}
// The amount is an offset from scale 1: 0.1 gives 1.1, -0.1 gives 0.9 and 0 gives exactly 1.
Tween ScaleStep(Transform* target, float amount, float seconds) {
    return engine::DOScale(target, 1 + amount, seconds);
}

// Easing out on the way to each extreme and in on the way back makes the motion slow at the
// extremes and fastest through the middle. The middle is amount 0, meaning rotation zero or scale
// 1, whatever the object had before.
void AppendWobble(Sequence& sequence, Transform* target, Step step, float amount, const float (&seconds)[4]) {
    sequence.Append(step(target, amount, seconds[0]).SetEase(Ease::OutSine))
        .Append(step(target, 0, seconds[1]).SetEase(Ease::InSine))
        .Append(step(target, -amount, seconds[2]).SetEase(Ease::OutSine))
        .Append(step(target, 0, seconds[3]).SetEase(Ease::InSine));
}

// Despite its name, `speed` is the length of one step in seconds, so a larger value is slower:
// 0.25 gives a cycle of one second. A cycle ends at the neutral pose, so the restart is seamless
// for an object that began there.
Sequence Infinite(Transform* target, Step step, float value, float speed) {
    if (!target) return {};
    Sequence sequence = engine::Tweens::NewSequence();
    AppendWobble(sequence, target, step, value, {speed, speed, speed, speed});
    sequence.SetLoops(-1, engine::LoopType::Restart);
    sequence.SetTarget(target);
    return sequence;
}

Sequence Loops(Transform* target, Step step, float value, float minSpeed, float maxSpeed, int loops,
               float startingLerp) {
    if (!target) return {};
    Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetTarget(target);
    // Returning here also keeps the divisions by `loops` below away from zero. The result is a
    // tagged sequence without steps, not the empty handle that a null target gives.
    if (loops <= 0) return sequence;
    float s = engine::Mathf::Clamp01(startingLerp);
    // The range from s to 1 is shared among all the steps. With s = 0.2 and 4 loops, each of the
    // 16 steps advances the fraction by 0.05.
    float stepFraction = (1 - s) / (4.0f * static_cast<float>(loops));
    for (int i = 0; i < loops; ++i) {
        // Amplitude grows once per loop: s = 0.2 with 4 loops gives factors 0.2, 0.4, 0.6 and 0.8.
        // Full amplitude is reached only when s is 1, and s = 0 makes the first loop motionless.
        float factor = s + (1 - s) / static_cast<float>(loops) * static_cast<float>(i);
        float seconds[4];
        for (int k = 0; k < 4; ++k) {
            // Step time changes within a loop too. In the same example the first loop uses
            // fractions 0.20 to 0.35 and the last step 0.95, so the times approach `maxSpeed`
            // without reaching it.
            float fraction = s + stepFraction * static_cast<float>(4 * i + k);
            seconds[k] = engine::Mathf::Lerp(minSpeed, maxSpeed, fraction);
        }
        AppendWobble(sequence, target, step, value * factor, seconds);
    }
    return sequence;
}

}  // namespace

Sequence TweenPresets::DOBounceSimple(Transform* obj, Vector3 maxScale, Vector3 initialScale, float duration,
                                      float delay) {
    if (!obj) return {};
    Sequence sequence = engine::Tweens::NewSequence();
    // The first half starts from whatever scale the object has; nothing is set beforehand, so
    // there is no jump during the delay.
    sequence.AppendInterval(delay)
        .Append(engine::DOScale(obj, maxScale, duration * 0.5f))
        .Append(engine::DOScale(obj, initialScale, duration * 0.5f));
    sequence.SetTarget(obj);
    return sequence;
}

Sequence TweenPresets::DOBounceSimple(Transform* obj, float maxScale, float initialScale, float duration,
                                      float delay) {
    return DOBounceSimple(obj, Uniform(maxScale), Uniform(initialScale), duration, delay);
}

Sequence TweenPresets::DOBounceSimple(Transform* obj, Vector3 maxScale, float duration, float delay) {
    return DOBounceSimple(obj, maxScale, Vector3::one(), duration, delay);
}

// The number after `maxScale` is the duration here; only the form with one more number reads it as
// the initial scale.
Sequence TweenPresets::DOBounceSimple(Transform* obj, float maxScale, float duration, float delay) {
    return DOBounceSimple(obj, Uniform(maxScale), Vector3::one(), duration, delay);
}

Sequence TweenPresets::DOBounce(Transform* transform, float minScale, float maxScale, float duration,
                                float inPart, float delay) {
    if (!transform) return {};
    // Read before the scale is overwritten, as both steps are built on it. With base 2, `minScale`
    // 0.1, `maxScale` 1.2, `inPart` 0.3 and a duration of 1, the object goes from 0.1 to 2.4 in
    // 0.3 seconds, then to 2 in 0.7. `minScale` is absolute, while `maxScale` multiplies the base.
    Vector3 base = transform->localScale();
    transform->SetLocalScale(Uniform(minScale));
    Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(delay)
        .Append(engine::DOScale(transform, base * maxScale, duration * inPart).SetEase(Ease::InQuad))
        .Append(engine::DOScale(transform, base, duration * (1 - inPart)).SetEase(Ease::OutBack));
    sequence.SetTarget(transform);
    return sequence;
}

std::pair<Tween, Tween> TweenPresets::DOShow(Graphic* target, Vector3 shift, float duration, Ease ease,
                                             float delay) {
    return Show(target, shift, duration, ease, delay);
}
std::pair<Tween, Tween> TweenPresets::DOShow(CanvasGroup* target, Vector3 shift, float duration, Ease ease,
                                             float delay) {
    return Show(target, shift, duration, ease, delay);
}
std::pair<Tween, Tween> TweenPresets::DOHide(Graphic* target, Vector3 shift, float duration, Ease ease,
                                             float delay) {
    return Hide(target, shift, duration, ease, delay);
}
std::pair<Tween, Tween> TweenPresets::DOHide(CanvasGroup* target, Vector3 shift, float duration, Ease ease,
                                             float delay) {
    return Hide(target, shift, duration, ease, delay);
}
std::tuple<Tween, Tween, Tween> TweenPresets::DOShowFrom(Graphic* target, Vector3 position, float duration,
                                                         Ease ease, float delay) {
    return ShowFrom(target, position, duration, ease, delay);
}
std::tuple<Tween, Tween, Tween> TweenPresets::DOShowFrom(CanvasGroup* target, Vector3 position,
                                                         float duration, Ease ease, float delay) {
    return ShowFrom(target, position, duration, ease, delay);
}
std::pair<Tween, Tween> TweenPresets::DOShowFrom(Transform* target, Vector3 position, float duration,
                                                 Ease ease, float delay) {
    // MoveAndGrowFrom dereferences the transform without a check, so null has to stop here.
    if (!target) return {};
    return MoveAndGrowFrom(target, position, duration, ease, delay);
}
std::pair<Tween, Sequence> TweenPresets::DOShowBounce(Graphic* target, float duration, float maxScale,
                                                      float delay) {
    return ShowBounce(target, duration, maxScale, delay);
}
std::pair<Tween, Sequence> TweenPresets::DOShowBounce(CanvasGroup* target, float duration, float maxScale,
                                                      float delay) {
    return ShowBounce(target, duration, maxScale, delay);
}
std::pair<Tween, Tween> TweenPresets::DODrop(Graphic* target, float duration, float scaleFrom, float delay) {
    return Drop(target, duration, scaleFrom, delay);
}
std::pair<Tween, Tween> TweenPresets::DODrop(CanvasGroup* target, float duration, float scaleFrom,
                                             float delay) {
    return Drop(target, duration, scaleFrom, delay);
}
std::pair<Tween, Tween> TweenPresets::DOShade(Graphic* target, float duration, float scaleTo, float delay) {
    return Shade(target, duration, scaleTo, delay);
}
std::pair<Tween, Tween> TweenPresets::DOShade(CanvasGroup* target, float duration, float scaleTo,
                                              float delay) {
    return Shade(target, duration, scaleTo, delay);
}

// `value` is the swing in degrees to each side.
Sequence TweenPresets::DOShakeInfinite(Transform* target, float value, float speed) {
    return Infinite(target, RotateStep, value, speed);
}

// `value` is a share of scale 1: 0.1 swings between 1.1 and 0.9.
Sequence TweenPresets::DOBounceInfinite(Transform* target, float value, float speed) {
    return Infinite(target, ScaleStep, value, speed);
}

Sequence TweenPresets::DOFadeInfinite(Graphic* target, float speed) {
    // One cycle is two steps, so it lasts twice `speed`. It ends at alpha 0, so a graphic that is
    // invisible at the call loops without a jump. The target set is the graphic, not its
    // transform.
    if (!target) return {};
    Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::DOFade(target, 1, speed).SetEase(Ease::OutSine))
        .Append(engine::DOFade(target, 0, speed).SetEase(Ease::InSine));
    sequence.SetLoops(-1, engine::LoopType::Restart);
    sequence.SetTarget(target);
    return sequence;
}

Sequence TweenPresets::DOShakeLoops(Transform* target, float value, float minSpeed, float maxSpeed, int loops,
                                    float startingLerp) {
    return Loops(target, RotateStep, value, minSpeed, maxSpeed, loops, startingLerp);
}

Sequence TweenPresets::DOBounceLoops(Transform* target, float value, float minSpeed, float maxSpeed,
                                     int loops, float startingLerp) {
    return Loops(target, ScaleStep, value, minSpeed, maxSpeed, loops, startingLerp);
}

Tween TweenPresets::DOFlyTo(Transform* transform, Vector3 endValue, float duration, float arcDirection) {
    if (!transform) return {};
    Vector3 start = transform->position();
    float side = arcDirection;
    if (side == 0) side = engine::Random::value() > 0.5f ? -1.0f : 1.0f;
    Vector3 way = endValue - start;
    // The way turned by a quarter in the x-y plane: side 1 bends to the left of the flight
    // direction, -1 to the right. It is as long as the way, so the bend grows with distance, and
    // an `arcDirection` of 2 would double it.
    Vector3 perpendicular(-side * way.y, side * way.x, 0);
    Vector3 middle = start + way * 0.5f;
    // From (0, 0) to (10, 0) with side 1 and a random 0.1, the middle (5, 0) moves by (0, 1) and
    // the path passes through (5, 1).
    Vector3 control = middle + perpendicular * engine::Random::Range(0.03f, 0.3f);
    // The control point keeps the starting depth, so any change in z happens on the second half of
    // the path.
    std::vector<Vector3> points{{control.x, control.y, start.z}, endValue};
    return engine::DOPath(transform, std::move(points), duration, engine::PathType::CatmullRom, 10);
}

Tween TweenPresets::DOFloat(const engine::MaterialPtr& target, float endValue, int propertyNameId,
                            float duration) {
    if (!target || !target->HasProperty(propertyNameId)) return {};
    // The engine call takes the property id before the end value, the reverse of this method's
    // order. Int and float convert to each other silently, so swapped arguments would still
    // compile.
    return engine::DOFloat(target, propertyNameId, endValue, duration);
}

bool TweenPresets::TryKill(Tween& tween) {
    if (!tween) return false;
    // The object stays in the state the tween had reached. Clearing the variable afterwards makes
    // a second call return false.
    tween.Kill(false);
    tween = Tween();
    return true;
}
