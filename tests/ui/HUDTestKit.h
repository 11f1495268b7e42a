/*
 * Gives HUD tests a running scene that they drive through PlayLevel and Seconds and inspect
 * through Refs to its parts. The HUDScene constructor points storage at the temporary folder,
 * registers the scene's builder, loads the scene and plays it in. BuildHUD makes the widget tree
 * and wires it into HUDManager, and the session is added after it. The destructor puts
 * process-wide state back, so that tests can follow one another in one process.
 */
#pragma once
// A main scene with the whole HUD and the level session, on saved progress in a temporary folder.
// The HUD's parts from the level (tutorial text, hints, take buttons) are stand-ins that record
// what the HUD asks of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CheatMenu.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/GameState.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"
#include "ui/HUDManager.h"

namespace testing_support {

using Element = HUDManager::HUDElementType;

// Calls are kept in order and the lists are never cleared here, so a test that wants only the
// effect of one step has to clear them first. SetActive also switches the object, which keeps
// Shown true to what the HUD asked for.
class RecordingElement : public engine::Behaviour, public HUDManager::IExtendedActivationSupport {
public:
    std::vector<bool> activations;
    std::vector<Element> contents;
    void SetActive(bool active) override {
        activations.push_back(active);
        gameObject()->SetActive(active);
    }
    void UpdateContent(Element activeElements) override { contents.push_back(activeElements); }
};

// Hint calls are accepted and dropped; what gets recorded is the switching and the content updates
// inherited from RecordingElement. HintsHandlerTest puts a real HintsHandler into
// hud->_hintsHandler when it needs the bubble. The take buttons below work the same way.
class RecordingHints : public RecordingElement, public HintsHandlerServices {
public:
    void ShowHint(const std::string&, bool) override {}
    void HideHint(bool) override {}
};

class RecordingTakeButtons : public RecordingElement, public InteractionElementsHandlerServices {
public:
    void CreateElement(int, const InteractionSettings&) override {}
    void ShowElement(int, bool) override {}
    void HideElement(int, bool) override {}
    void SetElementBouncingActive(int, bool) override {}
    void SetInteractionElementPosition(int, engine::Vector3) override {}
    void SetInteractionCompleted(int, bool) override {}
    void SetInteractionProgress(int, float) override {}
};

// The skip button as the HUD sees it: the test answers for the advertisement.
class SkipVideoButton : public engine::Behaviour, public RewardedVideoButtonServices {
public:
    void SetPlacement(const std::string& value) override { placement = value; }
    std::string placement;
};

class HUDScene : public ::testing::Test {
protected:
    // The splash applies the remote settings a few frames into the run; until then nothing may
    // touch the saved progress.
    explicit HUDScene(bool remoteSettingsApplied = true) {
        // Set before anything here can open the saved progress. The reset below drops a
        // GameDataManager that an earlier test may have left with its own progress.
        engine::DataFolder::Set(folder.Path());
        if (remoteSettingsApplied) SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        // The scene is built while this constructor runs, not in SetUp, so the constructor of a
        // derived fixture can already use hud, as HintsHandlerTest does. Whenever the builder
        // runs, it points the Refs at the objects it has just made.
        engine::SceneManager::RegisterBuilder("Main", [this](engine::Scene) {
            BuildHUD();
            session = engine::GameObject::Create("Session")->AddComponent<GameState>();
        });
        engine::SceneManager::LoadScene("Main");
        Frames(game);
    }
    // The body runs before the members are destroyed, so the store is closed while the temporary
    // folder still exists. The announcer flag, the data manager and the gate outlive the fixture
    // and would carry one test's state into the next.
    ~HUDScene() override {
        CheatMenu::DebugUIAnnouncer = true;
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        engine::KeyValueStore::CloseCurrent();
    }

    // The saved day the next level start plays: index 0 is the first level.
    void PlayLevel(int levelIndex) {
        // Stored before the event is raised, so that its listeners already find the new index.
        GameStatistics::Instance().SetLevelIndex(levelIndex);
        session->NewLevelSceneLoaded.Raise();
    }

    // Rounds to whole frames at 60 a second: 0.33 s gives 19.8, plus 0.5 is 20.3, cut to 20
    // frames. Without the 0.5 the cast would give 19.
    void Seconds(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A part that is null counts as not shown. Just the object's own switch is read, so a part
    // under a switched-off parent still counts as shown.
    static bool Shown(engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static bool Shown(engine::GameObject* part) { return part && part->activeSelf(); }

    // Members are destroyed in reverse order, so the Refs go first, then the engine, and the
    // folder last. Keep it above the engine.
    TempFolder folder;
    engine::Engine game;
    engine::Ref<GameState> session;
    engine::Ref<HUDManager> hud;
    engine::Ref<RecordingElement> tutorial;
    engine::Ref<RecordingHints> hints;
    engine::Ref<RecordingTakeButtons> takeButtons;
    engine::Ref<engine::CanvasGroup> tutorialBlock;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Text> praise;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> bucksText;
    engine::Ref<engine::Image> water;
    engine::Ref<engine::Text> doneText;
    engine::Ref<LevelAnnouncer> announcer;
    engine::Ref<engine::Text> announcedDay;
    engine::Ref<engine::Text> announcedTask;
    engine::Ref<SkipLevelHandler> skipButton;
    engine::Ref<SkipVideoButton> skipVideo;

private:
    template <class T>
    T* Part(const std::string& name, engine::Transform* parent) {
        return CreateRect(name, parent)->gameObject()->template AddComponent<T>();
    }

    void BuildHUD() {
        engine::Canvas* canvas = CreateCanvas("HUD", 0);
        engine::Transform* root = CreateRect("Root", canvas->transform());
        auto* counters = CreateRect("Counters", root)->gameObject();
        bucksText = Part<engine::Text>("Bucks", counters->transform());
        auto* bucks = bucksText->gameObject()->AddComponent<UIIntValue>();
        bucks->_text = bucksText.get();

        auto* pause = Part<AnimatedButton>("Pause", root);
        auto* settings = Part<AnimatedButton>("Settings", root);
        dayText = Part<engine::Text>("Day", root);
        auto* progress = CreateRect("Progress", root)->gameObject();
        auto* display = progress->AddComponent<HUDProgressDisplay>();
        // This scene has the water gauge and the count, with the fill and the current number
        // bound. The fixture in HUDProgressDisplayTest builds all five variants.
        display->_progressWaterBase = CreateRect("WaterGauge", progress->transform())->gameObject();
        water = Part<engine::Image>("Water", display->_progressWaterBase->transform());
        display->_progressWaterImage = water.get();
        display->_progressNumberBase = CreateRect("Count", progress->transform())->gameObject();
        doneText = Part<engine::Text>("Done", display->_progressNumberBase->transform());
        display->_progressNumberTextCurrent = doneText.get();
        auto* perfectBase = CreateRect("PerfectBase", root)->gameObject();
        praise = Part<engine::Text>("Perfect", perfectBase->transform());

        tutorial = Part<RecordingElement>("Tutorial", root);
        tutorialBlock = tutorial->gameObject()->AddComponent<engine::CanvasGroup>();
        tutorialText = Part<engine::Text>("TutorialText", tutorial->transform());
        hints = Part<RecordingHints>("Hints", root);
        takeButtons = Part<RecordingTakeButtons>("TakeButtons", root);

        auto* skipBase = CreateRect("SkipBase", root)->gameObject();
        skipButton = Part<SkipLevelHandler>("Skip", skipBase->transform());
        // Added to the object that holds the SkipLevelHandler, so the HUD's _skipLevelHandler and
        // _slipButton are two components of one object.
        skipVideo = skipButton->gameObject()->AddComponent<SkipVideoButton>();

        announcer = Part<LevelAnnouncer>("Announcer", root);
        announcer->_levelBook = CreateRect("Book", announcer->transform());
        announcer->_levelBack = announcer->gameObject()->AddComponent<engine::Image>();
        announcedDay = Part<engine::Text>("Number", announcer->_levelBook.get());
        announcedTask = Part<engine::Text>("Task", announcer->_levelBook.get());
        announcer->_levelNumber = announcedDay.get();
        announcer->_levelDescription = announcedTask.get();

        // The shadow hangs under the canvas and not under Root, so switching _rootUI off leaves it
        // alone. With the image disabled and _Fade at 0, the scene starts without a shadow.
        auto* shadowImage = Part<engine::Image>("Shadow", canvas->transform());
        auto material = std::make_shared<engine::Material>("UI/Shadow");
        material->DeclareFloat("_Fade", 0);
        shadowImage->SetMaterial(material);
        shadowImage->SetEnabled(false);
        auto* shadow = shadowImage->gameObject()->AddComponent<UIShadow>();
        shadow->_shadow = shadowImage;

        // Added once the parts exist and bound within the same builder call. A new part made above
        // needs its own line here before the HUD can reach it.
        hud = canvas->gameObject()->AddComponent<HUDManager>();
        hud->_rootUI = root->gameObject();
        hud->_resourcesCounters = counters;
        hud->_bucksCounter = bucks;
        hud->_shadow = shadow;
        hud->_dayText = dayText.get();
        hud->_pauseButton = pause;
        hud->_settingsButton = settings;
        hud->_progressBase = progress;
        hud->_progressDisplay = display;
        hud->_levelAnnouncer = announcer.get();
        hud->_perfectBase = perfectBase;
        hud->_perfect = praise.get();
        hud->_tutorialTextBase = tutorial.get();
        hud->_tutorialTextCanvas = tutorialBlock.get();
        hud->_tutorialText = tutorialText.get();
        hud->_hintsHandler = hints.get();
        hud->_interactionElementsHandler = takeButtons.get();
        hud->_skipBase = skipBase;
        hud->_skipLevelHandler = skipButton.get();
        hud->_slipButton = skipVideo.get();
    }
};

}  // namespace testing_support
