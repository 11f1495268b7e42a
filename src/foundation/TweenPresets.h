#pragma once
// Ready-made animations that give the game one look: bounces, show and hide, drops, shades, endless
// wobbles, finite shakes and bounces with a growing amplitude, flights along an arc and material fades.
// Each preset reads the object's current state when it is called, sets any starting state at once and
// returns what it made, already playing; the caller may add eases, callbacks or tags. "Tagged" presets
// also set the returned sequence's target, so that killing the object's tweens stops them.
#include <tuple>
#include <utility>

#include "foundation/extensions/ColorExtensions.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/render/Material.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

// An interface effect drawn in its own colour (a shadow or an outline).
template <class T>
concept EffectColored = requires(T& t, const T& c) {
    { c.effectColor() } -> std::convertible_to<engine::Color>;
    t.SetEffectColor(engine::Color{});
};

class TweenPresets {
public:
    using Tween = engine::Tween;
    using Sequence = engine::Sequence;
    using Ease = engine::Ease;
    using Vector3 = engine::Vector3;
    using Transform = engine::Transform;
    using Graphic = engine::Graphic;
    using CanvasGroup = engine::CanvasGroup;

    // Waits `delay`, scales to `maxScale` in half the duration and to `initialScale` in the other half;
    // tagged. Forms without `initialScale` go back to (1, 1, 1); float forms are uniform scales.
    static Sequence DOBounceSimple(Transform* obj, Vector3 maxScale, Vector3 initialScale, float duration,
                                   float delay);
    static Sequence DOBounceSimple(Transform* obj, float maxScale, float initialScale, float duration,
                                   float delay);
    static Sequence DOBounceSimple(Transform* obj, Vector3 maxScale, float duration, float delay);
    static Sequence DOBounceSimple(Transform* obj, float maxScale, float duration, float delay);

    // From uniform `minScale` up to `maxScale` times the scale it had (InQuad, `inPart` of the duration)
    // and back to that scale (OutBack); tagged.
    static Sequence DOBounce(Transform* transform, float minScale, float maxScale, float duration,
                             float inPart, float delay);

    // Moves in from origin + `shift` while fading in: (move, fade).
    static std::pair<Tween, Tween> DOShow(Graphic* target, Vector3 shift, float duration, Ease ease,
                                          float delay);
    static std::pair<Tween, Tween> DOShow(CanvasGroup* target, Vector3 shift, float duration, Ease ease,
                                          float delay);
    // Moves out to origin + `shift` while fading out, then stands back at the origin, invisible.
    static std::pair<Tween, Tween> DOHide(Graphic* target, Vector3 shift, float duration, Ease ease,
                                          float delay);
    static std::pair<Tween, Tween> DOHide(CanvasGroup* target, Vector3 shift, float duration, Ease ease,
                                          float delay);
    // Comes from `position` to where it is, fading in and growing from 0.1: (move, fade, scale).
    static std::tuple<Tween, Tween, Tween> DOShowFrom(Graphic* target, Vector3 position, float duration,
                                                      Ease ease, float delay);
    static std::tuple<Tween, Tween, Tween> DOShowFrom(CanvasGroup* target, Vector3 position, float duration,
                                                      Ease ease, float delay);
    // The same for a bare transform, without the fade: (move, scale).
    static std::pair<Tween, Tween> DOShowFrom(Transform* target, Vector3 position, float duration, Ease ease,
                                              float delay);
    // Fades in (OutQuad) while bouncing up from 0.1: (fade, bounce).
    static std::pair<Tween, Sequence> DOShowBounce(Graphic* target, float duration, float maxScale,
                                                   float delay);
    static std::pair<Tween, Sequence> DOShowBounce(CanvasGroup* target, float duration, float maxScale,
                                                   float delay);
    // Drops in from uniform `scaleFrom` to 1 (OutBounce) while fading in (OutCubic): (scale, fade).
    static std::pair<Tween, Tween> DODrop(Graphic* target, float duration, float scaleFrom, float delay);
    static std::pair<Tween, Tween> DODrop(CanvasGroup* target, float duration, float scaleFrom, float delay);
    // Scales to `scaleTo` (OutQuart) while fading out (OutCubic), then gets its scale back: (scale, fade).
    static std::pair<Tween, Tween> DOShade(Graphic* target, float duration, float scaleTo, float delay);
    static std::pair<Tween, Tween> DOShade(CanvasGroup* target, float duration, float scaleTo, float delay);

    // Endless wobbles, four steps of `speed` seconds each, restarting; tagged.
    static Sequence DOShakeInfinite(Transform* target, float value, float speed);
    static Sequence DOBounceInfinite(Transform* target, float value, float speed);
    static Sequence DOFadeInfinite(Graphic* target, float speed);

    // `loops` shakes (or bounces) whose amplitude grows from `startingLerp` and whose step times move from
    // `minSpeed` towards `maxSpeed`; tagged, and empty when `loops` <= 0.
    static Sequence DOShakeLoops(Transform* target, float value, float minSpeed, float maxSpeed, int loops,
                                 float startingLerp);
    static Sequence DOBounceLoops(Transform* target, float value, float minSpeed, float maxSpeed, int loops,
                                  float startingLerp);

    // Flies the world position to `endValue` along an arc in the x-y plane; `arcDirection` 1 or -1 picks
    // the side (0: a random side), the bend is a random 3 % to 30 % of the way. No ease of its own.
    static Tween DOFlyTo(Transform* transform, Vector3 endValue, float duration, float arcDirection);

    // A material float from its current value to `endValue`, tagged with the material; none when the
    // material lacks the property.
    static Tween DOFloat(const engine::MaterialPtr& target, float endValue, int propertyNameId,
                         float duration);

    // The alpha of an effect's colour, its red, green and blue kept; tagged with the effect.
    template <EffectColored E>
    static Tween DOFade(E* target, float endValue, float duration) {
        if (!target) return {};
        return engine::Tweens::To<float>([target] { return engine::Color(target->effectColor()).a; },
                                         [target](float a) {
                                             target->SetEffectColor(Tolvar::Extensions::ColorExtensions::SetA(
                                                 target->effectColor(), a));
                                         },
                                         endValue, duration)
            .SetTarget(target);
    }

    // Kills the tween without completing it and clears the variable; false when it held none.
    static bool TryKill(Tween& tween);
};
