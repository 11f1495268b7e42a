#include "level/TutorialHighlighter.h"

#include "foundation/IGameplayCamera.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(TutorialHighlighter);

namespace {

engine::Camera* GameplayCamera() {
    static engine::Ref<IGameplayCamera> cached;
    IGameplayCamera* camera = engine::CachedInstance(cached);
    return camera ? camera->Camera() : nullptr;
}

}  // namespace

void TutorialHighlighter::Describe(engine::json::Members<TutorialHighlighter>& m) {
    m.Inherit<BaseTutorialHighlighter<TutorialHighlighter>>();
}

void TutorialHighlighter::Show(engine::Vector3 position) {
    engine::Camera* camera = GameplayCamera();
    if (!camera) {
        // Without the camera the hole would land anywhere; better no shade than a wrong one. Said
        // once, as a follow asks every frame.
        if (!_warnedNoCamera) engine::Log::Warning("No gameplay camera to place the tutorial highlight.");
        _warnedNoCamera = true;
        return;
    }
    BaseTutorialHighlighter::Show(camera, position, kSize, true);
}

void TutorialHighlighter::Show(engine::Transform* transform, engine::Vector3 offset) {
    Hide();
    if (!transform) return;
    _snapping = engine::StartCoroutine(this, Follow(this, transform, offset));
}

void TutorialHighlighter::Show(engine::Transform* transform) {
    Show(transform, engine::Vector3::zero());
}

void TutorialHighlighter::Hide() {
    engine::StopCoroutine(_snapping);
    _snapping = {};
    BaseTutorialHighlighter::Hide();
}

engine::Routine TutorialHighlighter::Follow(engine::Ref<TutorialHighlighter> self,
                                            engine::Ref<engine::Transform> target, engine::Vector3 offset) {
    while (self && target) {
        self->Show(target->position() + offset);
        co_yield engine::NextFrame;
    }
    // The followed object went with its scene: a hole over nothing would darken the next screen.
    if (self && !target) self->BaseTutorialHighlighter::Hide();
}
