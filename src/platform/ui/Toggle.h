#pragma once
// An on/off widget: a tap flips it and raises its value event with the new state. Its graphic (the
// check mark) is switched on exactly while it is on.
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Toggle>& m);
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowState();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};

}  // namespace engine
