#pragma once
// One per-colour counter of the HUD's progress display: the colour's icon and how many of it are
// still to do, or a check mark once none are left.
#include "foundation/ObjectColor.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ProgressItem : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _check;
    engine::Ref<engine::GameObject> _counterBase;
    engine::Ref<engine::Text> _counter;

    int CounterValue() const { return _counterValue; }
    // 0 shows the check mark in place of the number.
    void SetCounterValue(int value);
    ObjectColor Color() const { return _color; }
    // Shows the colour's icon from the settings; a colour without one keeps the icon it has.
    void SetColor(ObjectColor value);

    void UpdateItem(ObjectColor color, int value);

    static void Describe(engine::json::Members<ProgressItem>& m);

private:
    // -1 so that the first value always draws.
    int _counterValue = -1;
    ObjectColor _color = ObjectColor::None;
};
