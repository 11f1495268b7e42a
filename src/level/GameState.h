#pragma once
// The level session, spine of the day loop: the one component of its kind, in the main scene, outliving
// every level scene. It takes the game over from the start-up splash and opens the home screen, loads
// each level additively and makes it the active scene, runs the completion steps of a won level in a
// fixed order, opens the result screen and then loads the next level or goes home. It also restarts and
// skips levels, changes the music once per week of days, owns the switch of all interface touch input,
// and raises the session events that the HUD, the hero and level props listen to. At completion the
// level's characters, registered with it as with every reaction controller, cheer.
//
// One transition at a time: while a level is being left or loaded, or the player is home (from the
// request until the home screen closes), a skip, restart or second home request is logged and ignored,
// and so is a request for the next level except at home (the cheat panel's jump). Going home while a
// level is being left or loaded cancels that level; a level scene that arrives afterwards is unloaded.
//
// The HUD must be created before it: it is used at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/NPCReactionController.h"
#include "level/ResultScreenServices.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/json/Members.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "services/SplashController.h"

class GameState : public NPCReactionController {
public:
    // The cached instance while it lives, else the first one found in the loaded scenes.
    static GameState* Instance();

    // Set in the scene.
    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<SplashController> _splashController;
    // The background music tracks, played in turn; at least one.
    std::vector<engine::AudioClipPtr> _bgm;

    // The level is won; raised inside the completion steps, before the result screen opens.
    engine::Event<> SceneCompleted;
    // A level scene has loaded and its story dialog, if any, was closed.
    engine::Event<> NewLevelSceneLoaded;
    engine::Event<int> PlayerLevelChanged;
    // Raised when IsSessionActive changes.
    engine::Event<bool> SessionStateUpdated;

    // True from a level scene's load until the level is completed, restarted or left for home.
    bool IsSessionActive() const { return _isSessionActive; }
    void SetIsSessionActive(bool value);
    // Whether interface widgets take touches at all.
    bool IsTouchActive() const;
    void SetIsTouchActive(bool value);

    // The goal asks for this once: after `delay` seconds of game time the completion steps run. A second
    // request for the same level, or one between levels (from a level being left), is ignored.
    void CompleteScene(float delay);
    // Leaves the loaded level (behind the transit shadow) and loads the level the saved progress names.
    void LoadNextScene();
    void RestartCurrentLevel();
    // Counts the level as passed and loads the next one.
    void SkipCurrentLevel();
    // Opens the home screen; `callback` runs when the screen starts to load (with the view covered
    // when `showTransitShadow`), then the level scene is unloaded.
    void GoHomeScreen(const std::string& source, bool showTransitShadow, std::function<void()> callback);
    void OnPlayerLevelChanged(int level);
    void PlayBgm();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<GameState>& m);

private:
    // What the session is doing between levels.
    enum class Transition { None, LeavingLevel, LoadingLevel, GoingHome };
    // A level load asked of the engine whose scene has not arrived yet; the engine carries loads out in
    // the order asked. One that going home cancelled is no longer wanted.
    struct LevelLoad {
        int transition;
        std::string scene;
        bool wanted;
    };

    // Enters `transition` and returns its number; callbacks of an earlier one check it and do nothing.
    int BeginTransition(Transition transition);
    bool IsCurrent(int transition) const { return _transitionNumber == transition; }
    bool IsLeavingOrLoading() const;
    static void LogIgnored(const std::string& request);
    void CancelLevelLoads();
    void OnLevelLoadCompleted(int transition);
    void HandOver(const std::shared_ptr<SplashControllerContext>& context);
    void OpenHome(bool showTransitShadow, std::function<void()> callback);
    void LoadNextLevel();
    void LoadLevel(const std::string& sceneName);
    void UnloadCurrentLevel();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnLevelSceneLoaded();
    void FailLevelLoad(const std::string& sceneName);
    void StopCompletionDelay();
    void CompleteSceneActions();
    void OnResult(const ResultScreenServices::Result& result);
    // The Level of the descriptor the saved progress names now.
    static int LevelNumber();

    bool _isSessionActive = false;
    engine::Scene _loadedScene;
    int _nextBgm = 0;
    engine::Subscription _sceneLoaded;
    Transition _transition = Transition::None;
    int _transitionNumber = 0;
    std::vector<LevelLoad> _levelLoads;
    bool _completionRequested = false;
    engine::Tween _completionDelay;
    bool _openingHome = false;

    static engine::Ref<GameState> _instance;
};
