/*
 * Runs one visit to the home, from the choice of story to leaving for the next day. OnLoaded
 * creates _meta, and later steps ask it whether a story is active before showing controls. Meta is
 * given this screen, whose story methods clear the interface, open the shop panel, play scenarios
 * and bring the interface back. Ordinary product taps and story shop steps use the same panel; a
 * stored _purchaseProductCallback marks the story case. Button tweens and the photo's wait carry
 * the screen as their id so that OnDestroy can kill them, while delayed callbacks hold a Ref and
 * check it.
 */
#include "screens/HomeScreen.h"
#include "screens/MetaProgressElement.h"

#include <memory>
#include <utility>

#include "characters/AIModule.h"
#include "characters/GirlCharacter.h"
#include "characters/IPositiveReacting.h"
#include "characters/ObjectsEmojiHandler.h"
#include "characters/PlayerCharacter.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/CameraActions.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/ScenariosManager.h"
#include "home/UnlockRoomsProgressBar.h"
#include "level/Confetti.h"
#include "level/GameState.h"
#include "level/HomeScreenServices.h"
#include "level/JoystickServices.h"
#include "level/TutorialBlocker.h"
#include "level/TutorialHighlighter.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/input/Keyboard.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routines/Waits.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/AlbumScreen.h"
#include "screens/LookShopScreen.h"
#include "screens/MetaBubble.h"
#include "screens/MetaStoryPhoto.h"
#include "screens/SkinElementsHandler.h"
#include "services/AdsHelper.h"
#include "services/Analytics.h"
#include "services/SoundPlayer.h"
#include "ui/BadgeCounter.h"
#include "ui/ButtonEffect.h"
#include "ui/HUDManager.h"
#include "ui/TutorialRectHighlighter.h"

HOUSEDAYS_COMPONENT(HomeScreen);

using engine::Ease;
using Element = HUDManager::HUDElementType;

namespace {

constexpr float kTweenSeconds = 0.2f;
constexpr float kShowStepSeconds = 0.1f;
constexpr float kHeartsHeight = 1.7f;
constexpr float kStoryPhotoDelay = 2.0f;
constexpr float kFriendPhotoDelay = 0.5f;
constexpr float kFriendHandDelay = 0.05f;
constexpr float kProgressBarHintPadding = 30;
constexpr float kProgressBarHintMargin = 50;
constexpr const char* kProgressBarHint = "Upgrade your house and complete missions to unlock new areas!";
constexpr int kDeveloperRoomPoints = 5;
constexpr const char* kHomeInterstitialPlacement = "ad_interstitial_home";

// Joins HUD elements by OR-ing their numeric values, so elements valued 1 and 4 would give 5.
// Being constexpr, it lets the sets below be compile-time constants.
constexpr Element Combine(std::initializer_list<Element> elements) {
    int value = 0;
    for (Element element : elements) value |= static_cast<int>(element);
    return static_cast<Element>(value);
}
// The HUD while the player is at home, without the day text, and while a story plays.
constexpr Element kHomeElements =
    Combine({Element::InteractionElements, Element::SettingsButton, Element::PerfectBase, Element::DayText});
constexpr Element kLeavingElements =
    Combine({Element::InteractionElements, Element::SettingsButton, Element::PerfectBase});
constexpr Element kStoryElements = Combine({Element::InteractionElements, Element::SettingsButton});

// Implements HomeScreenServices on top of HomeScreen::Show. The screen takes no parameters and
// returns no result, so both are nullptr here and the caller deals only with a plain closed
// callback.
class HomeScreenOpener : public HomeScreenServices {
public:
    void Show(std::function<void()> closed, bool showTransitShadow,
              std::function<void()> transitCallback) override {
        HomeScreen::Show(
            nullptr,
            [closed = std::move(closed)](std::nullptr_t) {
                // The caller may pass no callback, and calling an empty std::function would throw.
                if (closed) closed();
            },
            showTransitShadow, std::move(transitCallback));
    }
};

// The initialiser runs during static initialisation and installs the opener as the service
// instance. The bool exists only to give that code something to initialise, hence maybe_unused.
[[maybe_unused]] const bool installed = [] {
    HomeScreenServices::SetInstance(std::make_shared<HomeScreenOpener>());
    return true;
}();

int CurrentLevelNumber() {
    return GameStatistics::Instance().GetCurrentLevel().Level();
}

// A null transform is skipped. With realTime the tween ignores the game's time scale, and owner
// becomes the id under which OnDestroy kills it.
void ScaleTo(engine::Transform* transform, float scale, Ease ease, bool realTime, const void* owner) {
    if (transform)
        engine::DOScale(transform, scale, kTweenSeconds).SetEase(ease).SetUpdate(realTime).SetId(owner);
}

// Touch input is off while a story photo waits and flies; whatever ends that wait (the flight, no
// flight, or the screen going away) lets go of its lock, and touch comes back on with the last one.
class TouchOffWhileAlive {
public:
    // Only the first lock switches touch off and only the last one switches it on. With two photos
    // pending the count goes 0, 1, 2, 1, 0, and touch changes at the first and the last step.
    TouchOffWhileAlive() {
        if (_held++ == 0) SetTouch(false);
    }
    ~TouchOffWhileAlive() {
        if (--_held == 0) SetTouch(true);
    }
    // A copy would lower the count on destruction without having raised it, turning touch back on
    // too early.
    TouchOffWhileAlive(const TouchOffWhileAlive&) = delete;
    TouchOffWhileAlive& operator=(const TouchOffWhileAlive&) = delete;

private:
    static void SetTouch(bool active) {
        if (GameState* state = GameState::Instance()) state->SetIsTouchActive(active);
    }
    inline static int _held = 0;
};

}  // namespace

void HomeScreen::Describe(engine::json::Members<HomeScreen>& m) {
    DescribeScreen(m);
    m.Field("_buttonsBase", &HomeScreen::_buttonsBase)
        .Field("_nextDayButton", &HomeScreen::_nextDayButton)
        .Field("_nextDayButtonEffect", &HomeScreen::_nextDayButtonEffect)
        .Field("skinElementsHandler", &HomeScreen::skinElementsHandler)
        .Field("_albumBtn", &HomeScreen::_albumBtn)
        .Field("_lookShopBtn", &HomeScreen::_lookShopBtn)
        .Field("_lookBadge", &HomeScreen::_lookBadge)
        .Field("_nextDayText", &HomeScreen::_nextDayText)
        .Field("_btnNextDayGroup", &HomeScreen::_btnNextDayGroup)
        .Field("_touchBlocker", &HomeScreen::_touchBlocker)
        .Field("_availableElementsSwitcher", &HomeScreen::_availableElementsSwitcher)
        .Field("_metaBubble", &HomeScreen::_metaBubble)
        .Field("_unlockRoomsProgressBar", &HomeScreen::_unlockRoomsProgressBar)
        .Field("_metaProgressElement", &HomeScreen::_metaProgressElement)
        .Field("_scenariosManager", &HomeScreen::_scenariosManager)
        .Field("_confetti", &HomeScreen::_confetti)
        .Field("_heartParticle", &HomeScreen::_heartParticle);
}

std::vector<std::string> HomeScreen::RequiredReferences() {
    return {"_nextDayButton"};
}

// Reads the statistics on every call, so the answer can change in the middle of a visit once the
// first story is recorded as completed.
bool HomeScreen::IsFirstStartCompleted() {
    return GameStatistics::Instance().IsCompletedMetaStory(MetaStoryType::HouseDreamAndPurchase);
}

// The product buttons call back into the screen for two things: whether a story is running, and
// what to do with the product that was chosen.
HomeScreen::HomeScreen()
    : _productSetButtons({[this] { return IsStoryActive(); },
                          [this](std::shared_ptr<IPaidProduct> product) {
                              ShowButtonItemsWithPaidProduct(std::move(product));
                          }}) {}

// Before OnLoaded has created _meta, the answer is false.
bool HomeScreen::IsStoryActive() const {
    return _meta && _meta->IsStoryActive();
}

RoomType HomeScreen::CurrentRoom() {
    HomeHandler* home = HomeHandler::Instance();
    return home ? home->HouseRoomsHandler().ActiveRoomType() : RoomType::None;
}

bool HomeScreen::SwitcherOffered() {
    return CurrentLevelNumber() >= AvailabilityElementsSwitcherMinLevelsCount;
}

void HomeScreen::Awake() {
    // Skips buttons missing from the scene and keeps each subscription in _subscriptions, so the
    // handlers stay connected after Awake returns.
    auto onClick = [this](engine::Button* button, std::function<void()> handler) {
        if (button) _subscriptions.push_back(button->onClick.Subscribe(std::move(handler)));
    };
    onClick(_lookShopBtn.get(), [this] { LookShop(); });
    onClick(_albumBtn.get(), [this] { Album(); });
    onClick(_nextDayButton.get(), [this] { NextDay(); });
    // A tap on the blocker and a tap on the panel's close button mean the same: the panel closes
    // and nothing was bought.
    onClick(_touchBlocker.get(), [this] { HideButtonItems(false); });
    onClick(_availableElementsSwitcher.get(),
            [this] { _productSetButtons.SwitchProductSetSelectButtonsState(); });
    if (skinElementsHandler) {
        _subscriptions.push_back(skinElementsHandler->OnSomeSkinWasPurchased.Subscribe(
            [this](bool purchased) { OnSomeSkinWasPurchased(purchased); }));
        onClick(skinElementsHandler->CloseButton(), [this] { HideButtonItems(false); });
        // The bonus money offer is enabled here only if a first home product has already been
        // bought.
        skinElementsHandler->SetBonusMoneyButtonEnabled(
            GameStatistics::Instance().HomeFirstProductWasBought());
    }
    if (_availableElementsSwitcher) _availableElementsSwitcher->gameObject()->SetActive(false);
    // The bar is both inactive and scaled to zero: ShowScreen activates it in its turn and then
    // has a scale to grow from.
    if (_unlockRoomsProgressBar) {
        _unlockRoomsProgressBar->gameObject()->SetActive(false);
        _unlockRoomsProgressBar->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    }
    if (HomeHandler* home = HomeHandler::Instance()) {
        _productSetButtons.SubscribeRoomActivation(home->HouseRoomsHandler());
        // Walking out of the home counts as pressing the next-day button. This subscription has
        // its own member so that NextDay can drop it alone.
        _leftHome = home->OnLeftHome.Subscribe([this] { NextDay(); });
    }
    UpdateBadges();
}

void HomeScreen::OnLoaded(std::nullptr_t) {
    // Stories play their scenes through the scene's scenario runner: without one this visit has none.
    if (!_scenariosManager) {
        engine::Log::Warning("The home screen has no scenario runner; no story plays on this visit.");
        _meta = Meta::Create(this, MetaStoryType::None);
    } else if (IsFirstStartCompleted()) {
        _meta = Meta::Create(this);
    } else {
        // Until the first story is completed it is the one requested, and it starts below without
        // waiting for a tap. Afterwards no type is passed and the choice is left to Meta.
        _meta = Meta::Create(this, MetaStoryType::HouseDreamAndPurchase);
    }
    if (HUDManager* hud = HUDManager::Instance()) hud->ShowUI(kHomeElements, true);
    PrepareScreenToShow();
    _productSetButtons.CreateNewAvailableProductSetSelectButtons();
    _productSetButtons.UpdateActiveProductSetSelectionButtons();
    // ShowScreen checks for an active story only once, before its first wait. The first story must
    // therefore start ahead of it, or the usual buttons would begin to appear over the story.
    if (_scenariosManager && !IsFirstStartCompleted()) _meta->StartStory();
    engine::StartCoroutine(this, ShowScreen(this));
    engine::StartCoroutine(this, StartIdleAnimation());
}

void HomeScreen::PrepareScreenToShow() {
    if (_nextDayText) {
        GameStatistics& statistics = GameStatistics::Instance();
        // A level increase still pending counts as already made: Day() of 4 with one pending shows
        // "DAY 5".
        const int day = statistics.Day() + (statistics.NeedIncreaseLevel() ? 1 : 0);
        _nextDayText->SetText(IsFirstStartCompleted() ? "DAY " + std::to_string(day) : "GET A JOB");
    }
    for (engine::Component* shown : std::initializer_list<engine::Component*>{
             _btnNextDayGroup.get(), _lookShopBtn.get(), _albumBtn.get()})
        if (shown) shown->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    // The group also starts transparent, because ShowNextDayBtn fades it in while it grows.
    if (_btnNextDayGroup) _btnNextDayGroup->SetAlpha(0);
}

engine::Routine HomeScreen::StartIdleAnimation() {
    co_yield nullptr;
    AIModule::StartAll();
}

// Brings the controls in at 0.1 second steps. With the switcher offered and the first story
// completed, the switcher comes at 0.1, the progress bar at 0.2, the album at 0.3, the look shop
// at 0.4, the next-day button at 0.5 and the product buttons at 0.6. Without the switcher the rest
// come one step earlier. The screen may close during any wait, so self is checked after each one.
engine::Routine HomeScreen::ShowScreen(engine::Ref<HomeScreen> self) {
    if (!self || (self->_meta && self->_meta->IsStoryActive())) co_return;
    co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
    if (!self) co_return;
    if (SwitcherOffered() && self->_availableElementsSwitcher) {
        self->_availableElementsSwitcher->gameObject()->SetActive(true);
        ScaleTo(self->_availableElementsSwitcher->transform(), 1, Ease::OutBack, true, self.get());
        co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
        if (!self) co_return;
    }
    if (self->_unlockRoomsProgressBar) {
        self->_unlockRoomsProgressBar->gameObject()->SetActive(true);
        ScaleTo(self->_unlockRoomsProgressBar->transform(), 1, Ease::OutBack, true, self.get());
    }
    co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
    if (!self) co_return;
    self->ShowAlbumBtn();
    co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
    if (!self) co_return;
    self->ShowLookShopBtn();
    co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
    if (!self) co_return;
    if (IsFirstStartCompleted()) {
        self->ShowNextDayBtn();
        if (self->_nextDayButtonEffect) self->_nextDayButtonEffect->StartEffect(-1);
        co_yield engine::WaitForSecondsRealtime(kShowStepSeconds);
        if (!self) co_return;
    }
    // Armed only while no home product has been bought. The first opening of the product panel
    // sends the event and disarms it.
    self->_isTutorialAnalyticsActive = !GameStatistics::Instance().HomeFirstProductWasBought();
    self->_productSetButtons.ShowActiveButtons();
}

void HomeScreen::Update() {
    // The bubble gets its first refresh here, once. Later refreshes follow events, such as the
    // product panel closing, not frames.
    if (!_firstFrameDone) {
        _firstFrameDone = true;
        UpdateMetaBubble(false);
    }
    // The keys below work only with the cheat setting on: M adds 5 room points, and 0 flies the
    // first story's photo after 2 seconds.
    if (!GameSettings::Instance().EnableCheatBuild()) return;
    if (engine::Keyboard::GetKeyDown(engine::KeyCode::M)) {
        if (HomeHandler* home = HomeHandler::Instance())
            home->HouseRoomsHandler().AddPointsToUnlockRooms(kDeveloperRoomPoints);
    }
    if (engine::Keyboard::GetKeyDown(engine::KeyCode::Alpha0))
        TryShowMetaStoryPhoto(MetaStoryType::HouseDreamAndPurchase, kStoryPhotoDelay);
}

// Shows the next-day group, unless the friend story is active and not yet completed. In that case
// the group stays hidden and the player is led to the bubble.
void HomeScreen::ShowNextDayBtn() {
    const std::shared_ptr<MetaStory> story = _meta ? _meta->ActiveStory() : nullptr;
    if (story && story->StoryType() == MetaStoryType::Friend &&
        !GameStatistics::Instance().IsCompletedMetaStory(MetaStoryType::Friend)) {
        // The friend's story waits for a tap on the bubble: the hand points there, not at the day.
        if (HomeHandler* home = HomeHandler::Instance(); home && home->MainCharacter())
            CameraActions::SetCameraPosition(_scenariosManager.get(),
                                             home->MainCharacter()->transform()->position());
        // This sequence has no id, so OnDestroy does not kill it. The checks inside make a late
        // callback do nothing, and the active story is asked for again because it may have changed
        // during the delay.
        engine::Ref<HomeScreen> self = this;
        engine::Tweens::NewSequence().AppendInterval(kFriendHandDelay).AppendCallback([self] {
            if (!self || !self->_meta || !self->_meta->ActiveStory()) return;
            // Clears the interface before the story has actually begun, leaving the bubble as the
            // thing to tap. The tap itself starts the story through the callback set in
            // UpdateMetaBubble.
            self->PrepareBeforeStoryStarted(self->_meta->ActiveStory().get());
            TutorialBlocker* blocker = TutorialBlocker::Instance();
            if (blocker && self->_metaBubble && self->_metaBubble->Button())
                blocker->Show(self->_metaBubble->Button(), self->_metaBubble->transform(), 0,
                              TutorialType::None, "home_meta_girl", false);
        });
        return;
    }
    if (!_btnNextDayGroup) return;
    ScaleTo(_btnNextDayGroup->transform(), 1, Ease::OutBack, true, this);
    engine::DOFade(_btnNextDayGroup.get(), 1.0f, kTweenSeconds)
        .SetEase(Ease::OutBack)
        .SetUpdate(true)
        .SetId(this);
}

void HomeScreen::ShowAlbumBtn() {
    if (_albumBtn) ScaleTo(_albumBtn->transform(), 1, Ease::OutBack, false, this);
}

void HomeScreen::ShowLookShopBtn() {
    // The shop button appears only once there is at least one unlocked product; until then it
    // stays at scale zero.
    if (_lookShopBtn && !GameStatistics::Instance().UnlockProducts().empty())
        ScaleTo(_lookShopBtn->transform(), 1, Ease::OutBack, false, this);
}

void HomeScreen::ShowSwitcher() {
    if (!SwitcherOffered() || !_availableElementsSwitcher) return;
    _availableElementsSwitcher->SetInteractable(true);
    ScaleTo(_availableElementsSwitcher->transform(), 1, Ease::OutBack, true, this);
}

void HomeScreen::HideSwitcher() {
    if (!_availableElementsSwitcher) return;
    // Turned off before the tween, so a tap while it shrinks does nothing. The object stays
    // active, and ShowSwitcher reverses both the scale and this flag.
    _availableElementsSwitcher->SetInteractable(false);
    ScaleTo(_availableElementsSwitcher->transform(), 0, Ease::InBack, false, this);
}

void HomeScreen::NextDay() {
    if (TutorialHighlighter* highlighter = TutorialHighlighter::Instance()) highlighter->Hide();
    // Dropped together with disabling the button below, so that walking out or pressing again
    // during the transition cannot start a second departure.
    _leftHome = {};
    if (HUDManager* hud = HUDManager::Instance()) hud->HideUI(kLeavingElements);
    _productSetButtons.DestroyPaidButtons();
    if (_nextDayButton) _nextDayButton->SetInteractable(false);
    engine::Ref<HomeScreen> self = this;
    // Closes the screen behind the HUD's transit shadow, or directly when there is no HUD. The
    // reference is checked because an advertisement or the shadow may outlast the screen.
    auto leave = [self] {
        HUDManager* hud = HUDManager::Instance();
        if (!hud) {
            if (self) self->Close();
            return;
        }
        hud->ShowTransitShadow(
            [self] {
                if (self) self->Close();
            },
            0);
    };
    engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    // With the interstitial enabled, leaving is handed over as its callback, so the screen closes
    // only when that callback runs. Otherwise it leaves at once.
    if (config && config->IsHomeInterstitialEnabled())
        AdsHelper::ShowInterstitial(kHomeInterstitialPlacement, GameStatistics::Instance().DayToPlay(),
                                    leave);
    else
        leave();
}

void HomeScreen::LookShop() {
    engine::Ref<HomeScreen> self = this;
    // The badge is counted again when the shop closes, provided this screen still exists by then.
    LookShopScreen::Show(nullptr, [self](std::nullptr_t) {
        if (self) self->UpdateBadges();
    });
}

void HomeScreen::Album() {
    engine::Ref<HomeScreen> self = this;
    AlbumScreen::Show(nullptr, [self](std::nullptr_t) {
        if (self) self->UpdateBadges();
    });
}

void HomeScreen::UpdateBadges() {
    if (!_lookBadge) return;
    GameStatistics& statistics = GameStatistics::Instance();
    // New hats and new suits add up to one number: two hats and one suit show 3.
    _lookBadge->SetCounter(static_cast<int>(statistics.NewUnlockHatProducts().size() +
                                            statistics.NewUnlockSuitProducts().size()));
}

// Opens the product panel for a tapped product button and for a story's shop step alike.
// HideButtonItems is its counterpart and brings back what is hidden here.
void HomeScreen::ShowButtonItemsWithPaidProduct(std::shared_ptr<IPaidProduct> product) {
    if (_isTutorialAnalyticsActive) {
        _isTutorialAnalyticsActive = false;
        Analytics::TrackTutorialEvent(21, "", false);
    }
    // During a story the room's product buttons were already hidden by PrepareBeforeStoryStarted,
    // so they are left alone here.
    if (!IsStoryActive()) _productSetButtons.InternalSetButtonsActive(CurrentRoom(), false, true);
    HideMetaBubble();
    HideSwitcher();
    if (_buttonsBase) _buttonsBase->SetActive(false);
    if (skinElementsHandler) {
        skinElementsHandler->gameObject()->SetActive(true);
        skinElementsHandler->Initialize(std::move(product));
    }
    // The blocker is what lets a tap outside the panel close it, through the handler set in Awake.
    if (_touchBlocker) _touchBlocker->gameObject()->SetActive(true);
}

// The panel closes whether or not something was bought; only a purchase makes the characters
// react. Characters that do not implement IPositiveReacting fail the cast and are skipped.
void HomeScreen::OnSomeSkinWasPurchased(bool productPurchased) {
    if (productPurchased) {
        if (HomeHandler* home = HomeHandler::Instance())
            for (BaseCharacter* character : home->Characters())
                if (auto* reacting = dynamic_cast<IPositiveReacting*>(character))
                    reacting->SetPositiveReactionAnimation();
    }
    HideButtonItems(true);
}

void HomeScreen::HideButtonItems(bool productPurchased) {
    // The waiting shop step is answered once; when its answer opens the panel again for the next
    // shop step, that step's callback and panel are the ones that stay.
    std::function<void(bool)> waiting = std::exchange(_purchaseProductCallback, nullptr);
    if (waiting) {
        waiting(productPurchased);
        // A callback stored by now can only come from a ShowShop call made inside waiting, so the
        // blocker and the panel must stay up for it.
        if (_purchaseProductCallback) return;
    }
    if (_touchBlocker) _touchBlocker->gameObject()->SetActive(false);
    if (!skinElementsHandler) return;
    engine::Ref<HomeScreen> self = this;
    engine::Ref<SkinElementsHandler> panel = skinElementsHandler;
    // The interface returns from the panel's own callback, not straight away. Both references are
    // checked there, since the screen or the panel may be gone by then.
    panel->Hide([self, panel] {
        if (!self) return;
        self->UpdateMetaBubble(false);
        if (!self->IsStoryActive()) self->ShowSwitcher();
        if (HomeHandler* home = HomeHandler::Instance()) home->HousePartsHandler().UpdateProducts();
        // While a story has the interface locked, the next product buttons are held back;
        // ShowBaseUIAfterStory brings them in later.
        if (!self->_isUILocked) self->_productSetButtons.TryShowNextProductSetSelectButtons();
        if (self->_buttonsBase) self->_buttonsBase->SetActive(true);
        if (panel) panel->gameObject()->SetActive(false);
    });
}

void HomeScreen::TryShowMetaStoryPhoto(MetaStoryType type, float preDelay) {
    const std::vector<AlbumSettings>& entries = GameSettings::Instance().MetaAlbumSettings();
    const auto entry = std::find_if(entries.begin(), entries.end(), [type](const AlbumSettings& album) {
        return album.MetaStoryType() == type;
    });
    // A story without an album entry ends here, before touch has been locked.
    if (entry == entries.end()) return;
    auto touchOff = std::make_shared<TouchOffWhileAlive>();
    // The wait dies with the screen and lets go of the touch lock; a photo that cannot fly drops its
    // callback at once, and one that flies keeps the lock until it lands.
    engine::Ref<HomeScreen> self = this;
    // Copied because the sequence runs after this method has returned and should not depend on a
    // reference into the settings.
    const AlbumSettings album = *entry;
    engine::Tweens::NewSequence()
        .AppendInterval(preDelay)
        .AppendCallback([self, album, touchOff]() mutable {
            engine::Transform* target = self && self->_albumBtn ? self->_albumBtn->transform() : nullptr;
            // The lock is moved, not copied. A copy left in the sequence's callback would keep
            // touch off after the photo has landed, for as long as the sequence lived.
            MetaStoryPhoto::Create(album, target, [lock = std::move(touchOff)]() mutable { lock.reset(); });
        })
        .SetId(this);
}

void HomeScreen::HideMetaBubble() {
    if (_metaBubble) _metaBubble->Hide();
}

// Shared by completed and interrupted stories. If ShowNextDayBtn takes its friend-story branch,
// its delayed callback hides these controls again about 0.05 seconds later.
void HomeScreen::ShowBaseUIAfterStory() {
    _productSetButtons.TryShowNextProductSetSelectButtons();
    ShowSwitcher();
    ShowLookShopBtn();
    ShowAlbumBtn();
    ShowNextDayBtn();
    if (HUDManager* hud = HUDManager::Instance()) hud->ShowUI(kStoryElements, true);
}

std::optional<engine::OrderedSet<MetaStoryType>> HomeScreen::GetAvailableMetaStories() {
    HomeHandler* home = HomeHandler::Instance();
    // No value means there is no home to ask, which is different from an empty set of stories.
    if (!home) return std::nullopt;
    return home->HouseRoomsHandler().GetAvailableMetaStories();
}

void HomeScreen::PrepareBeforeStoryStarted(MetaStory* /*story*/) {
    // From here HideButtonItems no longer brings product buttons back when a shop step closes its
    // panel. RestoreAfterStoryCompleted lifts the lock.
    _isUILocked = true;
    if (JoystickServices* joystick = JoystickServices::Instance()) joystick->InterruptTouch();
    _productSetButtons.HideActiveRoomButtons();
    HideSwitcher();
    if (_lookShopBtn) ScaleTo(_lookShopBtn->transform(), 0, Ease::InBack, false, this);
    if (_albumBtn) ScaleTo(_albumBtn->transform(), 0, Ease::InBack, false, this);
    if (_btnNextDayGroup) {
        ScaleTo(_btnNextDayGroup->transform(), 0, Ease::InBack, true, this);
        engine::DOFade(_btnNextDayGroup.get(), 0.0f, kTweenSeconds)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this);
    }
    if (HUDManager* hud = HUDManager::Instance()) hud->HideUI(kStoryElements);
    // Characters stop acting on their own while the story is on; RestoreAfterStoryCompleted starts
    // them again.
    AIModule::StopAll();
}

void HomeScreen::RestoreAfterStoryCompleted(MetaStory* story) {
    _isUILocked = false;
    const MetaStoryType type = story ? story->StoryType() : MetaStoryType::None;
    // Worked out anew at each completion: the first story keeps the bubble hidden for now, and
    // completing any other story allows it again.
    _disableMetaBubble = type == MetaStoryType::HouseDreamAndPurchase;
    if (auto* emoji = gameObject()->GetComponent<ObjectsEmojiHandler>()) emoji->ShowCharactersEmoji();
    if (HomeHandler* home = HomeHandler::Instance()) home->HouseRoomsHandler().MetaStoryWasCompleted(type);
    // After the first story only the next-day button appears, under a tutorial blocker that points
    // at it. Other stories bring back the whole interface, with the victory sound and confetti.
    if (type == MetaStoryType::HouseDreamAndPurchase) {
        ShowNextDayBtn();
        if (_nextDayButtonEffect) _nextDayButtonEffect->StartEffect(-1);
        if (TutorialBlocker* blocker = TutorialBlocker::Instance(); blocker && _nextDayButton)
            blocker->Show(_nextDayButton.get(), _nextDayButton->transform(), 0, TutorialType::None,
                          "home_start_game", false);
    } else {
        ShowBaseUIAfterStory();
        if (SoundPlayer* sound = SoundPlayer::Instance()) sound->Victory();
        if (_confetti) _confetti->Show();
    }
    // The photo depends on the story: the friend story explains the progress bar first and flies
    // its photo afterwards, the first story has none here, and the others fly theirs after 2
    // seconds.
    if (type == MetaStoryType::Friend) {
        ShowProgressBarHint(type);
    } else if (type != MetaStoryType::HouseDreamAndPurchase) {
        TryShowMetaStoryPhoto(type, kStoryPhotoDelay);
    }
    AIModule::StartAll();
}

void HomeScreen::RestoreAfterStoryInterrupted(MetaStory* /*story*/) {
    ShowBaseUIAfterStory();
}

// Plays the reactions to a story purchase. It does nothing for the first story, and without the
// girl in the scene the player's character does not react either.
void HomeScreen::ShopStoryStepWasCompleted(MetaStory* story) {
    if (!story || story->StoryType() == MetaStoryType::HouseDreamAndPurchase) return;
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    GirlCharacter* girl = objects ? objects->GirlCharacter() : nullptr;
    if (!girl) return;
    if (_heartParticle) {
        // The hearts are placed 1.7 units above the girl's position at this moment; they are not
        // attached to her here.
        _heartParticle->transform()->SetPosition(girl->transform()->position() +
                                                 engine::Vector3(0, kHeartsHeight, 0));
        _heartParticle->Play();
    }
    if (auto* reacting = dynamic_cast<IPositiveReacting*>(girl)) reacting->SetPositiveReactionAnimation();
    if (HomeHandler* home = HomeHandler::Instance())
        if (auto* hero = dynamic_cast<IPositiveReacting*>(home->MainCharacter()))
            hero->SetPositiveReactionAnimation();
}

void HomeScreen::ShowShop(std::shared_ptr<IPaidProduct> paidProduct, std::function<void(bool)> callback) {
    // Stored before the panel opens, because HideButtonItems answers through it: true after a
    // purchase, false when the panel is closed without one.
    _purchaseProductCallback = std::move(callback);
    ShowButtonItemsWithPaidProduct(std::move(paidProduct));
}

void HomeScreen::RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) {
    // Without a runner the callback is never called, so a story waiting on it would not go on.
    // OnLoaded therefore creates Meta without a story when the runner is missing.
    if (_scenariosManager) _scenariosManager->RunScenario(stepData, std::move(callback));
}

void HomeScreen::SkipScenario(const MetaStoryStepData& stepData) {
    if (_scenariosManager) _scenariosManager->SkipScenario(stepData);
}

void HomeScreen::UpdateMetaBubble(bool afterInterruption) {
    if (!_metaBubble) return;
    // The bubble needs all four: a Meta, permission for the current room, no block left by the
    // first story, and an active story to offer.
    if (!_meta || !_meta->IsBubbleEnabled(CurrentRoom()) || _disableMetaBubble || !_meta->ActiveStory()) {
        _metaBubble->Hide();
        return;
    }
    // After an interruption the bubble is shown again with the picture, anchor and tap handler it
    // already has.
    if (!afterInterruption) {
        std::optional<std::string> image =
            GameSettings::Instance().GetMetaStoryImage(_meta->ActiveStory()->StoryType());
        HomeHandler* home = HomeHandler::Instance();
        PlayerCharacter* hero = home ? home->MainCharacter() : nullptr;
        // Held weakly, so the bubble does not keep Meta alive; a tap after Meta is gone does
        // nothing.
        std::weak_ptr<Meta> meta = _meta;
        _metaBubble->Initialize(image ? engine::Sprite::Create(*image, {}) : nullptr,
                                hero ? hero->HeadTransform() : nullptr, [meta] {
                                    if (auto live = meta.lock()) live->StartStory();
                                });
    }
    _metaBubble->Show();
}

void HomeScreen::ShowProgressBarHint(MetaStoryType type) {
    HomeLevelObjects* objects = HomeLevelObjects::Current();
    Home::UI::TutorialRectHighlighter* highlighter = objects ? objects->TutorialRectHighlighter() : nullptr;
    auto* target = _unlockRoomsProgressBar
                       ? dynamic_cast<engine::RectTransform*>(_unlockRoomsProgressBar->transform())
                       : nullptr;
    // Without a highlighter or a rectangle to point at, the hint is skipped, but the photo still
    // flies after the same half second.
    if (!highlighter || !target) {
        TryShowMetaStoryPhoto(type, kFriendPhotoDelay);
        return;
    }
    engine::Ref<HomeScreen> self = this;
    Home::UI::TutorialRectHighlighter::ShowOptions options;
    options.Target = target;
    options.Text = kProgressBarHint;
    options.Padding = kProgressBarHintPadding;
    options.Margin = kProgressBarHintMargin;
    // The photo follows from the hint's callback, so its half-second delay starts counting only
    // then.
    options.Callback = [self, type] {
        if (self) self->TryShowMetaStoryPhoto(type, kFriendPhotoDelay);
    };
    highlighter->Show(options);
}

void HomeScreen::OnDestroy() {
    _leftHome = {};
    _productSetButtons.UnsubscribeRoomActivation();
    // Killing the tweens also ends a photo still waiting to fly, and with it the touch lock its
    // callback holds.
    engine::Tweens::Kill(this);
    _productSetButtons.DestroyAllButtons();
}
