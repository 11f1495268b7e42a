#pragma once
// The HUD's on-screen take buttons: one button per carryable object, keyed by the instance id of the
// object's scene object, made from a template and pooled for reuse. Level play drives them by id;
// every call does nothing while the handler is switched off, and a call for an id without a live
// button does nothing. Switching the handler on or off through the HUD ends every live button.
#include <deque>
#include <string>
#include <vector>

#include "level/HUDManagerServices.h"
#include "level/InteractionElementsHandlerServices.h"
#include "platform/Component.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "ui/InteractionElement.h"

class InteractionElementsHandler : public engine::Behaviour,
                                   public InteractionElementsHandlerServices,
                                   public HUDManagerServices::IExtendedActivationSupport {
public:
    // Set in the scene.
    engine::Ref<InteractionElement> _interactionElementTemplate;

    bool IsActive() const { return _isActive; }
    // Also switches the handler's object on or off.
    void SetIsActive(bool value);

    // The live button of an id, or null.
    InteractionElement* Element(int id) const;

    void CreateElement(int id, const InteractionSettings& interactionSettings) override;
    void ShowElement(int id, bool animated) override;
    // The button goes back to the pool once it has gone; until then its id stays taken.
    void HideElement(int id, bool animated) override;
    void SetElementBouncingActive(int id, bool bouncing) override;
    void SetInteractionElementPosition(int id, engine::Vector3 worldPosition) override;
    void SetInteractionCompleted(int id, bool completed) override;
    void SetInteractionProgress(int id, float progress) override;

    // Destroys every live button at once (pooled ones stay), then switches the handler.
    void SetActive(bool active) override;
    void UpdateContent(HUDManagerServices::HUDElementType activeElements) override;

    void Update() override;

    static void Describe(engine::json::Members<InteractionElementsHandler>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // The live button of an id while the handler is on.
    InteractionElement* LiveElement(int id) const;
    InteractionElement* TakePooledOrNew();
    void ReturnToPool(int id, const engine::Ref<InteractionElement>& element);

    engine::OrderedMap<int, engine::Ref<InteractionElement>> _interactionElements;
    std::deque<engine::Ref<InteractionElement>> _elementsPool;
    bool _isActive = false;
};
