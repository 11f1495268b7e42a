#pragma once
// The buy button of the look-shop cells and the story purchase screen. Its owner gives it a price
// (bucks, one rewarded advertisement, or free) and the product it buys; a press pays, records the
// product as paid, saves the progress and raises OnCollectionProductWasPaid. What a paid product means
// is the owner's business; the button never hides itself.
//
// A purchase happens once: the press that pays (or starts the advertisement) refuses every later
// press until the owner gives the button a new price. A press that cannot pay (too little money, no
// video ready, a video closed early) leaves the button ready for another try.
#include <optional>
#include <string>
#include <vector>

#include "foundation/CurrencyType.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UncopiedSubscription.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Coroutines.h"
#include "platform/sdk/ZeloKitItemSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AnimatedButton.h"
#include "ui/LoadingIcon.h"

class CollectionPriceButton : public engine::Behaviour {
public:
    // What the button sells and for how much; made by the owner.
    class CollectionPriceButtonParameters {
    public:
        CurrencyType Currency = CurrencyType::None;
        // In bucks; read for Bucks prices only.
        int Price = 0;
        // The product recorded as paid.
        std::string Id;
        // The analytics item category ("cloth", "home").
        std::string ZeloKitItemCategory;
        // Where the money went ("LookCollection", "HomeMeta"); read only when bucks are charged.
        std::string Placement;
    };

    // The advertisement placement of every Ads price.
    static constexpr const char* Placement = "ad_rewarded_collection";
    static constexpr const char* NotEnoughMoneyMessage = "Sorry, you don't have enough money.";
    static constexpr const char* VideoNotReadyMessage = "Video is not yet available. Try again later...";

    // Set in the scene.
    engine::Ref<engine::GameObject> _btnRoot;
    engine::Ref<engine::Image> _btnImage;
    engine::SpritePtr _bucksBtnBackSprite;
    engine::SpritePtr _adsBtnBackSprite;
    engine::Ref<engine::Image> _priceIcon;
    engine::SpritePtr _bucksSprite;
    engine::SpritePtr _adsSprite;
    engine::Ref<engine::Text> _text;
    engine::Ref<AnimatedButton> _button;
    engine::Ref<LoadingIcon> _loadingIcon;
    // A special button raises NotEnoughMoney in place of the alert when the balance is short.
    bool _thisButtonIsSpecial = false;

    // Each with the button.
    engine::Event<CollectionPriceButton*> OnCollectionProductWasPaid;
    engine::Event<CollectionPriceButton*> NotEnoughMoney;

    AnimatedButton* Button() const { return _button.get(); }
    // The label reads "GET" whatever the price; the price still decides what a press does.
    bool IsTutorial() const { return _isTutorial; }
    void SetIsTutorial(bool value);
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    const std::optional<CollectionPriceButtonParameters>& Parameters() const { return _params; }
    // Whether a press would still be answered (false once this price has been paid or its video runs).
    bool AcceptsPress() const { return _pressState == PressState::Ready; }

    // Stores the price (none is allowed) and draws it; a new price makes the button ready again,
    // except while an advertisement it started is still showing.
    void UpdateButton(std::optional<CollectionPriceButtonParameters> parameters);
    void Show();
    void Hide();
    void ButtonWasPressed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<CollectionPriceButton>& m);
    static std::vector<std::string> RequiredReferences();

private:
    enum class PressState { Ready, WaitingForVideo, Paid };

    void Draw();
    void UpdateReadyView();
    bool HasAdsPrice() const { return _params && _params->Currency == CurrencyType::Ads; }
    void StartAdsPoll();
    void StopAdsPoll();
    static engine::Routine AdsPoll(engine::Ref<CollectionPriceButton> self);
    void PayWithBucks();
    void PayWithVideo();
    // Records the product, saves, and tells the owner.
    void ProductWasPaid(const CollectionPriceButtonParameters& paid, engine::ZeloKitItemSource source);

    bool _isTutorial = false;
    std::optional<CollectionPriceButtonParameters> _params;
    bool _isAdsAvailable = false;
    engine::RoutineHandle _adsPoll;
    PressState _pressState = PressState::Ready;
    engine::UncopiedSubscription _click;
};
