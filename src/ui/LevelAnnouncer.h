#pragma once
// The banner that sweeps across the screen at the start of a day with the day number and the day's
// task: in from the left, a pause, out to the right, with its backdrop fading in and out alongside,
// 3.1 s in all on unscaled time. The callback comes once the backdrop has faded out.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelAnnouncer : public engine::Behaviour {
public:
    static constexpr float MoveDuration = 1.0f;
    static constexpr float WaitDuration = 1.1f;

    // Set in the scene.
    engine::Ref<engine::Image> _levelBack;
    engine::Ref<engine::Transform> _levelBook;
    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::Text> _levelDescription;
    // Its width is the way the banner travels.
    engine::Ref<engine::Canvas> _canvas;

    // Restarts from the left edge; a banner still moving is cut, and its callback never comes.
    void Show(int levelNumber, const std::string& levelTaskDescription, std::function<void()> callback);
    // Stops the banner and puts it back off-screen at once.
    void HideAnnouncer();

    void Start() override;

    static void Describe(engine::json::Members<LevelAnnouncer>& m);
    static std::vector<std::string> RequiredReferences();

private:
    float _screenWith = 1080;
    engine::Tween _sequenceBook;
    engine::Tween _sequenceBookBack;
};
