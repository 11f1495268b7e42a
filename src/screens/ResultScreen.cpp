#include "screens/ResultScreen.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/ResourceType.h"
#include "foundation/TweenPresets.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/AdsHelper.h"
#include "services/Analytics.h"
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
constexpr int kChestFull = 100;

class ResultScreenOpener : public ResultScreenServices {
public:
    void Show(Parameters parameters, std::function<void(Result)> closed) override {
        ResultScreen::Show(std::move(parameters), std::move(closed), false);
    }
};

[[maybe_unused]] const bool installed = [] {
    ResultScreenServices::SetInstance(std::make_shared<ResultScreenOpener>());
    return true;
}();

void SetScaleZero(engine::Component* component) {
    if (component) component->transform()->SetLocalScale(Vector3(0, 0, 1));
}

template <class T>
void SetAlphaZero(T* graphicOrGroup) {
    if (!graphicOrGroup) return;
    if constexpr (requires { graphicOrGroup->SetAlpha(0.0f); }) {
        graphicOrGroup->SetAlpha(0);
    } else {
        graphicOrGroup->SetColor(graphicOrGroup->color().WithAlpha(0));
    }
}

void ShowTransform(engine::Transform* transform, const void* owner) {
    if (!transform) return;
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
    constexpr double kRounding = 1e-4;
    return engine::WaitUntil(
        [start, seconds] { return engine::Time::realtimeSinceStartup() - start >= seconds - kRounding; });
}

// The label of a late decline button.
void RevealDecline(AnimatedButton* button, engine::Text* label, const void* owner) {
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

std::vector<std::string> ResultScreen::RequiredReferences() {
    return {"_winRoot",          "_getButton",       "_homeButton",          "_noButton",
            "_shadow",           "_tutorDayButton",  "_touchBlocker",        "_earnedMoneyGroup",
            "_getButtonGroup",   "_homeButtonGroup", "_tutorDayButtonGroup", "_moneyValueText",
            "_moneyValueXNText", "_getRewardButton", "_noRewardButton",      "_getRewardButtonGroup"};
}

void ResultScreen::Awake() {
    if (_getButton) {
        _getButton->SetPlacement(XMoneyPlacement);
        _subscriptions.push_back(_getButton->AdImpressionComplete.Subscribe(
            [this](RewardedVideoButtonServices*, bool watched) { GetMoney(watched); }));
    }
    auto onClick = [this](AnimatedButton* button, void (ResultScreen::*handler)()) {
        if (button)
            _subscriptions.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    onClick(_homeButton.get(), &ResultScreen::ShowHome);
    onClick(_noButton.get(), &ResultScreen::No);
    onClick(_noRewardButton.get(), &ResultScreen::NoReward);
    onClick(_tutorHomeButton.get(), &ResultScreen::OnTutorialHomeButtonClick);
    onClick(_tutorDayButton.get(), &ResultScreen::OnTutorialCloseButtonClick);
    if (_getRewardButton) _getRewardButton->SetPlacement(ChestPlacement);
}

void ResultScreen::OnDestroy() {
    engine::Tweens::Kill(this);
}

void ResultScreen::SetChestProgressCounter(int value) {
    _chestProgressCounterValue = value;
    if (_chestProgressCounter) _chestProgressCounter->SetValue(value);
}

void ResultScreen::OnLoaded(Parameters parameters) {
    if (HUDManager* hud = HUDManager::Instance()) hud->HideUI(HUDManager::HUDElementType::Hints);
    _screenParameters = parameters;
    if (_winRoot) _winRoot->SetActive(parameters.IsWin());
    _showRateApp = parameters.ShowRateApp();
    if (!parameters.IsWin()) return;

    GameStatistics& statistics = GameStatistics::Instance();
    if (_dayText) _dayText->SetText("DAY " + std::to_string(statistics.Day()));
    if (_moneyValueText) _moneyValueText->SetText(std::to_string(parameters.EarnMoney()));
    if (_moneyValueXNText) _moneyValueXNText->SetText(std::to_string(parameters.EarnMoney() * moneyFactor));
    // A chest filled on the last win starts empty; what went over the top is dropped.
    if (statistics.ChestProgress() >= kChestFull) statistics.SetChestProgress(0);
    SetChestProgressCounter(statistics.ChestProgress());
    statistics.SetChestProgress(
        statistics.ChestProgress() +
        GameSettings::Instance().EconomySettings().ChestStepFor(statistics.CurrentChestNumber()));
    PrepareWinScreenToShow();
    engine::StartCoroutine(this, ShowWinScreen(this));
}

void ResultScreen::PrepareWinScreenToShow() {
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

engine::Routine ResultScreen::ShowWinScreen(engine::Ref<ResultScreen> self) {
    const double start = engine::Time::realtimeSinceStartup();
    const bool chestReward = GameStatistics::Instance().ChestProgress() >= kChestFull;
    co_yield At(start, 0.1f);
    if (!self) co_return;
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
    engine::Tweens::To<int>([screen] { return screen ? screen->ChestProgressCounter() : 0; },
                            [screen](int value) {
                                if (screen) screen->SetChestProgressCounter(value);
                            },
                            std::min(progress, kChestFull), self->showUpdateNewLookProgressTime)
        .SetUpdate(true)
        .SetId(self.get());
    (void)chestReward;
    self->StartMoneyButtons();
}

void ResultScreen::StartMoneyButtons() {
    engine::StartCoroutine(this, ShowWinScreenButtons(this));
}

engine::Routine ResultScreen::ShowWinScreenButtons(engine::Ref<ResultScreen> self) {
    const double start = engine::Time::realtimeSinceStartup();
    co_yield At(start, 0.1f);
    if (!self) co_return;
    ShowButtonGroup(self->_earnedMoneyGroup.get(), self.get());
    co_yield At(start, 0.2f);
    if (!self) co_return;
    const int level = self->_screenParameters.Level();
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
    if (!self->_noButtonAppearanceBlocked)
        RevealDecline(self->_noButton.get(), self->_noButtonText.get(), self.get());
}

bool ResultScreen::GoHomeAfterOffer() {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    const int mode = config ? config->GoHomeMode : 0;
    return mode == 0 || mode == 2;
}

bool ResultScreen::BeginClosing() {
    if (_closing) return false;
    _closing = true;
    if (_touchBlocker) _touchBlocker->SetActive(true);
    return true;
}

void ResultScreen::GetMoney(bool watched) {
    if (!watched || _closing) return;
    _noButtonAppearanceBlocked = true;
    BeginClosing();
    const float wait = GiveMoney(_screenParameters.EarnMoney() * moneyFactor,
                                 _moneyValueXNText ? _moneyValueXNText->transform() : nullptr, "result_x3");
    Result result;
    result.SetIsGoingHome(GoHomeAfterOffer());
    engine::Ref<ResultScreen> self = this;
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

void ResultScreen::NoReward() {
    if (_closing) return;
    HideRewardButtons(true);
}

void ResultScreen::OnTutorialCloseButtonClick() {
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
    if (!BeginClosing()) return;
    const float wait = GiveMoney(_screenParameters.EarnMoney(),
                                 _moneyValueText ? _moneyValueText->transform() : nullptr, "result");
    Result result;
    result.SetIsGoingHome(isGoingHome);
    engine::Ref<ResultScreen> self = this;
    engine::Tweens::NewSequence()
        .AppendInterval(wait)
        .AppendCallback([self, result] {
            if (!self) return;
            auto close = [self, result] {
                if (self) self->Close(result);
            };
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

float ResultScreen::GiveMoney(int amount, engine::Transform* source, const std::string& placement) {
    GameStatistics& statistics = GameStatistics::Instance();
    statistics.IncBucks(amount, placement);
    statistics.Save();
    const int count = ResourcesPuff::GetParticlesCountFor(amount, ResourceType::Bucks);
    const float time = (count - 1) * ResourcesPuff::Delay + kCoinTravel;
    HUDManager* hud = HUDManager::Instance();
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
            if (showMoneyButtons) self->StartMoneyButtons();
        })
        .SetUpdate(true)
        .SetId(this);
}

void ResultScreen::Close(Result result) {
    if (_closeStarted) return;
    _closeStarted = true;
    _closing = true;
    if (_winRoot) _winRoot->SetActive(false);
    engine::Ref<ResultScreen> self = this;
    auto finish = [self, result] {
        if (self) self->UIScreen::Close(result);
    };
    if (!_shadow) {
        finish();
        return;
    }
    engine::DOColor(_shadow.get(), shadowColorHide, kHideDuration)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(finish);
}
