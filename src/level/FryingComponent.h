#pragma once
// The frying pan: a sizzling effect over every food lying in it. It listens to the colour trigger on
// its own object; an effect is made when a food comes in, follows it every frame and goes when the food
// leaves. A food destroyed or switched off in the pan leaves no exit behind, so each frame the pan
// also lets go of the effects of foods that are gone or off.
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ColorObjectTrigger;
class Vfx;

class FryingComponent : public engine::Behaviour {
public:
    // Set in the scene: the effect template index and the parent of the effects (the pan when unset).
    int _vfxType = 1;
    engine::Ref<engine::Transform> _vfxAnchor;

    // Gives the food an effect unless it has one, and puts the effect where the food is.
    void CreateVFX(engine::GameObject* object);
    // Gives the food's effect back, if it has one.
    void RemoveVFX(engine::GameObject* object);
    // The food's effect, or null.
    Vfx* EffectOf(const engine::GameObject* object) const;
    int EffectCount() const { return static_cast<int>(_vfxes.size()); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<FryingComponent>& m);

private:
    using Entry = std::pair<engine::Ref<engine::GameObject>, engine::Ref<Vfx>>;

    std::vector<Entry>::const_iterator Find(const engine::GameObject* object) const;
    static void GiveBack(const Entry& entry);

    engine::Ref<ColorObjectTrigger> _colorObjectTrigger;
    // In order of entry; a food has at most one.
    std::vector<Entry> _vfxes;
    engine::Subscription _enter;
    engine::Subscription _exit;
};
