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

#include "foundation/MetaStoryStepData.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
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
        return dynamic_cast<T*>(LoadScenarioOf(resourcesPath, typeid(T)));
    }
    // The step's template itself, not instantiated and never to be changed; null when there is none.
    template <class T = ScenarioBehaviour>
    const T* GetScenario(const MetaStoryStepData& stepData) const {
        return dynamic_cast<const T*>(FindTemplate(stepData.Id()));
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
    bool IsRunning() const { return static_cast<bool>(_routine); }

    static void Describe(engine::json::Members<ScenariosManager>& m);

private:
    static std::string GetDefaultPathToScenario(const std::string& name);
    ScenarioBehaviour* LoadScenarioOf(const std::string& resourcesPath, const std::type_info& type);
    const ScenarioBehaviour* FindTemplate(const std::string& id) const;
    void ProcessScenarioStarted();
    void Begin(engine::Routine routine);

    // The scene now running: null while idle or while a bare routine runs. The handle watches the
    // scene's engine object, when it is one, so that a scene destroyed by others is not touched.
    IScenario* _currentScenario = nullptr;
    engine::Ref<engine::Object> _currentScenarioObject;
    Callback _callback;
    // Set exactly while a scene or routine runs.
    engine::RoutineHandle _routine;
    bool _cachedIsTouchEnabled = true;
    bool _cachedIsCameraFollows = true;
};
