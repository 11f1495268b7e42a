#pragma once
// The day-progress dots of the home screen: one dot per day of the story period, the played days
// checked, beside a picture of the story the period leads to. It hides itself when it is created and
// the home screen holds it without revealing it.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

class MetaProgressItem;
class MetaStoryData;

class MetaProgressElement : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<MetaProgressItem> _progressItemTemplate;
    engine::Ref<engine::Transform> _progressBase;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::CanvasGroup> _progressGroup;
    bool _showBackImage = true;
    engine::Ref<engine::Image> _goalImage;
    engine::Ref<engine::Image> _goalBack;
    engine::SpritePtr _checkedBack;
    engine::Ref<engine::Image> _splashImage;

    // Adds that many dots from the template under the dots' parent.
    void Initialize(int daysPerMetaStory);
    // Checks the days played before today; today's dot is left open for AnimateProgress. The argument
    // is not used: the day comes from the saved progress.
    void UpdateProgress(int progress);
    // Shows the picture of the story's type; null leaves the goal as it is.
    void UpdateGoalImage(const MetaStoryData* storyData);
    // Checks today's dot and, on the period's last day, flashes the goal. Answers how long the caller
    // should wait for it, in seconds.
    float AnimateProgress();
    // The argument is not used.
    void Show(bool animatedProgress);
    void Hide();

    const std::vector<engine::Ref<MetaProgressItem>>& Items() const { return _items; }
    int Progress() const { return _progress; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<MetaProgressElement>& m);

private:
    std::vector<engine::Ref<MetaProgressItem>> _items;
    int _progress = 0;
};
