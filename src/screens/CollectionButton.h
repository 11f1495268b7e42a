#pragma once
// One cell of the look shop's grid. An owned look shows its 3D model and can be worn with a tap; a
// won look waits under a small chest with a one-advertisement price; the rest show a question mark
// (or the chest cover, when the cell has one). Buying opens the chest, then the look is owned and
// worn at once.
#include <optional>
#include <string>
#include <vector>

#include "foundation/CharacterLookItemSettings.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/UncopiedSubscription.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/ChestCollectionItem.h"
#include "screens/CollectionButtonState.h"
#include "screens/CollectionPriceButton.h"
#include "ui/AnimatedButton.h"
#include "ui/UI3DItem.h"
#include "ui/UI3DObject.h"

class CollectionButton : public engine::Behaviour {
public:
    using PriceParameters = CollectionPriceButton::CollectionPriceButtonParameters;

    // The price of a won look and where its purchase is reported.
    static constexpr const char* ItemCategory = "cloth";
    static constexpr const char* PurchasePlacement = "LookCollection";
    // The tilt of every look model in its cell, about x.
    static constexpr float ModelTiltDegrees = 3;

    // Set in the scene.
    engine::Ref<engine::Image> _back;
    engine::SpritePtr _backSprite;
    engine::SpritePtr _backSpriteSelected;
    engine::Ref<engine::Image> _icon;
    engine::Color _backColor = engine::Color::white();
    engine::Color _backColorSelected = engine::Color::white();
    engine::SpritePtr _questionIcon;
    engine::Color _questionColor = engine::Color::white();
    engine::Ref<AnimatedButton> _button;
    engine::Ref<CollectionPriceButton> _priceButton;
    engine::Ref<ChestCollectionItem> _chestsCollectionItem;
    engine::Ref<engine::Transform> _itemAnchor;
    // Euler angles of the model anchor at rest.
    engine::Vector3 _initItemRotation;
    engine::Ref<engine::Renderer> _meshRenderer;

    // (cell, item id), raised when an owned look is tapped.
    engine::Event<CollectionButton*, const std::string&> OnClick;

    int Index = 0;
    std::string ID;
    // The price of a won look; none for the others.
    std::optional<PriceParameters> PriceButtonParameters;

    CollectionButtonState State() const { return _state; }
    // The same state changes nothing; a new one redraws the cell.
    void SetState(CollectionButtonState value);
    // Fills the cell with a look (none leaves the look as it was) and draws it in `state`.
    void UpdateLookButton(int index, const BaseLookItemSettings* lookSettings, CollectionButtonState state);
    // The worn look was replaced: the cell shows an owned look.
    void Unselect() { SetState(CollectionButtonState::paid); }
    // The cell as tap target: an owned look becomes worn and is reported.
    void OnTap();
    // The look's 3D model, when the cell has an anchor for it.
    UI3DItem* Item3D() const { return _item3D.get(); }

    void Awake() override;

    static void Describe(engine::json::Members<CollectionButton>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void ResetView();
    void PutChestCover();
    void UpdatePriceButton();
    void Show3DModel();
    void OnProductWasPaid();
    void OnPurchased();

    CollectionButtonState _state = CollectionButtonState::none;
    engine::SpritePtr _itemIcon;
    UI3DObject _ui3dObject;
    engine::Ref<UI3DItem> _item3D;
    engine::UncopiedSubscription _tap;
    engine::UncopiedSubscription _paid;
};
