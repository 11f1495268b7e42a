#include "ui/LoadingIcon.h"

#include "platform/GameObject.h"

void LoadingIcon::OnEnable() {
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
    _loadingTween = engine::Tween();
}
