#pragma once
// Easing functions: the standard Penner set in, out and in-out, plus custom curves. An ease maps the
// linear progress t in [0, 1] to the eased progress; every ease gives 0 at 0 and 1 at 1 (Back and Elastic
// overshoot in between).
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom ease curve: linear progress in, eased progress out.
using EaseCurve = std::function<float(float)>;

// The game's tween defaults, chosen once: tweens without an ease use OutQuad (sequences use Linear for
// their own time), and Back eases overshoot by 1.70158.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t);

}  // namespace engine
