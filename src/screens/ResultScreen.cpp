/*
 * Runs the screen after a level: on a win it shows the day, fills the chest, offers the chest's
 * look and then the money, pays and closes. OnLoaded books the chest progress and starts a timed
 * coroutine; a filled chest with a usable reward puts its own pair of buttons before the money
 * buttons, otherwise the money buttons come at once. Every button ends in a payment into
 * GameStatistics followed by a delayed Close, except the chest's decline, which leads on to the
 * money buttons. The flags _closing, _chestChosen, _chestOpened and _closeStarted each let one
 * step happen once, since taps, videos, clips and timers can overlap. Tweens mostly carry the
 * screen as their id, and delayed callbacks hold it by Ref because it may be gone when they run.
 */
#include "screens/ResultScreen.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/CurrencyType.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/ResourceType.h"
#include "foundation/TweenPresets.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/RewardGenerator.h"
#include "services/AdsHelper.h"
#include "services/Analytics.h"
#include "services/ZeloKitItemSourceHelper.h"
#include "ui/HUDManager.h"
#include "ui/RateAppScreen.h"
#include "ui/ResourcesPuff.h"

HOUSEDAYS_COMPONENT(ResultScreen);

using engine::Ease;
using engine::Vector3;

namespace {

constexpr float kShowDuration = 0.2f;
constexpr float kHideDuration = 0.2f;
constexpr float kLabelFadeDuration = 0.7f;
constexpr float kCounterFadeDuration = 0.15f;
// After the first coin flies, each further one leaves this much later, and a coin takes this long
// from its burst to the counter.
constexpr float kCoinTravel = 0.9f;
constexpr float kCounterBounceScale = 0.85f;
constexpr float kCounterBounceDuration = 0.2f;
// Progress is kept in whole percent and may pass this value, as steps are simply added; it is
// divided by 100 for the chest's own scale.
constexpr int kChestFull = 100;
constexpr float kChestFillDelay = 0.3f;
constexpr float kShineScale = 2.75f;
constexpr float kShineTurn = 3.0f;
constexpr float kChestOpenDelay = 0.3f;
constexpr float kChestOpenDuration = 1.0f;
// Used twice: as the size from which a full chest settles back to 1, and as the size it grows to
// while opening.
constexpr float kChestOpenScale = 1.6f;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal returns false for different lengths, so a mere prefix
    // doesn't match. The casts are needed because std::tolower is undefined for negative char
    // values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsBlank(const std::string& text) {
    // An empty string is blank too, as all_of holds for an empty range. ShowWinScreen relies on
    // this: a missing reward has an empty ID and so leads straight to the money buttons.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Lets code that knows only ResultScreenServices open this screen.
class ResultScreenOpener : public ResultScreenServices {
public:
    void Show(Parameters parameters, std::function<void(Result)> closed) override {
        ResultScreen::Show(std::move(parameters), std::move(closed), false);
    }
};

// The value is never read; initialising it installs the opener as a side effect, before anything
// asks the services for a screen at run time.
[[maybe_unused]] const bool installed = [] {
    ResultScreenServices::SetInstance(std::make_shared<ResultScreenOpener>());
    return true;
}();

void SetScaleZero(engine::Component* component) {
    // Z stays 1, so only the visible plane collapses; ShowTransform later brings all axes to 1.
    if (component) component->transform()->SetLocalScale(Vector3(0, 0, 1));
}

template <class T>
void SetAlphaZero(T* graphicOrGroup) {
    if (!graphicOrGroup) return;
    // Canvas groups take an alpha directly; for a type without SetAlpha the colour is rewritten
    // with alpha 0 and its other channels kept.
    if constexpr (requires { graphicOrGroup->SetAlpha(0.0f); }) {
        graphicOrGroup->SetAlpha(0);
    } else {
        graphicOrGroup->SetColor(graphicOrGroup->color().WithAlpha(0));
    }
}

void ShowTransform(engine::Transform* transform, const void* owner) {
    if (!transform) return;
    // OutBack overshoots the target a little before settling, which gives the pop. The owner
    // becomes the tween's id, so that OnDestroy can kill it together with the others.
    engine::DOScale(transform, 1.0f, kShowDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(owner);
}

void ShowText(engine::Text* text, const void* owner) {
    if (!text) return;
    engine::DOFade(text, 1.0f, kShowDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(owner);
    ShowTransform(text->transform(), owner);
}

void ShowButtonGroup(engine::CanvasGroup* group, const void* owner) {
    if (!group) return;
    ShowTransform(group->transform(), owner);
    engine::DOFade(group, 1.0f, kShowDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(owner);
}

// Holds until `seconds` of real time have passed since `start`: the show's steps keep to their
// timeline, however the frames fall, instead of each wait adding its own frame.
// (A frame that ends on the point itself counts, whatever the rounding of the written times.)
engine::WaitUntil At(double start, double seconds) {
    // The times are written as floats and widened: 0.1f becomes about 0.1000000015, so without
    // this margin a frame ending at exactly 0.1 would wait for one more frame.
    constexpr double kRounding = 1e-4;
    return engine::WaitUntil(
        [start, seconds] { return engine::Time::realtimeSinceStartup() - start >= seconds - kRounding; });
}

// The label of a late decline button.
void RevealDecline(AnimatedButton* button, engine::Text* label, const void* owner) {
    // The object must be active before its label fades in; PrepareWinScreenToShow switched it off,
    // so the button can't be tapped before this moment.
    if (button) button->gameObject()->SetActive(true);
    if (label)
        engine::DOFade(label, 1.0f, kLabelFadeDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(owner);
}

}  // namespace

void ResultScreen::Describe(engine::json::Members<ResultScreen>& m) {
    DescribeScreen(m);
    m.Field("_winRoot", &ResultScreen::_winRoot)
        .Field("_getButton", &ResultScreen::_getButton)
        .Field("_homeButton", &ResultScreen::_homeButton)
        .Field("_noButton", &ResultScreen::_noButton)
        .Field("_noButtonText", &ResultScreen::_noButtonText)
        .Field("_shadow", &ResultScreen::_shadow)
        .Field("_tutorHomeButton", &ResultScreen::_tutorHomeButton)
        .Field("_tutorDayButton", &ResultScreen::_tutorDayButton)
        .Field("_tutorDayText", &ResultScreen::_tutorDayText)
        .Field("_touchBlocker", &ResultScreen::_touchBlocker)
        .Field("_dayText", &ResultScreen::_dayText)
        .Field("_levelProgressElement", &ResultScreen::_levelProgressElement)
        .Field("_unlockRoomsProgressBar", &ResultScreen::_unlockRoomsProgressBar)
        .Field("_confetti", &ResultScreen::_confetti)
        .Field("_winRewardGroup", &ResultScreen::_winRewardGroup)
        .Field("_goodWork", &ResultScreen::_goodWork)
        .Field("_earnedMoneyGroup", &ResultScreen::_earnedMoneyGroup)
        .Field("_getButtonGroup", &ResultScreen::_getButtonGroup)
        .Field("_homeButtonGroup", &ResultScreen::_homeButtonGroup)
        .Field("_tutorHomeButtonGroup", &ResultScreen::_tutorHomeButtonGroup)
        .Field("_tutorDayButtonGroup", &ResultScreen::_tutorDayButtonGroup)
        .Field("_moneyValueText", &ResultScreen::_moneyValueText)
        .Field("_moneyValueXNText", &ResultScreen::_moneyValueXNText)
        .Field("_chestBase", &ResultScreen::_chestBase)
        .Field("_shineBase", &ResultScreen::_shineBase)
        .Field("_light", &ResultScreen::_light)
        .Field("_start", &ResultScreen::_start)
        .Field("_chest", &ResultScreen::_chest)
        .Field("_chestProgressCounter", &ResultScreen::_chestProgressCounter)
        .Field("_chestPoof", &ResultScreen::_chestPoof)
        .Field("_getRewardButtonGroup", &ResultScreen::_getRewardButtonGroup)
        .Field("_getRewardButton", &ResultScreen::_getRewardButton)
        .Field("_noRewardButton", &ResultScreen::_noRewardButton)
        .Field("_noRewardButtonText", &ResultScreen::_noRewardButtonText)
        .Field("_rewardBase", &ResultScreen::_rewardBase)
        .Field("_rewardAnchor", &ResultScreen::_rewardAnchor)
        .Field("_rewardRotationAxis", &ResultScreen::_rewardRotationAxis)
        .Field("_rewardRotateSpeed", &ResultScreen::_rewardRotateSpeed)
        .Field("showUpdateNewLookProgressTime", &ResultScreen::showUpdateNewLookProgressTime);
}

// Each name is one that Describe registers. Fields left out, such as _chest, _confetti or
// _rewardAnchor, may be absent, and the code using them checks for that.
std::vector<std::string> ResultScreen::RequiredReferences() {
    return {"_winRoot",          "_getButton",       "_homeButton",          "_noButton",
            "_shadow",           "_tutorDayButton",  "_touchBlocker",        "_earnedMoneyGroup",
            "_getButtonGroup",   "_homeButtonGroup", "_tutorDayButtonGroup", "_moneyValueText",
            "_moneyValueXNText", "_getRewardButton", "_noRewardButton",      "_getRewardButtonGroup"};
}

// The handlers capture a bare this, so their subscriptions are kept in _subscriptions and must not
// outlast the screen. Video buttons report through AdImpressionComplete with a watched flag; the
// plain ones go through onClick.
void ResultScreen::Awake() {
    if (_getButton) {
        _getButton->SetPlacement(XMoneyPlacement);
        _subscriptions.push_back(_getButton->AdImpressionComplete.Subscribe(
            [this](RewardedVideoButtonServices*, bool watched) { GetMoney(watched); }));
    }
    // Accepts a missing button, so optional ones such as _tutorHomeButton need no check at the
    // call.
    auto onClick = [this](AnimatedButton* button, void (ResultScreen::*handler)()) {
        if (button)
            _subscriptions.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    onClick(_homeButton.get(), &ResultScreen::ShowHome);
    onClick(_noButton.get(), &ResultScreen::No);
    onClick(_noRewardButton.get(), &ResultScreen::NoReward);
    onClick(_tutorHomeButton.get(), &ResultScreen::OnTutorialHomeButtonClick);
    onClick(_tutorDayButton.get(), &ResultScreen::OnTutorialCloseButtonClick);
    if (_getRewardButton) {
        _getRewardButton->SetPlacement(ChestPlacement);
        _subscriptions.push_back(_getRewardButton->AdImpressionComplete.Subscribe(
            [this](RewardedVideoButtonServices*, bool watched) { GetReward(watched); }));
    }
}

void ResultScreen::Update() {
    // Turns the reward only once InitializeReward has created it. Unscaled time keeps it turning
    // while the game's time scale is 0.
    if (_UIReward && _rewardAnchor)
        _rewardAnchor->Rotate(_rewardRotationAxis, _rewardRotateSpeed * engine::Time::unscaledDeltaTime());
}

// Empty when there is no reward list yet or when its single slot is null, which GenerateReward
// leaves for a preset without a usable look.
std::string ResultScreen::MainRewardID() const {
    if (_rewards.empty() || !_rewards.front()) return {};
    return _rewards.front()->ID();
}

void ResultScreen::OnDestroy() {
    // Stops the tweens and sequences that took this screen as their id, including pending delayed
    // closes.
    engine::Tweens::Kill(this);
}

// Keeps the number in a member as well as in the label, because the counting tween reads its start
// value back through ChestProgressCounter, even if the label is missing.
void ResultScreen::SetChestProgressCounter(int value) {
    _chestProgressCounterValue = value;
    if (_chestProgressCounter) _chestProgressCounter->SetValue(value);
}

void ResultScreen::OnLoaded(Parameters parameters) {
    if (HUDManager* hud = HUDManager::Instance()) hud->HideUI(HUDManager::HUDElementType::Hints);
    _screenParameters = parameters;
    if (_winRoot) _winRoot->SetActive(parameters.IsWin());
    _showRateApp = parameters.ShowRateApp();
    if (_levelProgressElement) _levelProgressElement->Initialize();
    // After a loss only the steps above apply: no chest progress is added and no coroutine runs.
    if (!parameters.IsWin()) return;

    GameStatistics& statistics = GameStatistics::Instance();
    if (_dayText) _dayText->SetText("DAY " + std::to_string(statistics.Day()));
    if (_moneyValueText) _moneyValueText->SetText(std::to_string(parameters.EarnMoney()));
    if (_moneyValueXNText) _moneyValueXNText->SetText(std::to_string(parameters.EarnMoney() * moneyFactor));
    // A chest filled on the last win starts empty; what went over the top is dropped.
    if (statistics.ChestProgress() >= kChestFull) statistics.SetChestProgress(0);
    // The chest and the counter get the old progress, and only then is the step added to the
    // statistics. With 60 and a step of 25 the screen opens at 60, the statistics already hold 85,
    // and ShowWinScreen animates from one to the other. Swapping these steps would leave nothing
    // to animate.
    if (_chest) _chest->SetProgress(statistics.ChestProgress() / 100.0f);
    SetChestProgressCounter(statistics.ChestProgress());
    // The step is looked up with the number of the chest being filled; GenerateReward raises that
    // number later, once this chest is full.
    statistics.SetChestProgress(
        statistics.ChestProgress() +
        GameSettings::Instance().EconomySettings().ChestStepFor(statistics.CurrentChestNumber()));
    // Has to come before the coroutine, whose tweens start from the zero scales and alphas set
    // here.
    PrepareWinScreenToShow();
    engine::StartCoroutine(this, ShowWinScreen(this));
}

void ResultScreen::PrepareWinScreenToShow() {
    // The element type is spelled out because the list mixes several component classes, from which
    // no common type could be deduced.
    for (engine::Component* shown : std::initializer_list<engine::Component*>{
             _goodWork.get(), _earnedMoneyGroup.get(), _getButtonGroup.get(), _homeButtonGroup.get(),
             _tutorHomeButtonGroup.get(), _tutorDayButtonGroup.get(), _getRewardButtonGroup.get(),
             _rewardBase.get(), _chestBase.get(), _dayText.get(), _shineBase.get()})
        SetScaleZero(shown);
    for (engine::Text* text :
         {_goodWork.get(), _noButtonText.get(), _noRewardButtonText.get(), _dayText.get()})
        SetAlphaZero(text);
    for (engine::CanvasGroup* group :
         {_earnedMoneyGroup.get(), _getButtonGroup.get(), _homeButtonGroup.get(), _tutorHomeButtonGroup.get(),
          _tutorDayButtonGroup.get(), _getRewardButtonGroup.get()})
        SetAlphaZero(group);
    if (_noButton) _noButton->gameObject()->SetActive(false);
    if (_noRewardButton) _noRewardButton->gameObject()->SetActive(false);
    if (_shineBase) _shineBase->gameObject()->SetActive(false);
}

// The main timeline, in seconds from its start: praise at 0.1, hidden at 1.9, shadow at 2.1, day
// at 2.2, chest at 2.4, filling and buttons from 2.7. The screen can be destroyed during any wait,
// so self is checked after each one before it is used.
engine::Routine ResultScreen::ShowWinScreen(engine::Ref<ResultScreen> self) {
    const double start = engine::Time::realtimeSinceStartup();
    // OnLoaded has already added this win's step, so this tells whether the present win filled the
    // chest.
    const bool chestReward = GameStatistics::Instance().ChestProgress() >= kChestFull;
    co_yield At(start, 0.1f);
    if (!self) co_return;
    // Taps are let through from here on, unless closing has begun meanwhile and needs the blocker
    // to stay up.
    if (self->_touchBlocker && !self->_closing) self->_touchBlocker->SetActive(false);
    if (self->_confetti) self->_confetti->Show();
    ShowText(self->_goodWork.get(), self.get());
    co_yield At(start, 1.9f);
    if (!self) co_return;
    if (engine::Text* goodWork = self->_goodWork.get()) {
        engine::DOScale(goodWork->transform(), 0.0f, kHideDuration)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(self.get());
        engine::DOFade(goodWork, 0.0f, kHideDuration).SetEase(Ease::InBack).SetUpdate(true).SetId(self.get());
    }
    co_yield At(start, 2.1f);
    if (!self) co_return;
    if (self->_shadow)
        engine::DOColor(self->_shadow.get(), shadowColorShow, kShowDuration)
            .SetUpdate(true)
            .SetId(self.get());
    co_yield At(start, 2.2f);
    if (!self) co_return;
    ShowText(self->_dayText.get(), self.get());
    co_yield At(start, 2.4f);
    if (!self) co_return;
    ShowTransform(self->_chestBase.get(), self.get());
    co_yield At(start, 2.7f);
    if (!self) co_return;

    const int progress = GameStatistics::Instance().ChestProgress();
    engine::Ref<ResultScreen> screen = self;
    engine::Sequence fill = engine::Tweens::NewSequence();
    if (Chest* chest = self->_chest.get()) {
        engine::Ref<Chest> chestRef = chest;
        // The getter and setter run on later frames, so they hold the chest by Ref and do nothing
        // harmful once it is gone.
        fill.Append(engine::Tweens::To<float>([chestRef] { return chestRef ? chestRef->Progress() : 0.0f; },
                                              [chestRef](float value) {
                                                  if (chestRef) chestRef->SetProgress(value);
                                              },
                                              progress / 100.0f, self->showUpdateNewLookProgressTime));
    } else {
        // Without a chest an equal pause takes the place of the fill, so the steps appended below
        // keep their moment.
        fill.AppendInterval(self->showUpdateNewLookProgressTime);
    }
    if (chestReward) {
        // Appended to the fill, so the full-chest effect starts when the filling ends; 0.3 seconds
        // later the chest goes idle and its counter fades.
        fill.AppendCallback([screen] {
                if (screen) screen->PlayFullChestEffect();
            })
            .AppendInterval(kChestFillDelay)
            .AppendCallback([screen] {
                if (!screen) return;
                if (screen->_chest) screen->_chest->PlayIdle();
                if (screen->_chestProgressCounter && screen->_chestProgressCounter->Text())
                    engine::DOFade(screen->_chestProgressCounter->Text(), 0.0f, kCounterFadeDuration)
                        .SetEase(Ease::OutExpo)
                        .SetUpdate(true)
                        .SetId(screen.get());
            });
    }
    fill.SetUpdate(true).SetId(self.get());
    // Runs beside the fill with the same duration instead of inside its sequence. The number stops
    // at 100: with 90 and a step of 25 the progress is 115, yet the player reads 100.
    engine::Tweens::To<int>([screen] { return screen ? screen->ChestProgressCounter() : 0; },
                            [screen](int value) {
                                if (screen) screen->SetChestProgressCounter(value);
                            },
                            std::min(progress, kChestFull), self->showUpdateNewLookProgressTime)
        .SetUpdate(true)
        .SetId(self.get());

    if (chestReward) {
        // Called while the chest is still filling, so the choice is ready at once and the reward
        // button appears during the animation.
        self->GenerateReward();
        if (!IsBlank(self->MainRewardID())) {
            ShowButtonGroup(self->_getRewardButtonGroup.get(), self.get());
            co_yield At(start, 4.7f);
            if (!self) co_return;
            // The decline comes two seconds after the offer. By then the video may have been
            // watched, in which case it must not appear any more.
            if (!self->_noRewardButtonAppearanceBlocked && !self->_closing)
                RevealDecline(self->_noRewardButton.get(), self->_noRewardButtonText.get(), self.get());
            // The money buttons are not started here: declining brings them through
            // HideRewardButtons, while taking the look pays and closes without them.
            co_return;
        }
    }
    self->StartMoneyButtons();
}

// The shine and star tweens don't take the screen as their id, unlike the chest's. OpenChest
// therefore stops the shine through its own transform.
void ResultScreen::PlayFullChestEffect() {
    if (_chest) _chest->DisableProgressProperty();
    if (engine::Transform* shine = _shineBase.get()) {
        shine->gameObject()->SetActive(true);
        engine::DOScale(shine, kShineScale, kShowDuration + 0.1f).SetUpdate(true);
    }
    if (engine::Transform* star = _start.get()) {
        // One full turn in three seconds at constant speed, repeated without end; linear easing
        // keeps the seam between two turns from showing.
        engine::DOLocalRotateBeyond360(star, star->localEulerAngles() + Vector3(0, 0, 360), kShineTurn)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true);
    }
    if (engine::Transform* chestBase = _chestBase.get()) {
        // Jumps to 1.6, then dips to 0.9 and settles at 1, in 0.37 seconds altogether.
        chestBase->SetLocalScale(Vector3::one() * kChestOpenScale);
        engine::Tweens::NewSequence()
            .Append(engine::DOScale(chestBase, 0.9f, 0.22f).SetEase(Ease::InOutQuad))
            .Append(engine::DOScale(chestBase, 1.0f, 0.15f).SetEase(Ease::InOutQuad))
            .SetUpdate(true)
            .SetId(this);
    }
}

void ResultScreen::GenerateReward() {
    GameStatistics& statistics = GameStatistics::Instance();
    const ChestRewardPreset& preset =
        GameSettings::Instance().GetChestRewardScreenSettings().GetPreset(statistics.CurrentChestNumber());
    _rewards.clear();
    // The one slot stays null unless a look is made below; MainRewardID and GetReward both allow
    // for that.
    _rewards.resize(1);
    // Only the first slot counts, and only as a look.
    if (!preset.Slots().empty() && preset.Slots().front().RewardType == RewardType::Clothes)
        _rewards[0] = GenerateClothReward(preset.Slots().front());
    // Raised even when no reward came out, so the next win uses the next chest's step. The preset
    // above must be fetched before this, or it would be that of the following chest.
    statistics.SetCurrentChestNumber(statistics.CurrentChestNumber() + 1);
}

// Without an ID in the slot the generator chooses the look; with one, the matching item is
// searched for regardless of case. An ID that matches nothing gives null, and the screen then goes
// on to the money buttons.
std::unique_ptr<ClothReward> ResultScreen::GenerateClothReward(const ChestRewardSlot& slotData) {
    std::unique_ptr<ClothReward> reward;
    if (!slotData.Id || slotData.Id->empty()) {
        reward = RewardGenerator::GenerateClothReward();
    } else {
        for (const auto& [type, item] : RewardGenerator::EnumerateClothRewardItems({}, true)) {
            if (item && EqualsIgnoringCase(item->ID(), *slotData.Id)) {
                // Takes the item's own spelling of the ID, not the slot's, which may differ in
                // case.
                reward = std::make_unique<ClothReward>(type, item->ID());
                break;
            }
        }
    }
    // Unlocked at once, so that it shows in the collection whatever the player chooses here.
    if (reward) GameStatistics::Instance().UnlockProduct(reward->ID());
    return reward;
}

void ResultScreen::StartMoneyButtons() {
    engine::StartCoroutine(this, ShowWinScreenButtons(this));
}

// A second timeline with its own zero, since it can start either straight after the chest or
// whenever the player declines the look.
engine::Routine ResultScreen::ShowWinScreenButtons(engine::Ref<ResultScreen> self) {
    const double start = engine::Time::realtimeSinceStartup();
    co_yield At(start, 0.1f);
    if (!self) co_return;
    ShowButtonGroup(self->_earnedMoneyGroup.get(), self.get());
    co_yield At(start, 0.2f);
    if (!self) co_return;
    const int level = self->_screenParameters.Level();
    // The first two levels get a single button and no video offer; returning here also keeps the
    // decline button hidden.
    if (level == 1 || level == 2) {
        ShowButtonGroup(self->_tutorDayButtonGroup.get(), self.get());
        co_return;
    }
    ShowButtonGroup(self->_getButtonGroup.get(), self.get());
    co_yield At(start, 0.3f);
    if (!self) co_return;
    ShowButtonGroup(self->_homeButtonGroup.get(), self.get());
    co_yield At(start, 2.3f);
    if (!self) co_return;
    // Shown 2.1 seconds after the offer, unless the video has been watched in the meantime.
    if (!self->_noButtonAppearanceBlocked)
        RevealDecline(self->_noButton.get(), self->_noButtonText.get(), self.get());
}

bool ResultScreen::GoHomeAfterOffer() {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    // A missing config counts as mode 0, so the player goes home; modes 0 and 2 do so, any other
    // value does not.
    const int mode = config ? config->GoHomeMode : 0;
    return mode == 0 || mode == 2;
}

// Admits one caller: the first gets true and raises the touch blocker, later ones get false.
// Nothing in this file clears the flag again, so whoever gets true must see the closing through.
bool ResultScreen::BeginClosing() {
    if (_closing) return false;
    _closing = true;
    if (_touchBlocker) _touchBlocker->SetActive(true);
    return true;
}

void ResultScreen::GetMoney(bool watched) {
    // An unfinished video changes nothing, and the player can still choose. As _closing is tested
    // here, the result of BeginClosing below needs no check.
    if (!watched || _closing) return;
    _noButtonAppearanceBlocked = true;
    BeginClosing();
    const float wait = GiveMoney(_screenParameters.EarnMoney() * moneyFactor,
                                 _moneyValueXNText ? _moneyValueXNText->transform() : nullptr, "result_x3");
    Result result;
    result.SetIsGoingHome(GoHomeAfterOffer());
    engine::Ref<ResultScreen> self = this;
    // Waits for the coins to land, then closes directly: after a watched video neither the rating
    // screen nor an interstitial follows, unlike in PayAndClose.
    engine::Tweens::NewSequence()
        .AppendInterval(wait)
        .AppendCallback([self, result] {
            if (self) self->Close(result);
        })
        .SetUpdate(true)
        .SetId(this);
}

void ResultScreen::ShowHome() {
    StandartCloseScreen(true);
}

void ResultScreen::No() {
    StandartCloseScreen(GoHomeAfterOffer());
}

void ResultScreen::GetReward(bool watched) {
    // The order matters: BeginClosing comes last because it changes state. Placed earlier, an
    // unwatched video would lock the screen with nothing left to close it.
    if (!watched || _chestChosen || !BeginClosing()) return;
    _chestChosen = true;
    _noRewardButtonAppearanceBlocked = true;
    // The look is the player's as soon as the video is watched, whatever the chest's clip does.
    for (const std::unique_ptr<IReward>& reward : _rewards) {
        if (reward)
            reward->Give(_rewardBase.get(), ChestRewardPlacement,
                         ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Ads));
    }
    ResultScreenServices::GiftRewardWasTaken.Raise();
    OpenChest();
    // No money buttons follow, because OnChestOpened pays the plain amount itself.
    HideRewardButtons(false);
}

void ResultScreen::OpenChest() {
    if (engine::Transform* shine = _shineBase.get()) {
        // Ends a growth still running from PlayFullChestEffect, which would otherwise work against
        // the shrinking below.
        engine::Tweens::Kill(shine);
        engine::DOScale(shine, 0.0f, kHideDuration).SetUpdate(true);
    }
    if (_chestProgressCounter && _chestProgressCounter->Text())
        engine::DOFade(_chestProgressCounter->Text(), 0.0f, kCounterFadeDuration)
            .SetEase(Ease::OutExpo)
            .SetUpdate(true)
            .SetId(this);
    engine::Ref<ResultScreen> self = this;
    if (Chest* chest = _chest.get()) {
        chest->PlayOpen(
            [self] {
                if (self) self->OnChestPoof();
            },
            [self] {
                if (self) self->OnChestOpened();
            },
            true);
        engine::DOScale(chest->transform(), kChestOpenScale, kChestOpenDuration)
            .SetDelay(kChestOpenDelay)
            .SetEase(Ease::OutCubic)
            .SetUpdate(true)
            .SetId(this);
        // Moves the chest to its parent's origin in step with the growth: same delay, duration and
        // easing.
        engine::DOLocalMove(chest->transform(), Vector3::zero(), kChestOpenDuration)
            .SetDelay(kChestOpenDelay)
            .SetEase(Ease::OutCubic)
            .SetUpdate(true)
            .SetId(this);
    }
    // A clip that never reports the chest open must not keep the player here.
    engine::Tweens::NewSequence()
        .AppendInterval(ChestOpenedTimeout)
        .AppendCallback([self] {
            if (self) self->OnChestOpened();
        })
        .SetUpdate(true)
        .SetId(this);
}

void ResultScreen::OnChestPoof() {
    if (_chestPoof) _chestPoof->Play();
}

void ResultScreen::OnChestOpened() {
    // Both the clip and the timeout in OpenChest call this; the first one wins. Without the flag
    // the money would be paid twice.
    if (_chestOpened) return;
    _chestOpened = true;
    if (_chest) _chest->gameObject()->SetActive(false);
    InitializeReward(MainRewardID());
    if (_rewardBase)
        engine::DOScale(_rewardBase.get(), 1.0f, kShowDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    // Calls PayAndClose directly because GetReward has already begun the closing, and
    // StandartCloseScreen would refuse a second time.
    PayAndClose(GoHomeAfterOffer());
}

void ResultScreen::InitializeReward(const std::string& rewardId) {
    // With no ID or no anchor _UIReward stays unset, so Update turns nothing and the payment still
    // goes ahead.
    if (rewardId.empty() || !_rewardAnchor) return;
    _UIReward =
        UI3DItem::InstantiateForUi(rewardId, _rewardAnchor.get(), false, engine::Quaternion::identity());
}

// Sets _chestChosen but leaves _closing alone: a late video result is refused by GetReward, while
// the money buttons that come next still work.
void ResultScreen::NoReward() {
    if (_closing || _chestChosen) return;
    _chestChosen = true;
    HideRewardButtons(true);
}

void ResultScreen::OnTutorialCloseButtonClick() {
    // Tested before tracking, so that a second tap during the closing isn't reported again.
    if (_closing) return;
    Analytics::TrackTutorialEvent(TutorialDayStep, "", false);
    No();
}

void ResultScreen::OnTutorialHomeButtonClick() {
    if (_closing) return;
    Analytics::TrackTutorialGoHome(GameStatistics::Instance().GetCurrentLevel().Level());
    StandartCloseScreen(true);
}

void ResultScreen::StandartCloseScreen(bool isGoingHome) {
    if (BeginClosing()) PayAndClose(isGoingHome);
}

// Has no guard of its own and pays on each call, so callers must have won BeginClosing first.
void ResultScreen::PayAndClose(bool isGoingHome) {
    const float wait = GiveMoney(_screenParameters.EarnMoney(),
                                 _moneyValueText ? _moneyValueText->transform() : nullptr, "result");
    Result result;
    result.SetIsGoingHome(isGoingHome);
    engine::Ref<ResultScreen> self = this;
    engine::Tweens::NewSequence()
        .AppendInterval(wait)
        .AppendCallback([self, result] {
            if (!self) return;
            // The rating screen or the ad may finish after this screen has gone, so the callback
            // checks self once more.
            auto close = [self, result] {
                if (self) self->Close(result);
            };
            // The rating screen takes the place of the interstitial; one win never shows both.
            // Either way Close waits for their callback.
            if (self->_showRateApp) {
                RateAppScreen::Show([close](std::nullptr_t) { close(); });
            } else {
                AdsHelper::ShowInterstitial(InterstitialPlacement, GameStatistics::Instance().DayToPlay(),
                                            close);
            }
        })
        .SetUpdate(true)
        .SetId(this);
}

// Books and saves the money before any animation, so the amount is kept even if the screen or the
// HUD goes away. Returns how long the caller should wait for the coins.
float ResultScreen::GiveMoney(int amount, engine::Transform* source, const std::string& placement) {
    GameStatistics& statistics = GameStatistics::Instance();
    statistics.IncBucks(amount, placement);
    statistics.Save();
    const int count = ResourcesPuff::GetParticlesCountFor(amount, ResourceType::Bucks);
    // The last of count coins leaves count - 1 delays after the first and then flies for 0.9
    // seconds; a single coin gives just 0.9.
    const float time = (count - 1) * ResourcesPuff::Delay + kCoinTravel;
    HUDManager* hud = HUDManager::Instance();
    // Without the counter or a source no coins fly, but the time is still returned, so the
    // callers' closing goes on as usual.
    if (!hud || !hud->_bucksCounter || !hud->_bucksCounterImage || !source || count <= 0) return time;
    engine::Ref<HUDManager> hudRef = hud;
    engine::Ref<ResultScreen> self = this;
    ResourcesPuff::Show(
        count, source, hud->_bucksCounter->transform()->parent(),
        hud->_bucksCounterImage->transform()->position(), ResourceType::Bucks,
        [hudRef, amount, time] {
            if (hudRef) hudRef->AddBucks(amount, true, time);
        },
        [hudRef, self] {
            if (!hudRef || !hudRef->_bucksCounter || !self) return;
            TweenPresets::DOBounceSimple(hudRef->_bucksCounter->transform(), kCounterBounceScale,
                                         kCounterBounceDuration, 0)
                .SetEase(Ease::OutQuart)
                .SetId(self.get());
        },
        {});
    return time;
}

void ResultScreen::HideRewardButtons(bool showMoneyButtons) {
    // Disabled at once, so that taps during the 0.2 second fade do nothing.
    if (_noRewardButton) _noRewardButton->SetEnabled(false);
    if (_getRewardButton) _getRewardButton->SetEnabled(false);
    if (_getRewardButtonGroup)
        engine::DOFade(_getRewardButtonGroup.get(), 0.0f, kHideDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    if (_noRewardButtonText)
        engine::DOFade(_noRewardButtonText.get(), 0.0f, kHideDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    engine::Ref<ResultScreen> self = this;
    engine::Tweens::NewSequence()
        .AppendInterval(kHideDuration)
        .AppendCallback([self, showMoneyButtons] {
            if (!self) return;
            SetScaleZero(self->_getRewardButtonGroup.get());
            SetScaleZero(self->_noRewardButtonText.get());
            // Waits until the fade is over, so the two sets of buttons don't overlap.
            if (showMoneyButtons) self->StartMoneyButtons();
        })
        .SetUpdate(true)
        .SetId(this);
}

void ResultScreen::Close(Result result) {
    // Needs a flag apart from _closing, which is already set when the payment paths arrive here;
    // testing that one would block every normal close.
    if (_closeStarted) return;
    _closeStarted = true;
    _closing = true;
    if (_winRoot) _winRoot->SetActive(false);
    engine::Ref<ResultScreen> self = this;
    auto finish = [self, result] {
        if (self) self->UIScreen::Close(result);
    };
    // Without a shadow there is no fade to wait for, so the base class closes immediately;
    // otherwise it does so when the fade completes.
    if (!_shadow) {
        finish();
        return;
    }
    engine::DOColor(_shadow.get(), shadowColorHide, kHideDuration)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(finish);
}
