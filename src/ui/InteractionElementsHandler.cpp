/*
 * Keeps the take buttons in a map by id and passes each call to the button it concerns.
 * CreateElement fills an entry from the pool or the template, and the callback of a finished hide
 * moves the button from the map back to the pool. Calls that show, hide or change a button go
 * through LiveElement, whose null covers both a switched-off handler and an unknown id. Update
 * passes each frame on to the buttons in the map.
 */
#include "ui/InteractionElementsHandler.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(InteractionElementsHandler);

void InteractionElementsHandler::Describe(engine::json::Members<InteractionElementsHandler>& m) {
    m.Field("_interactionElementTemplate", &InteractionElementsHandler::_interactionElementTemplate);
}

std::vector<std::string> InteractionElementsHandler::RequiredReferences() {
    return {"_interactionElementTemplate"};
}

void InteractionElementsHandler::SetIsActive(bool value) {
    _isActive = value;
    gameObject()->SetActive(value);
}

InteractionElement* InteractionElementsHandler::Element(int id) const {
    const Ref<InteractionElement>* found = _interactionElements.Find(id);
    return found ? found->get() : nullptr;
}

InteractionElement* InteractionElementsHandler::LiveElement(int id) const {
    return _isActive ? Element(id) : nullptr;
}

void InteractionElementsHandler::CreateElement(int id, const InteractionSettings& interactionSettings) {
    // A second create for the same id keeps the existing button along with its settings and state.
    if (!_isActive || Element(id)) return;
    InteractionElement* element = TakePooledOrNew();
    if (!element) return;
    // Initialize leaves the button inactive at scale 0, so nothing is visible until ShowElement.
    element->Initialize(id, interactionSettings);
    _interactionElements.Set(id, element);
}

InteractionElement* InteractionElementsHandler::TakePooledOrNew() {
    // Entries whose button no longer exists are dropped on the way. With a pool of null, A, B this
    // returns A and leaves B.
    while (!_elementsPool.empty()) {
        Ref<InteractionElement> pooled = _elementsPool.front();
        _elementsPool.pop_front();
        if (pooled) return pooled.get();
    }
    if (!_interactionElementTemplate) {
        engine::Log::Error(name() + ": the take buttons have no template.");
        return nullptr;
    }
    return engine::Instantiate(*_interactionElementTemplate, transform());
}

void InteractionElementsHandler::ShowElement(int id, bool animated) {
    // A button that is still hiding is found here as well; showing it cancels the hide, so it
    // never goes to the pool and stays live under its id.
    if (InteractionElement* element = LiveElement(id)) element->Show(animated);
}

void InteractionElementsHandler::HideElement(int id, bool animated) {
    InteractionElement* element = LiveElement(id);
    if (!element) return;
    Ref<InteractionElementsHandler> self = this;
    Ref<InteractionElement> hidden = element;
    // The callback carries the button itself besides its id, so that ReturnToPool can compare it
    // with the map's current entry. Without animation it runs before Hide returns, and the button
    // is then already in the pool.
    element->Hide(
        [self, hidden](int hiddenId) {
            if (self) self->ReturnToPool(hiddenId, hidden);
        },
        animated);
}

void InteractionElementsHandler::ReturnToPool(int id, const Ref<InteractionElement>& element) {
    // Only the button that was hidden leaves; the id may belong to a newer one by now.
    const Ref<InteractionElement>* current = _interactionElements.Find(id);
    if (!element || !current || *current != element) return;
    _interactionElements.Remove(id);
    _elementsPool.push_back(element);
}

void InteractionElementsHandler::SetElementBouncingActive(int id, bool bouncing) {
    if (InteractionElement* element = LiveElement(id)) element->SetBouncing(bouncing);
}

void InteractionElementsHandler::SetInteractionElementPosition(int id, engine::Vector3 worldPosition) {
    if (InteractionElement* element = LiveElement(id)) element->SetPosition(worldPosition);
}

void InteractionElementsHandler::SetInteractionCompleted(int id, bool completed) {
    if (InteractionElement* element = LiveElement(id)) element->SetIsInteractionCompleted(completed);
}

void InteractionElementsHandler::SetInteractionProgress(int id, float progress) {
    if (InteractionElement* element = LiveElement(id)) element->SetInteractionProgress(progress);
}

void InteractionElementsHandler::SetActive(bool active) {
    for (auto& [id, element] : _interactionElements) {
        if (!element) continue;
        // Switched off now, so that it vanishes in this frame and its animations stop; the object
        // itself goes at the end of the frame.
        element->gameObject()->SetActive(false);
        engine::Destroy(element->gameObject());
    }
    // Cleared only after the loop, because removing entries inside it would disturb the iteration.
    // The ids are free at once, although the objects last until the end of the frame.
    _interactionElements.Clear();
    SetIsActive(active);
}

void InteractionElementsHandler::UpdateContent(HUDManagerServices::HUDElementType) {}

void InteractionElementsHandler::Update() {
    float deltaTime = engine::Time::deltaTime();
    for (auto& [id, element] : _interactionElements) {
        // Inactive buttons are included; they only refresh their touch-hold flag and do not move.
        if (element) element->CustomUpdate(deltaTime);
    }
}
