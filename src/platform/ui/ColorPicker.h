#pragma once
// A colour chosen by hue, saturation and value. Three sliders set the three components (each slider's
// range maps onto 0..1) and a swatch shows the colour; every change, from a slider or from code,
// raises both the colour and the hue-saturation-value events. Starts white unless the scene says
// otherwise.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"

namespace engine {

class ColorPicker : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<ColorPicker>& m);

    // The new colour, opaque.
    Event<Color> onValueChanged;
    // The new hue, saturation and value, each in [0, 1].
    Event<float, float, float> onHSVChanged;

    Color CurrentColor() const { return Color::HSVToRGB(_hue, _saturation, _value); }
    float hue() const { return _hue; }
    float saturation() const { return _saturation; }
    float value() const { return _value; }
    // Each component is clamped to [0, 1]; raises both events when any of them changes.
    void SetHSV(float hue, float saturation, float value);
    void SetColor(Color color);

    void SetSliders(Slider* hue, Slider* saturation, Slider* value);
    void SetSwatch(Graphic* swatch);

    void Awake() override;

private:
    void Bind();
    void FollowSliders();
    void ShowState();

    float _hue = 0;
    float _saturation = 0;
    float _value = 1;
    Ref<Slider> _hueSlider;
    Ref<Slider> _saturationSlider;
    Ref<Slider> _valueSlider;
    Ref<Graphic> _swatch;
    Subscription _hueChanged;
    Subscription _saturationChanged;
    Subscription _valueChanged;
};

}  // namespace engine
