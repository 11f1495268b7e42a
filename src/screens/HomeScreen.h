#pragma once
// The screen of the day at home, between two levels: it owns the visit's story machine and is its
// handler, hides and brings back its buttons around story steps, hosts the variant panel for the
// product-set buttons and the stories' shop steps, sends the story photo to the album and starts the
// next day. The level session opens it through the opener that this screen installs.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/HomeScreenSceneServices.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "screens/ProductSetButtonsLayout.h"
#include "ui/UIScreen.h"

class BadgeCounter;
class ButtonEffect;
class Confetti;
class Meta;
class MetaBubble;
class MetaProgressElement;
class SkinElementsHandler;
class UnlockRoomsProgressBar;
namespace engine {
class ParticleSystem;
}

class HomeScreen : public UIScreen<HomeScreen, std::nullptr_t, std::nullptr_t>,
                   public HomeScreenSceneServices {
public:
    // The all/current switcher is offered from this level number on.
    static constexpr int AvailabilityElementsSwitcherMinLevelsCount = 5;

    HomeScreen();

    // Set in the scene.
    engine::Ref<engine::GameObject> _buttonsBase;
    engine::Ref<engine::Button> _nextDayButton;
    engine::Ref<ButtonEffect> _nextDayButtonEffect;
    engine::Ref<SkinElementsHandler> skinElementsHandler;
    engine::Ref<engine::Button> _albumBtn;
    engine::Ref<engine::Button> _lookShopBtn;
    engine::Ref<BadgeCounter> _lookBadge;
    engine::Ref<engine::Text> _nextDayText;
    engine::Ref<engine::CanvasGroup> _btnNextDayGroup;
    engine::Ref<engine::Button> _touchBlocker;
    engine::Ref<engine::Button> _availableElementsSwitcher;
    engine::Ref<MetaBubble> _metaBubble;
    engine::Ref<::UnlockRoomsProgressBar> _unlockRoomsProgressBar;
    // The day-progress row: held, hidden by itself, and never filled or shown by the screen.
    engine::Ref<MetaProgressElement> _metaProgressElement;
    engine::Ref<::ScenariosManager> _scenariosManager;
    engine::Ref<Confetti> _confetti;
    engine::Ref<engine::ParticleSystem> _heartParticle;

    static void Describe(engine::json::Members<HomeScreen>& m);
    static std::vector<std::string> RequiredReferences();

    bool IsUILocked() const { return _isUILocked; }
    static bool IsFirstStartCompleted();

    void NextDay();
    void LookShop();
    void Album();
    void UpdateBadges();
    void ShowButtonItemsWithPaidProduct(std::shared_ptr<IPaidProduct> product);
    void HideButtonItems(bool productPurchased);
    void OnSomeSkinWasPurchased(bool productPurchased);
    void TryShowMetaStoryPhoto(MetaStoryType type, float preDelay);
    void HideMetaBubble();
    void ShowBaseUIAfterStory();
    // The product-set buttons of this visit.
    ProductSetButtonsLayout& ProductSetButtons() { return _productSetButtons; }

    // The story machine.
    Meta* GetMeta() const override { return _meta.get(); }
    ::ScenariosManager* ScenariosManager() const override { return _scenariosManager.get(); }
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() override;
    void PrepareBeforeStoryStarted(MetaStory* story) override;
    void RestoreAfterStoryCompleted(MetaStory* story) override;
    void RestoreAfterStoryInterrupted(MetaStory* story) override;
    void ShopStoryStepWasCompleted(MetaStory* story) override;
    void ShowShop(std::shared_ptr<IPaidProduct> paidProduct, std::function<void(bool)> callback) override;
    void RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) override;
    void SkipScenario(const MetaStoryStepData& stepData) override;
    void UpdateMetaBubble(bool afterInterruption) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnLoaded(std::nullptr_t) override;

private:
    static engine::Routine ShowScreen(engine::Ref<HomeScreen> self);
    static engine::Routine StartIdleAnimation();
    void PrepareScreenToShow();
    void ShowNextDayBtn();
    void ShowAlbumBtn();
    void ShowLookShopBtn();
    void ShowSwitcher();
    void HideSwitcher();
    static bool SwitcherOffered();
    static RoomType CurrentRoom();
    // After the friend's story: the hint at the room bar, then the photo.
    void ShowProgressBarHint(MetaStoryType type);

    bool IsStoryActive() const;

    std::shared_ptr<Meta> _meta;
    ProductSetButtonsLayout _productSetButtons;
    bool _isUILocked = false;
    bool _disableMetaBubble = false;
    bool _isTutorialAnalyticsActive = false;
    bool _firstFrameDone = false;
    std::function<void(bool)> _purchaseProductCallback;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _leftHome;
};
