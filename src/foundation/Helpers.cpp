#include "foundation/Helpers.h"

#include <cmath>

#include "foundation/IGameplayCamera.h"
#include "foundation/IInterfaceCamera.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

// The camera components are found by type once and kept while they live, since interface elements
// convert points every frame.
template <class Source>
engine::Camera* CameraOf() {
    static engine::Ref<Source> cached;
    Source* source = engine::CachedInstance(cached);
    return source ? source->Camera() : nullptr;
}

}  // namespace

engine::Rng& Helpers::Random() {
    static engine::Rng generator;
    return generator;
}

int Helpers::SeededIndex(int count, int seed) {
    engine::Rng generator(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    return generator.Range(0, count);
}

engine::Vector3 Helpers::ClosestAxis2D(engine::Vector3 vector,
                                       const std::vector<engine::Vector3>& directions) {
    engine::Vector3 closest = engine::Vector3::zero();
    float best = 0.0f;
    for (const auto& direction : directions) {
        float dot = engine::Vector3::Dot(vector, direction);
        if (dot > best) {
            best = dot;
            closest = direction;
        }
    }
    return closest;
}

float Helpers::FixAngle(float angle) {
    // Turning whole turns off one at a time never ends for infinity and takes ages for huge angles
    // (a bad physics value), so those are reduced first; usual angles take the plain loop.
    if (!std::isfinite(angle)) return angle;
    if (std::fabs(angle) > 1.0e6f) angle = std::fmod(angle, 360.0f);
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

engine::Vector3 Helpers::RandomDirectionXZ() {
    float x = static_cast<float>(Random().Range(-10, 11));
    float z = static_cast<float>(Random().Range(-10, 11));
    return engine::Vector3(x, 0.0f, z).normalized();
}

bool Helpers::WorldToScreenPoint(engine::Vector3 worldPosition, const engine::RectTransform* rect,
                                 engine::Vector2& localPoint) {
    engine::Camera* gameplayCamera = CameraOf<IGameplayCamera>();
    if (!gameplayCamera || !rect) return false;
    engine::Vector3 screenPoint = gameplayCamera->WorldToScreenPoint(worldPosition);
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, {screenPoint.x, screenPoint.y}, CameraOf<IInterfaceCamera>(), localPoint);
}
