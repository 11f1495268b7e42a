/*
 * Builds the ready-made transform tweens. Single properties go through one helper that wraps a
 * getter and a setter in a generic tween, while paths use their own tween core, which builds a
 * measured path on startup and samples it at each render. The rotation and uniform scale variants
 * convert their end value and pass it on to a fuller version. Either way the result is tagged with
 * the transform, and a missing transform gives an empty handle.
 */
#include "platform/tween/TweenShortcuts.h"

#include <memory>

namespace engine {
namespace {

// Tweens one property of a transform, tagged with it.
template <class T, class Get, class Set>
Tween TransformTween(Transform* transform, Get get, Set set, T end, float duration) {
    if (!detail::CheckTweenTarget(transform)) return {};
    return Tweens::To<T>([transform, get] { return get(*transform); },
                         [transform, set](T value) { set(*transform, value); }, end, duration)
        .SetTarget(transform);
}

// Walks a transform along a path that starts where the transform is when the tween begins.
class PathTweener final : public detail::TweenCore {
public:
    // PathTween fills these fields before it registers the core. The transform must not be null,
    // as the methods below use it unchecked.
    Transform* transform = nullptr;
    bool local = false;
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    int resolution = 10;
    float duration = 0;

    float LoopDuration() const override { return duration; }
    // The path is built here and not in PathTween, because its first point is where the transform
    // stands when the tween begins, which may differ from where it stood at the call.
    void Startup() override {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        // The first point must be in the same space as the waypoints. With no waypoints it is the
        // only point, and the transform stays there.
        points.push_back(local ? transform->localPosition() : transform->position());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        _path = TweenPath(std::move(points), type, resolution);
    }
    void Render(float position, int, bool) override {
        // A zero duration counts as full progress, which avoids dividing by zero. PointAt clamps
        // the eased value, so an overshooting ease waits at an end of the path instead of leaving
        // it.
        Vector3 point = _path.PointAt(Eased(duration > 0 ? position / duration : 1.0f));
        if (local) {
            transform->SetLocalPosition(point);
        } else {
            transform->SetPosition(point);
        }
    }
    void ShowStart() override { Render(0, 0, false); }

private:
    // Has no points until Startup fills it, so Startup must run before the first Render.
    TweenPath _path;
};

Tween PathTween(Transform* transform, bool local, std::vector<Vector3> waypoints, float duration,
                PathType type, int resolution) {
    if (!detail::CheckTweenTarget(transform)) return {};
    auto core = std::make_shared<PathTweener>();
    core->transform = transform;
    core->local = local;
    core->waypoints = std::move(waypoints);
    core->type = type;
    core->resolution = resolution;
    // Negative durations become 0, which Render treats as already finished.
    core->duration = duration > 0 ? duration : 0;
    return Tweens::Register(std::move(core)).SetTarget(transform);
}

}  // namespace

Tween DOMove(Transform* transform, Vector3 end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

Tween DOLocalMove(Transform* transform, Vector3 end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tween DOLocalMoveX(Transform* transform, float end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            // Read afresh at each step, so that another tween can move y or z at the same time
            // without being overwritten.
            Vector3 position = t.localPosition();
            position.x = x;
            t.SetLocalPosition(position);
        },
        end, duration);
}

// The angles become a single orientation here, so whole turns are lost: an end of 370 degrees is
// the same as 10.
Tween DORotate(Transform* transform, Vector3 endDegrees, float duration) {
    return DORotateQuaternion(transform, Quaternion::Euler(endDegrees), duration);
}

Tween DORotateQuaternion(Transform* transform, Quaternion end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); }, end, duration);
}

Tween DOLookAt(Transform* transform, Vector3 towards, float duration, Vector3 up) {
    // Checked here as well as in the helper, because the transform's position is read before the
    // helper is reached.
    if (!detail::CheckTweenTarget(transform)) return {};
    // The direction is fixed at the call: later movement of the transform or of the point does not
    // change the end rotation.
    Vector3 direction = towards - transform->position();
    Quaternion end =
        direction.sqrMagnitude() > 0 ? Quaternion::LookRotation(direction, up) : transform->rotation();
    return DORotateQuaternion(transform, end, duration);
}

Tween DOLocalRotate(Transform* transform, Vector3 endDegrees, float duration) {
    return DOLocalRotateQuaternion(transform, Quaternion::Euler(endDegrees), duration);
}

Tween DOLocalRotateQuaternion(Transform* transform, Quaternion end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, end, duration);
}

Tween DOScale(Transform* transform, Vector3 end, float duration) {
    return TransformTween(
        transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tween DOScale(Transform* transform, float uniformEnd, float duration) {
    return DOScale(transform, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
             int resolution) {
    return PathTween(transform, false, std::move(waypoints), duration, type, resolution);
}

// Waypoints are local positions, and the walk starts from the transform's local position.
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution) {
    return PathTween(transform, true, std::move(waypoints), duration, type, resolution);
}

}  // namespace engine
