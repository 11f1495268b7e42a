/*
 * Turns the icon in steps with an endless sequence that starts in OnEnable and ends in OnDisable.
 */
#include "ui/LoadingIcon.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(LoadingIcon);

void LoadingIcon::Describe(engine::json::Members<LoadingIcon>& m) {
    m.Field("_loadingIcon", &LoadingIcon::_loadingIcon);
}

std::vector<std::string> LoadingIcon::RequiredReferences() {
    return {"_loadingIcon"};
}

void LoadingIcon::OnEnable() {
    // A second loop beside a running one would turn the icon twice per step.
    if (_loadingTween || !_loadingIcon) return;
    engine::Ref<engine::Image> icon = _loadingIcon;
    engine::Sequence spin = engine::Tweens::NewSequence();
    spin.AppendInterval(0.1f);
    spin.AppendCallback([icon] {
        if (icon) icon->transform()->Rotate(engine::Vector3(0, 0, -30));
    });
    spin.SetLoops(-1).SetUpdate(true).SetTarget(_loadingIcon.get());
    _loadingTween = spin;
}

void LoadingIcon::OnDisable() {
    _loadingTween.Kill();
    // The emptied handle lets the next OnEnable pass its check and start a new spin.
    _loadingTween = engine::Tween();
}
