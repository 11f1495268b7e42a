#pragma once
// The hand-held fire extinguisher. While the hero holds it (longer than half a second) and presses the
// stick, it sprays every physics step: loose objects in the spray box are pushed along it, burning
// fire cells in it go out. Spraying plays the extinguisher's sound and its spray effect.
#include <array>
#include <cstdint>

#include "level/PropsPortableObject.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace engine {
class ContentCheckReport;
}  // namespace engine

class Vfx;

class FireExtinguisher : public PropsPortableObject {
public:
    static constexpr int kMaxColliders = 100;
    // The held time before the first spray.
    static constexpr float kSprayDelay = 0.5f;

    FireExtinguisher() = default;
    // A copy (from a template) has the authored fields and is neither held nor spraying.
    FireExtinguisher(const FireExtinguisher& other)
        : PropsPortableObject(other),
          _vfx(other._vfx),
          _force(other._force),
          _boxCollider(other._boxCollider) {}

    // Set in the scene: the spray effect, the push on loose objects, and the box of the spray in front
    // of the nozzle. The spray uses the box's size, position and rotation only: not its centre offset
    // nor its object's scale.
    engine::Ref<Vfx> _vfx;
    float _force = 100;
    engine::Ref<engine::BoxCollider> _boxCollider;

    bool Active() const { return _active; }
    void SetActive(bool value);

    void Take(PortableObjectReciever* objectReciever) override;
    void Drop() override;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<FireExtinguisher>& m);
    static void CheckPlacement(const FireExtinguisher& extinguisher, engine::ContentCheckReport& report);

private:
    void Spray();

    std::array<engine::Ref<engine::Collider>, kMaxColliders> _colliders;
    bool _active = false;
    std::uint32_t _layerMask = 0;
    float _timer = 0;
    engine::Subscription _updated;
};
