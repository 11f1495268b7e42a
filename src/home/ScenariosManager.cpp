/*
 * Plays one scripted scene or bare routine at a time with touch and camera follow switched off,
 * and puts both back when it ends. The RunScenario overloads that start a run stop the earlier
 * one, cache the current touch and follow, draw a new run id and hand the routine to Begin. A
 * natural end, a stop from outside and a failed start all go through StopCurrentScenario, while
 * `_runId` lets a late step of an old run see that it no longer counts. Skipping is a separate
 * path that uses neither run id, locks nor callback.
 */
#include "home/ScenariosManager.h"

#include <typeindex>
#include <utility>

#include "characters/AIModule.h"
#include "characters/GameplayCamera.h"
#include "home/HomeLevelObjects.h"
#include "home/ISkippable.h"
#include "level/GameState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(ScenariosManager);

void ScenariosManager::Describe(engine::json::Members<ScenariosManager>& m) {
    m.Field("_levelObjects", &ScenariosManager::_levelObjects);
}

void ScenariosManager::CheckPlacement(const ScenariosManager& runner, engine::ContentCheckReport& report) {
    const engine::Transform* placement = runner.transform();
    constexpr float kTolerance = 1e-4f;
    if (placement->position().magnitude() > kTolerance)
        report.Error("", "the runner stands away from the origin, so scenes would play off their marks");
    if (engine::Quaternion::Angle(placement->rotation(), engine::Quaternion::identity()) > 0.01f)
        report.Error("", "the runner is rotated, so scenes would play off their marks");
    // Measures how far the scale is from (1, 1, 1): a scale of (1, 1, 1.01) is 0.01 off, beyond
    // the tolerance of 0.0001, and is reported.
    if ((placement->lossyScale() - engine::Vector3::one()).magnitude() > kTolerance)
        report.Error("", "the runner is scaled, so scenes would play off their marks");
}

bool ScenariosManager::IsTouchEnabled() const {
    const GameState* state = GameState::Instance();
    // Without a game state touch reads as on and the setter does nothing, so a run's caching and
    // restoring still work.
    return !state || state->IsTouchActive();
}

void ScenariosManager::SetIsTouchEnabled(bool value) {
    if (GameState* state = GameState::Instance()) state->SetIsTouchActive(value);
}

bool ScenariosManager::IsLevelHudTouchEnabled() const {
    const HomeLevelObjects* objects = LevelObjects();
    return !objects || objects->IsLevelHudTouchEnabled();
}

void ScenariosManager::SetIsLevelHudTouchEnabled(bool value) {
    if (HomeLevelObjects* objects = LevelObjects()) objects->SetIsLevelHudTouchEnabled(value);
}

// The registry's gameplay camera is the camera's single instance, read here directly.
bool ScenariosManager::IsCameraFollows() const {
    const GameplayCamera* camera = GameplayCamera::Instance();
    return camera && camera->enabled();
}

void ScenariosManager::SetIsCameraFollows(bool value) {
    if (GameplayCamera* camera = GameplayCamera::Instance()) camera->SetEnabled(value);
}

engine::Transform* ScenariosManager::CameraTarget() const {
    const GameplayCamera* camera = GameplayCamera::Instance();
    return camera ? camera->Target() : nullptr;
}

void ScenariosManager::SetCameraTarget(engine::Transform* target) {
    if (GameplayCamera* camera = GameplayCamera::Instance()) camera->SetTarget(target);
}

std::string ScenariosManager::GetDefaultPathToScenario(const std::string& name) {
    return "Scenarios/" + name;
}

std::string ScenariosManager::ClassName(const std::type_info& type) {
    for (const engine::ComponentType* registered : engine::ComponentRegistry::All()) {
        // An unregistered type falls through to an empty name, with which LoadScenario would look
        // up just "Scenarios/".
        if (registered->type == std::type_index(type)) return registered->name;
    }
    return {};
}

const ScenarioBehaviour* ScenariosManager::FindTemplate(const std::string& path) {
    // Asked first so that a missing path never reaches Load; whether it is worth a log is left to
    // the caller.
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Resources::Load<ScenarioBehaviour>(path);
}

ScenarioBehaviour* ScenariosManager::InstantiateScenario(const ScenarioBehaviour& scenarioTemplate) {
    ScenarioBehaviour* scenario = engine::Instantiate(scenarioTemplate, transform());
    if (scenario) scenario->Initialize(this);
    return scenario;
}

void ScenariosManager::RunScenario(const MetaStoryStepData& stepData, Callback callback) {
    // On failure LoadStepScenario has already called the callback, so returning is enough. The
    // load also comes before any stop, so a missing template leaves a run in progress alone.
    ScenarioBehaviour* scenario = LoadStepScenario(stepData.Id(), callback);
    if (!scenario) return;
    // Set before the run starts, because the scene's first step may already run inside
    // RunScenario.
    scenario->SetMetaDialogMessages(stepData.Messages());
    RunScenario(static_cast<IScenario*>(scenario), std::move(callback));
}

void ScenariosManager::RunScenario(const std::string& id, Callback callback) {
    ScenarioBehaviour* scenario = LoadStepScenario(id, callback);
    if (scenario) RunScenario(static_cast<IScenario*>(scenario), std::move(callback));
}

// A step without its scene goes on at once rather than leaving the story and the home locked.
ScenarioBehaviour* ScenariosManager::LoadStepScenario(const std::string& id, const Callback& callback) {
    const std::string path = GetDefaultPathToScenario(id);
    ScenarioBehaviour* scenario = LoadScenario(path);
    if (!scenario) {
        engine::Log::Error("ScenariosManager: no scenario template \"" + path +
                           "\"; the step goes on without it.");
        if (callback) callback();
    }
    return scenario;
}

void ScenariosManager::RunScenario(IScenario* scenario, Callback callback) {
    if (!scenario) {
        engine::Log::Error("ScenariosManager: no scenario to run; the caller goes on without it.");
        if (callback) callback();
        return;
    }
    StopCurrentScenario();
    // A scene from LoadStepScenario was initialised when it was instantiated, while one handed in
    // directly may not have been. Initialize therefore has to bear being called twice.
    if (auto* behaviour = dynamic_cast<ScenarioBehaviour*>(scenario)) behaviour->Initialize(this);
    _currentScenario = scenario;
    auto* object = dynamic_cast<engine::Object*>(scenario);
    // The raw scenario pointer cannot tell whether its object still exists, but this handle can.
    // For a scenario that is no engine object it stays unset, which StopCurrentScenario tells
    // apart from set but gone.
    _currentScenarioObject = object ? engine::Ref<engine::Object>(object) : engine::Ref<engine::Object>();
    _callback = std::move(callback);
    ProcessScenarioStarted();
    const int runId = NextRunId();
    Begin(RunScenarioRoutine(scenario, runId), runId);
}

void ScenariosManager::RunScenario(engine::Routine routine, Callback callback) {
    StopCurrentScenario();
    _callback = std::move(callback);
    ProcessScenarioStarted();
    const int runId = NextRunId();
    Begin(RunScenarioRoutine(std::move(routine), runId), runId);
}

void ScenariosManager::ProcessScenarioStarted() {
    // Has to follow the stop of the earlier run: with its locks still on, false would be cached
    // here and touch would stay off after this run too.
    _cachedIsTouchEnabled = IsTouchEnabled();
    _cachedIsCameraFollows = IsCameraFollows();
    SetIsTouchEnabled(false);
    SetIsCameraFollows(false);
}

int ScenariosManager::NextRunId() {
    // Stopping clears `_runId` but not `_lastRunId`, so a new run never takes over the id of the
    // one before. If run 3 is stopped and run 4 begins, a late EndRun(3) matches nothing.
    _runId = ++_lastRunId;
    return _runId;
}

void ScenariosManager::Begin(engine::Routine run, int runId) {
    engine::RoutineHandle handle = engine::StartCoroutine(this, std::move(run));
    // Ended within its first step: the end step has restored everything (and its callback may have
    // started the next run, which keeps its own handle).
    if (_runId != runId) return;
    // The routine could not start (an inactive runner, logged): end the run rather than keep the locks.
    if (handle.IsDone()) {
        // This also calls the callback, so the caller goes on as if the scene had ended.
        StopCurrentScenario();
        return;
    }
    _routine = std::move(handle);
}

// A scene object runs its routine itself, so that the routine stops with the object when others
// destroy it (and the run then ends) instead of being resumed on a scene that is gone.
engine::Routine ScenariosManager::RunScenarioRoutine(IScenario* scenario, int runId) {
    if (auto* behaviour = dynamic_cast<ScenarioBehaviour*>(scenario)) {
        engine::RoutineHandle scene = engine::StartCoroutine(behaviour, scenario->Run());
        // The scene's routine belongs to the scene object and not to the runner, so its handle is
        // kept for StopCurrentScenario to stop separately.
        _sceneRoutine = scene;
        co_yield scene;
    } else {
        co_yield scenario->Run();
    }
    EndRun(runId);
}

// Taking the routine by value moves it into this coroutine's own frame, so it lives on after
// RunScenario has returned.
engine::Routine ScenariosManager::RunScenarioRoutine(engine::Routine routine, int runId) {
    co_yield std::move(routine);
    EndRun(runId);
}

void ScenariosManager::EndRun(int runId) {
    if (_runId == runId) StopCurrentScenario();
}

void ScenariosManager::StopCurrentScenario() {
    if (_runId == 0) return;
    // Cleared before anything else, so that a nested call, from the scene's Destroy for instance,
    // finds the runner idle and returns.
    _runId = 0;
    // At a natural end this is reached from inside that same routine, through EndRun. During a
    // run's first step the handle is still empty.
    engine::StopCoroutine(std::exchange(_routine, {}));
    engine::StopCoroutine(std::exchange(_sceneRoutine, {}));
    // Restored before the callback, which may start the next run: that run then caches the true
    // values and not this run's locks.
    SetIsTouchEnabled(_cachedIsTouchEnabled);
    SetIsCameraFollows(_cachedIsCameraFollows);
    IScenario* scenario = std::exchange(_currentScenario, nullptr);
    const engine::Ref<engine::Object> object = std::exchange(_currentScenarioObject, {});
    // A scenario that was never an engine object is destroyed, and so is one whose object still
    // lives; one whose object has gone is left alone, since its pointer no longer leads anywhere.
    if (scenario && (!object.WasSet() || object)) scenario->Destroy();
    // Moved out of the member before the call, since a run started by the callback stores its own
    // callback there.
    if (Callback callback = std::exchange(_callback, nullptr)) callback();
}

void ScenariosManager::OnDestroy() {
    if (_runId == 0) return;
    // With the id cleared, a late EndRun or StopCurrentScenario does nothing.
    _runId = 0;
    SetIsTouchEnabled(_cachedIsTouchEnabled);
    SetIsCameraFollows(_cachedIsCameraFollows);
}

// Unlike a step that is run, one without a template is passed over here without a log.
void ScenariosManager::SkipScenario(const MetaStoryStepData& stepData) {
    ScenarioBehaviour* scenario = LoadScenario(GetDefaultPathToScenario(stepData.Id()));
    if (!scenario) return;
    SkipScenario(static_cast<IScenario*>(scenario));
    scenario->Destroy();
}

void ScenariosManager::SkipScenario(IScenario* scenario) {
    auto* behaviour = dynamic_cast<ScenarioBehaviour*>(scenario);
    if (!behaviour) return;
    behaviour->Initialize(this);
    // A scene that is not ISkippable has no end state to apply, so it is initialised and nothing
    // more.
    if (auto* skippable = dynamic_cast<ISkippable*>(scenario)) {
        // Goes before Skip, so that it cannot stop anything Skip itself sets going.
        AIModule::StopAll();
        skippable->Skip();
    }
}
