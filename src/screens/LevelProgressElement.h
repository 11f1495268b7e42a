#pragma once
// The salary widget of the result screen: the day, the salary level (the reward step, 1-based), the
// salary a day pays and a bar toward the next salary level. Initialize fills it and keeps it hidden;
// Show reveals it and can animate a raise. Its tweens run on real time and die with it.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class LevelProgressElement : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _salaryLevelText;
    engine::Ref<engine::Text> _salaryText;
    engine::Ref<engine::Image> _salaryProgress;
    engine::Ref<engine::Image> _crossImage;
    engine::Ref<engine::Text> _additionalSalaryAmount;
    engine::Ref<engine::Image> _levelUpVFX;
    engine::Ref<engine::CanvasGroup> _levelGroup;
    engine::Ref<engine::CanvasGroup> _salaryGroup;

    // Fills the texts and the bar for the current day and hides both groups at once.
    void Initialize();
    // Reveals the widget toward the next day: at once in its final state, or with the bar filling and,
    // when the next day starts a new salary level, the raise. Started by the owner.
    engine::Routine Show(bool animatedProgress);

    void OnDestroy() override;

    static void Describe(engine::json::Members<LevelProgressElement>& m);

private:
    static engine::Routine ShowRoutine(engine::Ref<LevelProgressElement> self, bool animatedProgress);
};
