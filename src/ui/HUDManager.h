#pragma once
// The heads-up display of the main scene: one canvas for the whole run, drawn over the level and the
// home. It holds the money counters, the pause and settings buttons, the day text, the goal progress,
// the praise text, the tutorial text, the hints, the take buttons, the skip-level offer, the day
// announcer and the transit shadow. Other code shows and hides its parts by element flags; the HUD
// itself follows the level session: it shows the in-level parts when a level starts, counts the time
// without progress after which the skip offer shows, and hides the in-level parts when the level is won.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "level/HUDManagerServices.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AnimatedButton.h"
#include "ui/HUDProgressDisplay.h"
#include "ui/IScreenCover.h"
#include "ui/LevelAnnouncer.h"
#include "ui/RewardedVideoButtonServices.h"
#include "ui/SkipLevelHandler.h"
#include "ui/UIIntValue.h"
#include "ui/UIShadow.h"

class GameState;

class HUDManager : public engine::Behaviour, public HUDManagerServices, public IScreenCover {
public:
    // The praise texts, one picked at random per praise.
    static const std::vector<std::string> prefects;

    // Set in the scene.
    engine::Ref<engine::GameObject> _rootUI;
    engine::Ref<engine::GameObject> _resourcesCounters;
    engine::Ref<UIIntValue> _bucksCounter;
    engine::Ref<UIIntValue> _gemsCounter;
    engine::Ref<engine::Image> _bucksCounterImage;
    engine::Ref<UIShadow> _shadow;
    engine::Ref<AnimatedButton> _shopButton;
    engine::Ref<engine::Text> _dayText;
    engine::Ref<AnimatedButton> _pauseButton;
    engine::Ref<AnimatedButton> _settingsButton;
    // The goal progress holder, and the display of its variants.
    engine::Ref<engine::GameObject> _progressBase;
    engine::Ref<HUDProgressDisplay> _progressDisplay;
    engine::Ref<LevelAnnouncer> _levelAnnouncer;
    engine::Ref<engine::GameObject> _perfectBase;
    engine::Ref<engine::Text> _perfect;
    engine::Ref<IExtendedActivationSupport> _tutorialTextBase;
    // On the tutorial text block: the block's animations scale its object.
    engine::Ref<engine::CanvasGroup> _tutorialTextCanvas;
    engine::Ref<engine::Text> _tutorialText;
    engine::Ref<HintsHandlerServices> _hintsHandler;
    engine::Ref<InteractionElementsHandlerServices> _interactionElementsHandler;
    engine::Ref<engine::GameObject> _skipBase;
    engine::Ref<SkipLevelHandler> _skipLevelHandler;
    engine::Ref<RewardedVideoButtonServices> _slipButton;

    // Set when the HUD is created; no search, so null while no HUD exists.
    static HUDManager* Instance();

    HUDElementType ActiveElements() const { return _activeElements; }

    void ShowUI(HUDElementType elements, bool updateElementsContent);
    void HideUI(HUDElementType elements) override;
    void UpdateUIElementsContent(HUDElementType elements);

    void UpdateProgeress(const std::optional<ProgressData>& progressData) override;

    using HUDManagerServices::SetTutorialText;
    void SetTutorialText(const std::string& text, float autohideAfterDelay) override;

    // A random praise, unless one is showing or praise is switched off in the cheat panel.
    void ShowPerfect();
    // Always (re)starts the praise with this text.
    void ShowPerfect(const std::string& text);

    // Counts the shown money to the saved money; `value` is not used, callers change the saved money
    // first.
    void AddBucks(int value, bool isAnimated, float duration);

    // At once; nothing when already so.
    void ShowCounters() override;
    void HideCounters() override;

    void ShowTransitShadow(std::function<void()> callback, float delay) override;
    void HideTransitShadow(std::function<void()> callback) override;
    // Covers the view, calls back, and uncovers it `delay` seconds of game time later.
    void ShowAndHideTransitShadow(float delay, std::function<void()> callback);

    void ShowPauseIfAllowed() override;
    void ShowPause();
    void ShowSettings();

    // The value the counters show.
    int Bucks() const;
    void SetBucks(int value);
    int Gems() const;
    void SetGems(int value);
    // The targets coins fly to.
    engine::Transform* BucksCounter() const;
    engine::Transform* BucksCounterImage() const;
    engine::Transform* GemsCounter() const;
    HintsHandlerServices* HintsHandler() override { return _hintsHandler.get(); }
    InteractionElementsHandlerServices* InteractionElementsHandler() override {
        return _interactionElementsHandler.get();
    }
    bool EnableShopButton() const;
    void SetEnableShopButton(bool value);
    // The fills of the water and fire gauges, 0 to 1.
    float WaterProgress() const;
    void SetWaterProgress(float value);
    float FireProgress() const;
    void SetFireProgress(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<HUDManager>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // At once; every caller wants the counters in place without their slide.
    void SetCountersVisibility(bool value);
    void SetIsSkipShown(bool value);
    void OnLevelStart();
    void OnSceneCompleted();
    void OnSessionStateUpdated(bool gameplay);
    void SubscribeToSession();
    void ReadSavedProgress();
    void UpdateDayText();
    static void SetElementActive(engine::GameObject* element, bool active);

    HUDElementType _activeElements = HUDElementType::None;
    // One flag each.
    std::map<HUDElementType, engine::Ref<engine::GameObject>> _simpleHUDElements;
    std::map<HUDElementType, engine::Ref<IExtendedActivationSupport>> _hudElements;

    bool _levelInProgress = false;
    float _levelSkipTimer = 0;
    bool _isSkipShown = false;
    bool _isPerfectActive = false;
    int _previousProgress = 0;
    bool _savedProgressRead = false;

    bool _isCountersVisible = true;

    engine::Tween _bucksCounterTween;
    engine::Tween _tutorialCanvasAnimationScale;
    engine::Tween _perfectAnimationScale;
    engine::Tween _progressAnimationScale;
    engine::Tween _progressHideDelay;
    engine::Tween _transitShadowHideDelay;

    // Gone with the HUD, so that neither the session nor the cheat switches call into it.
    engine::Subscription _cheatMenuUI;
    engine::Ref<GameState> _session;
    engine::Subscription _sceneCompleted;
    engine::Subscription _newLevelSceneLoaded;
    engine::Subscription _sessionStateUpdated;
    engine::Subscription _fillRaised;
};
