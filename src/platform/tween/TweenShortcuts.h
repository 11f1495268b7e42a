#pragma once
// Ready tweens of common properties, each tagged with the object it animates as its target. Transforms:
// position, local position, rotation and local rotation (the shortest way), scale, and paths. Interface
// and render types take part through what they offer:
//   a graphic:     Color color() const;    void SetColor(Color);
//   a canvas group: float alpha() const;   void SetAlpha(float);
//   a material:    bool HasProperty(int) const; float GetFloat(int) const; void SetFloat(int, float);
// Engine Objects, and materials passed as shared pointers, are watched, so that their tweens die with them. A
// missing object logs an error and gives an empty handle.
#include <concepts>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace engine {

Tween DOMove(Transform* transform, Vector3 end, float duration);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration);
// Only the local x; y and z stay as they are while it plays.
Tween DOLocalMoveX(Transform* transform, float end, float duration);
// World rotation to the given Euler angles (degrees), the shortest way.
Tween DORotate(Transform* transform, Vector3 endDegrees, float duration);
Tween DORotateQuaternion(Transform* transform, Quaternion end, float duration);
// World rotation to look from where the transform is now towards `towards`, with `up` kept up; a point
// on the transform itself keeps its rotation.
Tween DOLookAt(Transform* transform, Vector3 towards, float duration, Vector3 up = Vector3::up());
Tween DOLocalRotate(Transform* transform, Vector3 endDegrees, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, Quaternion end, float duration);
Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float uniformEnd, float duration);
// The world position from where it is when the tween begins through `waypoints`.
Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

template <class T>
concept ColorTweenable = requires(T& t, const T& c) {
    { c.color() } -> std::convertible_to<Color>;
    t.SetColor(Color{});
};
template <class T>
concept AlphaTweenable = requires(T& t, const T& c) {
    { c.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(0.0f);
};
template <class T>
concept FloatPropertyTweenable = requires(T& t, const T& c) {
    { c.HasProperty(0) } -> std::convertible_to<bool>;
    { c.GetFloat(0) } -> std::convertible_to<float>;
    t.SetFloat(0, 0.0f);
};

namespace detail {
inline bool CheckTweenTarget(const void* target) {
    if (!target) Log::Error("A tween was asked for a missing object.");
    return target != nullptr;
}
}  // namespace detail

template <ColorTweenable G>
Tween DOColor(G* graphic, Color end, float duration) {
    if (!detail::CheckTweenTarget(graphic)) return {};
    return Tweens::To<Color>([graphic] { return graphic->color(); },
                             [graphic](Color c) { graphic->SetColor(c); }, end, duration)
        .SetTarget(graphic);
}

// The alpha of a graphic's colour; red, green and blue stay as they are at each step.
template <ColorTweenable G>
Tween DOFade(G* graphic, float endAlpha, float duration) {
    if (!detail::CheckTweenTarget(graphic)) return {};
    return Tweens::To<float>(
               [graphic] { return Color(graphic->color()).a; },
               [graphic](float alpha) { graphic->SetColor(Color(graphic->color()).WithAlpha(alpha)); },
               endAlpha, duration)
        .SetTarget(graphic);
}

template <AlphaTweenable C>
requires(!ColorTweenable<C>) Tween DOFade(C* group, float endAlpha, float duration) {
    if (!detail::CheckTweenTarget(group)) return {};
    return Tweens::To<float>([group] { return group->alpha(); },
                             [group](float alpha) { group->SetAlpha(alpha); }, endAlpha, duration)
        .SetTarget(group);
}

// A float property of a material; the caller checks that the material has it.
template <FloatPropertyTweenable M>
Tween DOFloat(M* material, int propertyId, float end, float duration) {
    if (!detail::CheckTweenTarget(material)) return {};
    return Tweens::To<float>([material, propertyId] { return material->GetFloat(propertyId); },
                             [material, propertyId](float value) { material->SetFloat(propertyId, value); },
                             end, duration)
        .SetTarget(material);
}

// The same for a shared material: the tween holds it weakly and dies with it.
template <FloatPropertyTweenable M>
Tween DOFloat(const std::shared_ptr<M>& material, int propertyId, float end, float duration) {
    if (!detail::CheckTweenTarget(material.get())) return {};
    std::weak_ptr<M> weak = material;
    return Tweens::To<float>(
               [weak, propertyId] {
                   auto held = weak.lock();
                   return held ? held->GetFloat(propertyId) : 0.0f;
               },
               [weak, propertyId](float value) {
                   if (auto held = weak.lock()) held->SetFloat(propertyId, value);
               },
               end, duration)
        .SetTarget(material);
}

}  // namespace engine
