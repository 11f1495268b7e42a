#pragma once
// Scenes by name: builders registered in code or found by providers (scene files), additive loads that
// complete on a later frame, asynchronous unloads with a completion callback, and the active scene.
// Loads and unloads asked for during a frame are carried out, in the order asked, at the start of the next.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/Scene.h"

namespace engine {

class GameObject;

// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    // Raised once when the operation is done; handlers added afterwards are called at once.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

private:
    friend class Engine;
    void Finish();

    bool _done = false;
    Event<AsyncOperation&> _completed;
};

using SceneBuilder = std::function<void(Scene)>;
// Finds a builder for a name that no code registered (scene files); empty when it has none.
using SceneBuilderProvider = std::function<std::optional<SceneBuilder>(const std::string& name)>;

class SceneManager {
public:
    static void RegisterBuilder(const std::string& name, SceneBuilder builder);
    static void AddBuilderProvider(SceneBuilderProvider provider);
    static bool CanLoad(const std::string& name);

    // Builds the scene now (start-up and tests). A single load asked for while a frame runs (from a
    // component's own call, which the unload would free) completes at the start of the next frame;
    // the scene it returns becomes valid then. Returns an invalid scene when the name is unknown.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Null when the name is unknown (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    // Null when the scene is not loaded or is the last one (logged).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene,
                                                            std::function<void()> completed = {});

    // Moves a root object, with everything below it, into a loaded scene (as a scene's builder places
    // the objects it built); a child or a missing object is left where it is.
    static void MoveGameObjectToScene(GameObject* root, Scene scene);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);

    // Handlers run in the order of subscription.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

// Keeps the object (a root) alive across scene unloads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
