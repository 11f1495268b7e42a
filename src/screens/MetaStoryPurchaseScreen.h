#pragma once
// The pop-up in which a story's shop step sells the story's own item, in a scene of its own named
// "MetaStoryPurchaseScreen": the story's picture and text and one price button. When the money is too
// short it offers bonus money for a rewarded video. The first story (the house itself) can only be
// taken: its button reads "GET" and it has no way out but the button. Every other story shows a close
// button a moment after the pop-up, and the back key closes it from then on. The story's shop step
// opens it through the opener this screen installs, and hears whether the item was bought.
//
// Each showing ends once: the first of a purchase and a close decides the answer, and what comes after
// (a close tapped during the fade, a video that ends late) changes nothing. A step whose item has no
// price in the settings cannot be sold: the price button stays hidden and the close button shows, also
// for the first story, so the player is never stuck.
#include <optional>
#include <string>
#include <vector>

#include "foundation/MetaStoryType.h"
#include "home/MetaStoryShopStep.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/CollectionPriceButton.h"
#include "screens/RewardedVideoButton.h"
#include "ui/AnimatedButton.h"
#include "ui/UIScreen.h"

// What the story purchase screen answers; MetaStoryPurchaseScreen::Result.
class MetaStoryPurchaseScreenResult {
public:
    MetaStoryPurchaseScreenResult() = default;
    explicit MetaStoryPurchaseScreenResult(bool productWasPurchased)
        : _productWasPurchased(productWasPurchased) {}

    bool ProductWasPurchased() const { return _productWasPurchased; }
    void SetProductWasPurchased(bool value) { _productWasPurchased = value; }

private:
    bool _productWasPurchased = false;
};

class MetaStoryPurchaseScreen
    : public UIScreen<MetaStoryPurchaseScreen, MetaStoryShopStep::MetaStoryShopContainer,
                      MetaStoryPurchaseScreenResult> {
public:
    static constexpr int SortingOrder = 30;
    static constexpr const char* ZeloKitItemCategory = "home";
    static constexpr const char* MoneyPlacement = "HomeMeta";
    static constexpr float FadeOutDuration = 0.5f;

    // Set in the scene.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _metaStoryIcon;
    engine::Ref<engine::Text> _descriptionText;
    // A special button: a lack of money raises NotEnoughMoney, which shows the bonus offer.
    engine::Ref<CollectionPriceButton> _priceButton;
    engine::Ref<RewardedVideoButton> _bonusMoneyButton;
    engine::Ref<engine::Text> _bonuMoneyValueText;
    engine::Ref<AnimatedButton> _closeButton;
    engine::Ref<engine::Image> _closeButtonImage;

    using UIScreen::Close;
    // Fades out and unloads; the first close or purchase decides the result, later ones do nothing.
    void Close(Result result) override;
    // Closes like the close button once that has shown; until then, and always for the first story,
    // the key does nothing.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    static void Describe(engine::json::Members<MetaStoryPurchaseScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(MetaStoryShopStep::MetaStoryShopContainer container) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The price of the step's item; none when the settings have no entry for it (logged).
    std::optional<CollectionPriceButton::CollectionPriceButtonParameters> PriceOf(
        const MetaStoryShopStep::MetaStoryShopContainer& container) const;
    void PrepareShow();
    static engine::Routine ShowRoutine(engine::Ref<MetaStoryPurchaseScreen> self, bool showCloseButton);
    void OnProductWasPaid();
    void OnNotEnoughMoney();
    void OnBonusMoneyVideo(bool watched);

    // What the screen was opened with; none until it has loaded.
    std::optional<MetaStoryShopStep::MetaStoryShopContainer> _metaStoryShopContainer;
    bool _closing = false;
    engine::RoutineHandle _showRoutine;
    engine::Subscription _paid;
    engine::Subscription _notEnoughMoney;
    engine::Subscription _bonusMoneyCompleted;
    engine::Subscription _close;
};
