#pragma once
// One dot of the day-progress row: an open day or a played one with its tick, and the little check
// animation that turns an open dot into a played one.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}

class MetaProgressItem : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _itemImage;
    engine::SpritePtr _empty;
    engine::SpritePtr _checked;
    engine::Ref<engine::Image> _check;
    engine::Ref<engine::Image> _splashImage;

    // The played or the open picture, with the tick shown exactly on a played day.
    void InitializeState(bool isChecked);
    // The dot swells and flashes into a played day while its tick pops in.
    void AnimateCheckedState();

    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<MetaProgressItem>& m);
};
