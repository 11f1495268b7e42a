#pragma once
// A day-progress row that fills itself: it hides itself, adds a dot per day of the story period and
// checks the days played, all when it is created. No screen reveals it.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

class MetaProgressItem;

class MetaProgressHandler : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<MetaProgressItem> _progressItemTemplate;
    engine::Ref<engine::Transform> _progressBase;
    engine::Ref<engine::Image> _goalImage;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::CanvasGroup> _progressGroup;
    bool _showBackImage = true;

    // The dots checked: the day within the story period, counting a won day not yet moved on from.
    static int MetaProgressItemCheckedIdx();

    void UpdateMetaProgressHandler(bool checkNextGoal);
    void UpdateProgressItems(bool checkNextGoal);
    // The goal's picture is authored; nothing changes it.
    void UpdateGoalImage(bool checkNextGoal);
    // Reveals the row; ends a moment after the reveal has begun. The argument is not used.
    engine::Routine Show(bool animatedProgress);

    const std::vector<engine::Ref<MetaProgressItem>>& Items() const { return _items; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<MetaProgressHandler>& m);

private:
    static engine::Routine ShowRoutine(engine::Ref<MetaProgressHandler> self);

    std::vector<engine::Ref<MetaProgressItem>> _items;
};
