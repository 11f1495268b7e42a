#pragma once
// The screen that ends every won day, in a scene of its own named "ResultScreen". It congratulates,
// shows the day, fills the chest by one step, pays the day's money in coins flying to the HUD's
// counter, offers three times the money for a rewarded video and, when the chest is full, a look for a
// second video, then closes towards home or the next day (through the rate pop-up or an interstitial
// on the ordinary close). Its waits count real time and its tweens run on real time.
//
// Each showing closes once: the first closing choice raises the touch blocker and sets the closing
// flag, and later video answers and taps change nothing, so nothing is paid or closed twice. The chest
// reward does not wait for the chest's clip: a watched chest video gives the look at once, and the
// screen goes on by itself when the clip has not reported the chest open in time. A reward without a
// 3D model shows none; it is given and the screen closes all the same.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ChestRewardScreenSettings.h"
#include "home/UnlockRoomsMagicProgressBar.h"

#include "level/Confetti.h"
#include "level/ResultScreenServices.h"
#include "level/Vfx.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Chest.h"
#include "screens/ClothReward.h"
#include "screens/IReward.h"
#include "screens/LevelProgressElement.h"
#include "screens/RewardedVideoButton.h"
#include "ui/AnimatedButton.h"
#include "ui/UI3DItem.h"
#include "ui/UIIntValue.h"
#include "ui/UIScreen.h"

class ResultScreen
    : public UIScreen<ResultScreen, ResultScreenServices::Parameters, ResultScreenServices::Result> {
public:
    static constexpr int moneyFactor = 3;
    static constexpr engine::Color shadowColorShow{0.059f, 0.024f, 0.102f, 0.5f};
    static constexpr engine::Color shadowColorHide{0.059f, 0.024f, 0.102f, 0.0f};
    static constexpr const char* XMoneyPlacement = "ad_rewarded_result_xmoney";
    static constexpr const char* ChestPlacement = "ad_rewarded_result_chest";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_result";
    static constexpr const char* ChestRewardPlacement = "Result-Chest";
    // The funnel step of the tutorial days' button.
    static constexpr int TutorialDayStep = 13;
    // Real seconds after the chest starts to open by which its clip should have reported it open; the
    // screen goes on by itself after that.
    static constexpr float ChestOpenedTimeout = 2.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> _winRoot;
    engine::Ref<RewardedVideoButton> _getButton;
    engine::Ref<AnimatedButton> _homeButton;
    engine::Ref<AnimatedButton> _noButton;
    engine::Ref<engine::Text> _noButtonText;
    engine::Ref<engine::Image> _shadow;
    engine::Ref<AnimatedButton> _tutorHomeButton;
    engine::Ref<AnimatedButton> _tutorDayButton;
    engine::Ref<engine::Text> _tutorDayText;
    engine::Ref<engine::GameObject> _touchBlocker;
    engine::Ref<engine::Text> _dayText;
    engine::Ref<LevelProgressElement> _levelProgressElement;
    engine::Ref<UnlockRoomsMagicProgressBar> _unlockRoomsProgressBar;
    engine::Ref<Confetti> _confetti;
    engine::Ref<engine::CanvasGroup> _winRewardGroup;
    engine::Ref<engine::Text> _goodWork;
    engine::Ref<engine::CanvasGroup> _earnedMoneyGroup;
    engine::Ref<engine::CanvasGroup> _getButtonGroup;
    engine::Ref<engine::CanvasGroup> _homeButtonGroup;
    engine::Ref<engine::CanvasGroup> _tutorHomeButtonGroup;
    engine::Ref<engine::CanvasGroup> _tutorDayButtonGroup;
    engine::Ref<engine::Text> _moneyValueText;
    engine::Ref<engine::Text> _moneyValueXNText;
    engine::Ref<engine::Transform> _chestBase;
    engine::Ref<engine::Transform> _shineBase;
    engine::Ref<engine::Transform> _light;
    engine::Ref<engine::Transform> _start;
    engine::Ref<Chest> _chest;
    engine::Ref<UIIntValue> _chestProgressCounter;
    engine::Ref<Vfx> _chestPoof;
    engine::Ref<engine::CanvasGroup> _getRewardButtonGroup;
    engine::Ref<RewardedVideoButton> _getRewardButton;
    engine::Ref<AnimatedButton> _noRewardButton;
    engine::Ref<engine::Text> _noRewardButtonText;
    engine::Ref<engine::Transform> _rewardBase;
    engine::Ref<engine::Transform> _rewardAnchor;
    engine::Vector3 _rewardRotationAxis = engine::Vector3::up();
    float _rewardRotateSpeed = 50;

    // Seconds the chest takes to fill by its step.
    float showUpdateNewLookProgressTime = 0.3f;

    int ChestProgressCounter() const { return _chestProgressCounterValue; }
    void SetChestProgressCounter(int value);
    bool IsClosing() const { return _closing; }
    // The id of the chest's reward; empty when there is none.
    std::string MainRewardID() const;
    // The 3D item of the chest's reward once the chest has opened; null before, or without a model.
    UI3DItem* UIReward() const { return _UIReward.get(); }

    // Pays the money and flies its coins from `source` to the HUD's counter; the seconds until the last
    // coin has arrived.
    float GiveMoney(int amount, engine::Transform* source, const std::string& placement);

    // The player's choices.
    void GetMoney(bool watched);
    void GetReward(bool watched);
    void ShowHome();
    void No();
    void NoReward();
    void OnTutorialCloseButtonClick();
    void OnTutorialHomeButtonClick();

    using UIScreen::Close;
    // Hides the win content, fades the shadow out, then unloads the scene.
    void Close(Result result) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<ResultScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(Parameters parameters) override;

private:
    void PrepareWinScreenToShow();
    void StandartCloseScreen(bool isGoingHome);
    // Raises the touch blocker and marks the showing as closing; false when it already was.
    bool BeginClosing();
    void HideRewardButtons(bool showMoneyButtons);
    void StartMoneyButtons();
    // Pays the plain money and closes after its coins, through the rate pop-up or an interstitial.
    void PayAndClose(bool isGoingHome);
    void GenerateReward();
    static std::unique_ptr<ClothReward> GenerateClothReward(const ChestRewardSlot& slotData);
    void PlayFullChestEffect();
    void OpenChest();
    void OnChestPoof();
    void OnChestOpened();
    void InitializeReward(const std::string& rewardId);
    static bool GoHomeAfterOffer();
    static engine::Routine ShowWinScreen(engine::Ref<ResultScreen> self);
    static engine::Routine ShowWinScreenButtons(engine::Ref<ResultScreen> self);

    Parameters _screenParameters;
    bool _showRateApp = false;
    bool _noButtonAppearanceBlocked = false;
    bool _noRewardButtonAppearanceBlocked = false;
    engine::Ref<UI3DItem> _UIReward;
    std::vector<std::unique_ptr<IReward>> _rewards;
    int _chestProgressCounterValue = 0;
    // The chest was declined or its video watched; later answers of its video change nothing.
    bool _chestChosen = false;
    bool _chestOpened = false;
    bool _closing = false;
    bool _closeStarted = false;
    std::vector<engine::Subscription> _subscriptions;
};
