#pragma once
// The scenario runner of the home scene. It plays one scripted scene at a time, loaded from
// "Scenarios/<step id>" and instantiated under itself, while touch on the interface and the camera's
// follow are off; at the end it restores both, destroys the scene and calls the caller back. It also
// skips scenes (applies their end state at once) and lends templates to the story machine, which reads
// the cast's start marks off them. Every scenario action takes the runner as its gateway to the scene.
//
// Templates are instantiated keeping their local placement while the story machine reads their marks
// as world placements: the two agree because the runner sits at the origin, unrotated, at unit scale.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/MetaStoryStepData.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class ContentCheckReport;
class Object;
class Transform;
}  // namespace engine

class HomeLevelObjects;
class IScenario;

class ScenariosManager : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Set in the scene.
    engine::Ref<HomeLevelObjects> _levelObjects;

    HomeLevelObjects* LevelObjects() const { return _levelObjects.get(); }
    // Whether the interface receives touch at all (the level session's switch).
    bool IsTouchEnabled() const;
    void SetIsTouchEnabled(bool value);
    // False while the home overlay's touch blocker shows.
    bool IsLevelHudTouchEnabled() const;
    void SetIsLevelHudTouchEnabled(bool value);
    // Whether the gameplay camera follows its target; while it does not, the camera stays wherever
    // the scene's actions put it.
    bool IsCameraFollows() const;
    void SetIsCameraFollows(bool value);
    engine::Transform* CameraTarget() const;
    void SetCameraTarget(engine::Transform* target);

    // Instantiates the template at `resourcesPath` ("Scenarios/<class name>" when empty) under the
    // runner and initialises it; null when the path holds no template of type T.
    template <class T = ScenarioBehaviour>
    T* LoadScenario(const std::string& resourcesPath) {
        const std::string path =
            resourcesPath.empty() ? GetDefaultPathToScenario(ClassName(typeid(T))) : resourcesPath;
        auto* found = dynamic_cast<const T*>(FindTemplate(path));
        return found ? static_cast<T*>(InstantiateScenario(*found)) : nullptr;
    }
    // The step's template itself, not instantiated and never to be changed; null when there is none.
    template <class T = ScenarioBehaviour>
    const T* GetScenario(const MetaStoryStepData& stepData) const {
        return dynamic_cast<const T*>(FindTemplate(GetDefaultPathToScenario(stepData.Id())));
    }

    // Plays the step's scene with the step's dialog lines. An id without a template logs an error and
    // calls back at once, so that the step and the home are not left waiting.
    void RunScenario(const MetaStoryStepData& stepData, Callback callback);
    // The same without lines.
    void RunScenario(const std::string& id, Callback callback);
    // Ends any run first (its callback included), then plays the scene under the locks.
    void RunScenario(IScenario* scenario, Callback callback);
    // A bare routine under the same locks; nothing is destroyed at its end.
    void RunScenario(engine::Routine routine, Callback callback);

    // Puts the cast where the step's scene would leave them, through a fresh instance that is removed
    // again. A running scene, the locks and callbacks are untouched.
    void SkipScenario(const MetaStoryStepData& stepData);
    void SkipScenario(IScenario* scenario);

    // Ends the run at once: restores touch and follow, destroys the scene, then calls the callback
    // last, with the runner idle, so that it may start the next run. Nothing happens while idle.
    void StopCurrentScenario();
    bool IsRunning() const { return _runId != 0; }

    // Unloaded with the home scene in mid-run: the scene goes with it and nobody is called back, but
    // touch belongs to the session, which outlives the home, and is handed back.
    void OnDestroy() override;

    static void Describe(engine::json::Members<ScenariosManager>& m);
    static std::vector<std::string> RequiredReferences() { return {"_levelObjects"}; }
    // Scenes are placed by their templates' local marks and read by their world marks: the runner
    // must stand where the two agree.
    static void CheckPlacement(const ScenariosManager& runner, engine::ContentCheckReport& report);

private:
    static std::string GetDefaultPathToScenario(const std::string& name);
    // The name the component registry knows the class by; empty for an unregistered one.
    static std::string ClassName(const std::type_info& type);
    // The scene on the root of the template at `path`; null, quietly, when the path holds none.
    static const ScenarioBehaviour* FindTemplate(const std::string& path);
    // The step's scene, instantiated; null (logged, the callback called) when the id has no template.
    ScenarioBehaviour* LoadStepScenario(const std::string& id, const Callback& callback);
    ScenarioBehaviour* InstantiateScenario(const ScenarioBehaviour& scenarioTemplate);
    void ProcessScenarioStarted();
    int NextRunId();
    // Starts the runner's routine for a new run; a run ended within its first step stays ended.
    void Begin(engine::Routine run, int runId);
    engine::Routine RunScenarioRoutine(IScenario* scenario, int runId);
    engine::Routine RunScenarioRoutine(engine::Routine routine, int runId);
    void EndRun(int runId);

    // The scene now running: null while idle or while a bare routine runs. The handle watches the
    // scene's engine object, when it is one, so that a scene destroyed by others is not touched.
    // A scene object runs its own routine, `_sceneRoutine`.
    IScenario* _currentScenario = nullptr;
    engine::Ref<engine::Object> _currentScenarioObject;
    Callback _callback;
    // The runner's routine; empty while idle and while a run is still in its first step.
    engine::RoutineHandle _routine;
    engine::RoutineHandle _sceneRoutine;
    // Nonzero exactly while a scene or routine runs: which run it is.
    int _runId = 0;
    int _lastRunId = 0;
    bool _cachedIsTouchEnabled = true;
    bool _cachedIsCameraFollows = true;
};
