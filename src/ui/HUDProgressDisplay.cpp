/*
 * Turns one progress report into what the player sees: Show switches the variants off, turns on
 * the one that fits the report and writes its texts, counters, colour or fill. The two gauges
 * share one path, ShowGauge and then SetFill, which reach their parts through a Gauge of member
 * pointers. A new value stops the gauge's old tween first, so the two never write against each
 * other. Scene references may be null; a missing one skips just its own part.
 */
#include "ui/HUDProgressDisplay.h"

#include <algorithm>
#include <string>

#include "foundation/TweenPresets.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"

using engine::Tweens;

HOUSEDAYS_COMPONENT(HUDProgressDisplay);

namespace {
constexpr float kFillDuration = 0.3f;
}  // namespace

// A Gauge names members, not objects, so these two constants serve every instance. Each must keep
// its own tween with its own image, since SetFill stops the one before it writes the other.
const HUDProgressDisplay::Gauge HUDProgressDisplay::Water{
    &HUDProgressDisplay::_progressWaterBase, &HUDProgressDisplay::_progressWaterImage,
    &HUDProgressDisplay::_waterPercentText, &HUDProgressDisplay::_waterProgressTween};
const HUDProgressDisplay::Gauge HUDProgressDisplay::Fire{
    &HUDProgressDisplay::_progressFireBase, &HUDProgressDisplay::_progressFireImage,
    &HUDProgressDisplay::_firePercentText, &HUDProgressDisplay::_fireProgressTween};

void HUDProgressDisplay::Describe(engine::json::Members<HUDProgressDisplay>& m) {
    m.Field("_progressWaterBase", &HUDProgressDisplay::_progressWaterBase)
        .Field("_progressWaterImage", &HUDProgressDisplay::_progressWaterImage)
        .Field("_waterPercentText", &HUDProgressDisplay::_waterPercentText)
        .Field("_progressFireBase", &HUDProgressDisplay::_progressFireBase)
        .Field("_progressFireImage", &HUDProgressDisplay::_progressFireImage)
        .Field("_firePercentText", &HUDProgressDisplay::_firePercentText)
        .Field("_progressNumberBase", &HUDProgressDisplay::_progressNumberBase)
        .Field("_progressNumberTextCurrent", &HUDProgressDisplay::_progressNumberTextCurrent)
        .Field("_progressNumberTextTotal", &HUDProgressDisplay::_progressNumberTextTotal)
        .Field("_progressItemsBase", &HUDProgressDisplay::_progressItemsBase)
        .Field("_progressItems", &HUDProgressDisplay::_progressItems)
        .Field("_progressWiFiBase", &HUDProgressDisplay::_progressWiFiBase)
        .Field("_progressWiFi", &HUDProgressDisplay::_progressWiFi)
        .Field("_progressWiFiNonCompleted", &HUDProgressDisplay::_progressWiFiNonCompleted)
        .Field("_progressWiFiCompleted", &HUDProgressDisplay::_progressWiFiCompleted);
}

// The item list and the two connection colours are left out: ShowItems copes with an empty list,
// and the colours have defaults.
std::vector<std::string> HUDProgressDisplay::RequiredReferences() {
    return {"_progressWaterBase",  "_progressWaterImage",        "_waterPercentText",
            "_progressFireBase",   "_progressFireImage",         "_firePercentText",
            "_progressNumberBase", "_progressNumberTextCurrent", "_progressNumberTextTotal",
            "_progressItemsBase",  "_progressWiFiBase",          "_progressWiFi"};
}

namespace {
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void HUDProgressDisplay::Show(const ProgressData& progressData) {
    for (auto* base : {&_progressNumberBase, &_progressWaterBase, &_progressItemsBase, &_progressWiFiBase,
                       &_progressFireBase}) {
        SetObjectActive(*base, false);
    }
    switch (progressData.Type()) {
        case ProgressType::Water:
            ShowGauge(Water, progressData.Percent());
            break;
        case ProgressType::Fire:
            ShowGauge(Fire, progressData.Percent());
            break;
        case ProgressType::Number:
            SetObjectActive(_progressNumberBase, true);
            if (_progressNumberTextCurrent)
                _progressNumberTextCurrent->SetText(std::to_string(progressData.CurrentNumber()));
            if (_progressNumberTextTotal)
                _progressNumberTextTotal->SetText(std::to_string(progressData.TotalNumber()));
            break;
        case ProgressType::Items:
            SetObjectActive(_progressItemsBase, true);
            // Without item counts the row still comes on, and its counters keep what they last
            // showed.
            if (progressData.Items()) ShowItems(*progressData.Items());
            break;
        case ProgressType::WiFi:
            SetObjectActive(_progressWiFiBase, true);
            if (_progressWiFi) {
                // 3 of 3 takes the completed colour and 2 of 3 the other; 0 of 0 also counts as
                // connected.
                bool connected = progressData.CurrentNumber() == progressData.TotalNumber();
                _progressWiFi->SetColor(connected ? _progressWiFiCompleted : _progressWiFiNonCompleted);
            }
            break;
    }
}

// For a report of 30 the fill slides to 0.3 while the text jumps at once to 70%. Only the text is
// clamped here: a report of 120 shows 0%, yet 1.2 is passed on as the fill.
void HUDProgressDisplay::ShowGauge(const Gauge& gauge, int percent) {
    SetObjectActive(this->*gauge.base, true);
    SetFill(gauge, static_cast<float>(percent) / 100.0f, true, kFillDuration);
    // The report counts what is left; the player sees what is done.
    if (const auto& text = this->*gauge.text)
        text->SetText(std::to_string(std::clamp(100 - percent, 0, 100)) + "%");
}

// A null slot uses up no entry: with two entries and the slots A, null, B, C, the entries go to A
// and B, and C is switched off.
void HUDProgressDisplay::ShowItems(const ProgressData::ItemCounts& items) {
    auto entry = items.begin();
    for (const engine::Ref<ProgressItem>& item : _progressItems) {
        if (!item) continue;
        bool shown = entry != items.end();
        item->gameObject()->SetActive(shown);
        if (!shown) continue;
        item->UpdateItem(entry->first, entry->second);
        ++entry;
    }
}

void HUDProgressDisplay::SetFill(const Gauge& gauge, float value, bool animated, float duration) {
    engine::Image* image = (this->*gauge.image).get();
    engine::Tween& tween = this->*gauge.tween;
    // Compares with the fill on screen, which may be mid-slide: with 0.8 showing on the way to
    // 0.5, a new 0.7 raises nothing, while 0.9 does. Listeners run before the new value is set, so
    // they still read the old fill.
    if (image && value > image->fillAmount()) FillRaised.Raise();
    // Needed for an immediate write too; a tween left running would overwrite the new fill on its
    // next step.
    TweenPresets::TryKill(tween);
    if (!image) return;
    if (!animated) {
        image->SetFillAmount(value);
        return;
    }
    // The tween dies with the image, so the image is alive whenever these run.
    tween = Tweens::To<float>([image] { return image->fillAmount(); },
                              [image](float fill) { image->SetFillAmount(fill); }, value, duration)
                .SetTarget(image)
                .OnComplete([image, value] { image->SetFillAmount(value); });
}

float HUDProgressDisplay::WaterProgress() const {
    return _progressWaterImage ? _progressWaterImage->fillAmount() : 0.0f;
}

void HUDProgressDisplay::SetWaterProgress(float value) {
    if (_progressWaterImage) _progressWaterImage->SetFillAmount(value);
}

float HUDProgressDisplay::FireProgress() const {
    return _progressFireImage ? _progressFireImage->fillAmount() : 0.0f;
}

void HUDProgressDisplay::SetFireProgress(float value) {
    if (_progressFireImage) _progressFireImage->SetFillAmount(value);
}

// Goes through SetFill so that running tweens end here as well. A gauge showing less than 1
// therefore raises FillRaised; one already full does not.
void HUDProgressDisplay::ResetFills() {
    SetFill(Water, 1, false, 0);
    SetFill(Fire, 1, false, 0);
}
