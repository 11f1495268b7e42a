#pragma once
// The button over a house part set's furniture on the home screen: a tap opens the variant panel of
// the set. A pooled product of ProductSetSelectButtonFactory, whose node is a rectangle of the
// interface canvas; the button follows its world point on screen while it is shown.
#include <functional>
#include <string>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "foundation/RoomType.h"
#include "foundation/factories/FactoryProduct.h"
#include "home/IPaidProduct.h"
#include "platform/Ref.h"
#include "platform/UncopiedSubscription.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"

class ProductSetSelectButton : public FactoryProduct, public IPaidProduct {
public:
    using Callback = std::function<void(HousePartSetType)>;

    // Set in the template.
    engine::Ref<engine::Button> _button;

    // Sets the button up for the set, floating over `worldPosition`; a tap hands the set to
    // `callback`. The room is accepted and not kept. The button starts hidden at scale 0.
    void Initialize(HousePartSetType type, RoomType roomType, engine::Vector3 worldPosition,
                    Callback callback);
    void Show();
    void Hide();

    engine::Button* ProductButton() const { return _button.get(); }
    engine::Vector3 WorldPosition() const { return _worldPosition; }
    // Between Show and Hide.
    bool IsActive() const { return _isActive; }

    HousePartSetType HouseType() const override { return _type; }
    bool IsAnyNewProductOfSetWasPurchase() const override { return _isAnyNewProductOfSetWasPurchase; }
    void SetIsAnyNewProductOfSetWasPurchase(bool value) override { _isAnyNewProductOfSetWasPurchase = value; }

    void Update() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<ProductSetSelectButton>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // Over the world point in the parent rectangle's space; left where it is when the point does not
    // reach the screen or there is no gameplay camera.
    void Place();
    void KillTweens();

    engine::Vector3 _worldPosition;
    HousePartSetType _type = HousePartSetType::None;
    bool _isActive = false;
    bool _isAnyNewProductOfSetWasPurchase = false;
    engine::UncopiedSubscription _click;
};
