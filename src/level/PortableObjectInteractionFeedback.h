#pragma once
// The take feedback of one carryable object: while the hero offers the object it is highlighted and
// gets a take button over it; holding a touch (or, for objects taken by themselves, just staying
// offered) for the take time fills the button's ring and triggers the take. After a drop the object
// can refuse offers for a while. Added by the object at creation when the scene gives none.
#include <optional>

#include "level/IInteractable.h"
#include "level/InteractionSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"

namespace engine {
class MeshFilter;
}

class InteractionElementsHandlerServices;

class PortableObjectInteractionFeedback : public engine::Behaviour, public IInteractable {
public:
    // Set by the scene.
    InteractionSettings _interactionSettings;

    // The settings given at run time win over the authored ones.
    const InteractionSettings& ActualSettings() const;
    void ForceSetInteractionSettings(const InteractionSettings& settings);

    // Called by the object at creation with the mesh drawn as the highlight.
    void Initialize(engine::MeshFilter* meshFilter);
    // Ignored while a drop blocks offers; draws the highlight once when a material is given.
    void Interact(bool interact, const engine::MaterialPtr& material);
    // Starts the re-take block of a drop.
    void Drop();
    void Take() { SetIsInteract(false); }

    bool IsInteract() const { return _isInteract; }
    void SetIsInteract(bool interact);
    bool IsInteractionBlocked() const { return _isInteractionBlocked; }
    bool IsInteractionCompleted() const { return _isInteractionCompleted; }
    float InteractionProgress() const { return _interactionProgress; }

    int ID() override;
    bool IsTouchHold() const override { return _isTouchHold; }
    void SetIsTouchHold(bool hold) override { _isTouchHold = hold; }
    void CustomUpdate(float deltaTime) override;
    void ObjectHasTaken() override { SetIsInteractionCompleted(true); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<PortableObjectInteractionFeedback>& m);

private:
    void SetIsInteractionCompleted(bool completed);
    void SetInteractionProgress(float progress);
    InteractionElementsHandlerServices* Elements() const { return _interactionElementsHandler.get(); }

    engine::Ref<engine::MeshFilter> _meshFilter;
    // Null when there is no HUD.
    engine::Ref<InteractionElementsHandlerServices> _interactionElementsHandler;
    std::optional<InteractionSettings> _actualSettings;
    bool _isInteract = false;
    bool _isInteractionBlocked = false;
    bool _isInteractionCompleted = false;
    float _interactionProgress = 0;
    float _touchHoldTime = 0;
    bool _isTouchHold = false;
};
