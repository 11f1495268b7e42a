#pragma once
// A group setting over everything below it: its alpha, whether its selectables can be used, and
// whether its graphics take pointer hits. Groups multiply down the hierarchy until one ignores the
// groups above it.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<CanvasGroup>& m);
    float alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = Mathf::Clamp01(value); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the enabled groups on the object and above it allow.
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static float EffectiveAlpha(const GameObject* object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
