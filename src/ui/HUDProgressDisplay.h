#pragma once
// The goal's progress on the HUD: five variants in one holder, one per kind of goal (a water gauge
// and a fire gauge with the percentage done, a count of things done out of all, a row of per-colour
// counters, and a connection icon). A report switches to its variant and fills it in; the HUD keeps
// the praise for a rising count. A gauge set higher than it shows means more is left to do, which
// the HUD hears through FillRaised.
#include <vector>

#include "level/HUDManagerServices.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ProgressItem.h"

class HUDProgressDisplay : public engine::Behaviour {
public:
    using ProgressData = HUDManagerServices::ProgressData;
    using ProgressType = HUDManagerServices::ProgressType;

    // Set in the scene.
    engine::Ref<engine::GameObject> _progressWaterBase;
    engine::Ref<engine::Image> _progressWaterImage;
    engine::Ref<engine::Text> _waterPercentText;
    engine::Ref<engine::GameObject> _progressFireBase;
    engine::Ref<engine::Image> _progressFireImage;
    engine::Ref<engine::Text> _firePercentText;
    engine::Ref<engine::GameObject> _progressNumberBase;
    engine::Ref<engine::Text> _progressNumberTextCurrent;
    engine::Ref<engine::Text> _progressNumberTextTotal;
    engine::Ref<engine::GameObject> _progressItemsBase;
    // The counters in display order; a goal with more colours shows only as many.
    std::vector<engine::Ref<ProgressItem>> _progressItems;
    engine::Ref<engine::GameObject> _progressWiFiBase;
    engine::Ref<engine::Image> _progressWiFi;
    engine::Color _progressWiFiNonCompleted = engine::Color::black();
    engine::Color _progressWiFiCompleted = engine::Color::green();

    engine::Event<> FillRaised;

    // Shows the report's variant, filled in from it, and switches the others off.
    void Show(const ProgressData& progressData);

    // The gauges' fill amounts, 0 to 1, read and written as they are now.
    float WaterProgress() const;
    void SetWaterProgress(float value);
    float FireProgress() const;
    void SetFireProgress(float value);
    // Both gauges full at once, as at the start of a day.
    void ResetFills();

    static void Describe(engine::json::Members<HUDProgressDisplay>& m);
    static std::vector<std::string> RequiredReferences();

private:
    struct Gauge {
        engine::Ref<engine::GameObject> HUDProgressDisplay::*base;
        engine::Ref<engine::Image> HUDProgressDisplay::*image;
        engine::Ref<engine::Text> HUDProgressDisplay::*text;
        engine::Tween HUDProgressDisplay::*tween;
    };
    static const Gauge Water;
    static const Gauge Fire;

    void ShowGauge(const Gauge& gauge, int percent);
    void ShowItems(const ProgressData::ItemCounts& items);
    // Game time, the tween library's default ease.
    void SetFill(const Gauge& gauge, float value, bool animated, float duration);

    engine::Tween _waterProgressTween;
    engine::Tween _fireProgressTween;
};
