#pragma once
// A path placed in a scene: the object walks from where it stands through the authored waypoints
// (world positions) over a set time with an ease, along straight lines or a smooth curve through every
// point, at constant speed. It plays only when asked. The first play fixes where the path starts, so
// that every later play walks the same path again from its beginning.
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace engine {

class TweenPathComponent : public Behaviour {
public:
    // Set by the scene.
    std::vector<Vector3> _waypoints;
    float _duration = 1;
    Ease _ease = Ease::Linear;
    PathType _pathType = PathType::Linear;

    // Walks the path from its start; a walk under way starts over.
    void Play();
    // Seconds of one walk.
    float Duration() const { return _duration > 0 ? _duration : 0.0f; }
    bool IsPlaying() const { return _tween.IsPlaying(); }

    void OnDestroy() override;

    static void Describe(json::Members<TweenPathComponent>& m);

private:
    Tween _tween;
    std::optional<Vector3> _start;
};

}  // namespace engine
