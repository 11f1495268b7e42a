#pragma once
// The goal of a floor-cleaning level: wipe the wet floor until the paint camera's water coverage (its
// green channel, 100 being as wet as the floor has ever been) is down to `_minValue` percent. The HUD
// shows the share of the way from 100 to that threshold; once there, the paint fades away and the level
// completes 1 s later. Reports after completion change nothing.
#include <string>
#include <vector>

#include "level/QuestTrigger.h"
#include "platform/Event.h"
#include "platform/Vector.h"

namespace engine {
class ContentCheckReport;
}  // namespace engine

class WaterCleanTrigger : public QuestTrigger {
public:
    WaterCleanTrigger() = default;
    // A copy (from a template) has the authored threshold and has seen no report yet.
    WaterCleanTrigger(const WaterCleanTrigger& other) : QuestTrigger(other), _minValue(other._minValue) {}

    // Set in the scene: the wet coverage in percent at or below which the floor counts as clean, in
    // [0, 100).
    float _minValue = 0;

    // Cleaning progress, 0..1.
    float Progress() const { return _progress; }
    // The last water coverage reported, in percent.
    float State() const { return _state; }
    bool IsCompleted() const { return _completed; }

    // Raised whenever the progress is set.
    engine::Event<float> ProgressChanged;
    // The floor counts as clean; raised before the completion steps.
    engine::Event<> Completed;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<WaterCleanTrigger>& m);
    // A threshold outside [0, 100) leaves nothing to wipe toward.
    static void CheckPlacement(const WaterCleanTrigger& goal, engine::ContentCheckReport& report);

    // The share of the way from 100 % down to the threshold, 0..1. A threshold of 100 or more (refused
    // by the content check) counts as all or nothing.
    static float ProgressFor(float state, float minValue);

protected:
    virtual void TryCompleteScene();
    // Both water goals: fade the paint, the finishing push, and the level completes in 1 s.
    void CompleteCleaning();

private:
    void OnCoverage(engine::Vector4 percentages);
    void SetProgress(float progress);
    // v: the progress in whole percent; the HUD shows what is left.
    static void PushProgress(int v, bool finishing);

    float _state = 100;
    float _progress = 0;
    bool _completed = false;
    engine::Subscription _coverage;
};
