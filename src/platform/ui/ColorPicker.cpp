/*
 * Keeps one hue, saturation and value in step with up to three sliders and a swatch. A moved
 * slider leads through FollowSliders to SetHSV, which stores the components, shows them and raises
 * the events; code that sets a colour joins the same path. ShowState writes to the sliders without
 * notifying, so the path does not loop back.
 */
#include "platform/ui/ColorPicker.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace engine {
namespace {

void ShowOn(Slider* slider, float normalized) {
    // A picker may lack any of its sliders. On a slider from 0 to 360, a component of 0.25 shows
    // as 90.
    if (slider)
        slider->SetValueWithoutNotify(Mathf::Lerp(slider->minValue(), slider->maxValue(), normalized));
}

}  // namespace

void ColorPicker::SetHSV(float hue, float saturation, float value) {
    float h = Mathf::Clamp01(hue), s = Mathf::Clamp01(saturation), v = Mathf::Clamp01(value);
    // Compared after clamping, so a hue of 1.5 on a picker already at 1 raises nothing.
    if (h == _hue && s == _saturation && v == _value) return;
    _hue = h;
    _saturation = s;
    _value = v;
    ShowState();
    onValueChanged.Raise(CurrentColor());
    onHSVChanged.Raise(_hue, _saturation, _value);
}

// Only the three components are kept, so the colour's alpha is lost.
void ColorPicker::SetColor(Color color) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(color, h, s, v);
    SetHSV(h, s, v);
}

void ColorPicker::SetSliders(Slider* hue, Slider* saturation, Slider* value) {
    _hueSlider = hue;
    _saturationSlider = saturation;
    _valueSlider = value;
    Bind();
    // New sliders take over the picker's colour, not the other way round, and no picker event is
    // raised.
    ShowState();
}

void ColorPicker::SetSwatch(Graphic* swatch) {
    _swatch = swatch;
    ShowState();
}

void ColorPicker::Awake() {
    // Scene files may hold anything; the picker keeps its components in range.
    _hue = Mathf::Clamp01(_hue);
    _saturation = Mathf::Clamp01(_saturation);
    _value = Mathf::Clamp01(_value);
    Bind();
    ShowState();
}

void ColorPicker::Bind() {
    auto follow = [this](Slider* slider) {
        // A missing slider yields an empty subscription, which also replaces the one held for an
        // earlier slider.
        return slider ? slider->onValueChanged.Subscribe([this](float) { FollowSliders(); }) : Subscription();
    };
    _hueChanged = follow(_hueSlider.get());
    _saturationChanged = follow(_saturationSlider.get());
    _valueChanged = follow(_valueSlider.get());
}

void ColorPicker::FollowSliders() {
    // Whichever slider moved, all three are read; a component without a slider keeps its present
    // value.
    auto read = [](const Ref<Slider>& slider, float current) {
        return slider ? slider->normalizedValue() : current;
    };
    SetHSV(read(_hueSlider, _hue), read(_saturationSlider, _saturation), read(_valueSlider, _value));
}

void ColorPicker::ShowState() {
    ShowOn(_hueSlider.get(), _hue);
    ShowOn(_saturationSlider.get(), _saturation);
    ShowOn(_valueSlider.get(), _value);
    if (_swatch) _swatch->SetColor(CurrentColor());
}

void ColorPicker::Describe(json::Members<ColorPicker>& m) {
    m.Field("_hue", &ColorPicker::_hue)
        .Field("_saturation", &ColorPicker::_saturation)
        .Field("_value", &ColorPicker::_value)
        .Field("_hueSlider", &ColorPicker::_hueSlider)
        .Field("_saturationSlider", &ColorPicker::_saturationSlider)
        .Field("_valueSlider", &ColorPicker::_valueSlider)
        .Field("_swatch", &ColorPicker::_swatch);
}

HOUSEDAYS_COMPONENT(ColorPicker);

}  // namespace engine
