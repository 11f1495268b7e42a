#pragma once
// One tab of the look shop (hats or suits): its button, a background and an icon that show whether
// the tab is the one shown, and the badge that counts its newly won looks. It starts unselected.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/AnimatedButton.h"
#include "ui/BadgeCounter.h"

class LookShopButton : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<AnimatedButton> _btn;
    engine::Ref<engine::Image> _back;
    engine::SpritePtr _backSprite;
    engine::SpritePtr _backSpriteSelected;
    engine::Ref<engine::Image> _icon;
    engine::SpritePtr _iconSelected;
    engine::SpritePtr _iconDeselected;
    engine::Ref<BadgeCounter> _badgeCounter;

    AnimatedButton* Button() const { return _btn.get(); }
    BadgeCounter* Badge() const { return _badgeCounter.get(); }

    void Select();
    void Unselect();

    void Awake() override;

    static void Describe(engine::json::Members<LookShopButton>& m);

private:
    void Show(const engine::SpritePtr& back, const engine::SpritePtr& icon);
};
