#pragma once
// The look shop's older cell: a flat icon with a background that shows whether it is chosen, and a
// click that reports the cell and its look. No screen makes or reads it any more; saved scenes may
// still name it.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/UncopiedSubscription.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/AnimatedButton.h"

class LookShopItem : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _back;
    engine::SpritePtr _backSprite;
    engine::SpritePtr _backSpriteSelected;
    engine::Ref<AnimatedButton> _button;

    // (cell, look id).
    engine::Event<LookShopItem*, const std::string&> OnClick;

    const std::string& ID() const { return _id; }
    void SetItem(const std::string& id, engine::SpritePtr icon);
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value);

    void Awake() override;

    static void Describe(engine::json::Members<LookShopItem>& m);

private:
    std::string _id;
    bool _isSelected = false;
    engine::UncopiedSubscription _click;
};
