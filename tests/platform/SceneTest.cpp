/*
 * Checks how scenes are loaded, activated, searched and unloaded. Builders registered by name fill
 * a scene with objects when it loads; the fixture loads "Main" straight away, and tests then
 * request "Level" and tick the engine to let the request take effect. Scene handles and Ref
 * objects are read before and after a tick to show what exists at that moment, and a journal
 * records the order of callbacks and destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace engine;

namespace {

// Notes its destruction in a journal owned by the test. The pointer may stay null, in which case
// the marker is silent, as in the search test.
class Marker : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void OnDestroy() override {
        if (journal) journal->push_back(label + ".destroy");
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) { GameObject::Create("main-root"); });
        // The builder runs each time "Level" loads, and its marker makes the later unload visible
        // in the journal.
        SceneManager::RegisterBuilder("Level", [this](Scene) {
            auto* marker = GameObject::Create("level-root")->AddComponent<Marker>();
            marker->journal = &journal;
            marker->label = "level";
        });
        main = SceneManager::LoadScene("Main");
    }
    std::vector<std::string> journal;  // before the engine: its teardown still writes here
    Engine engine;
    Scene main;
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndHandlersRunInSubscriptionOrder) {
    // Add returns a token, kept here so that this handler can be removed at the end.
    auto first = SceneManager::sceneLoaded().Add(
        [this](Scene s, LoadSceneMode) { journal.push_back("first:" + s.name()); });
    SceneManager::sceneLoaded().Add(
        [this](Scene s, LoadSceneMode) { journal.push_back("second:" + s.name()); });
    auto operation = SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    engine.Tick(0.016f);
    EXPECT_TRUE(operation->isDone());
    // "Main" is not listed since it was loaded in SetUp, before the handlers were added.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:Level", "second:Level"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    SceneManager::sceneLoaded().Remove(first);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    // One error for each call: the asynchronous one answers with a null operation, the direct one
    // with an invalid scene.
    EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 2);
}

TEST_F(SceneTest, NewRootsLandInTheActiveScene) {
    SceneManager::LoadSceneAsync("Level");
    engine.Tick(0.016f);
    Scene level = SceneManager::GetSceneByName("Level");
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    auto* object = GameObject::Create("spawned");
    EXPECT_EQ(object->scene(), level);
    auto* child = GameObject::Create("child", GameObject::Create("other")->transform());
    EXPECT_EQ(child->scene(), level);
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjectsThenCallsBack) {
    SceneManager::LoadSceneAsync("Level");
    engine.Tick(0.016f);
    Scene level = SceneManager::GetSceneByName("Level");
    SceneManager::SetActiveScene(level);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> spawned(GameObject::Create("spawned"));
    auto* survivor = GameObject::Create("survivor");
    // Takes the object out of the fate of its scene: it was created in "Level" but outlives the
    // unload.
    DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef(survivor);

    bool called = false;
    auto operation = SceneManager::UnloadSceneAsync(level, [&] {
        called = true;
        journal.push_back("unloaded");
    });
    ASSERT_TRUE(operation);
    // The request alone changes nothing; destruction and callback both happen in the next tick.
    EXPECT_FALSE(called);
    EXPECT_TRUE(spawned);
    engine.Tick(0.016f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(journal, (std::vector<std::string>{"level.destroy", "unloaded"}));
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(survivorRef);
    EXPECT_FALSE(level.IsValid());
    // The unloaded scene was the active one, so the remaining scene takes its place.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
}

TEST_F(SceneTest, ALoadAskedForInsideAnUnloadCallbackRunsOnTheNextFrame) {
    SceneManager::LoadSceneAsync("Level");
    engine.Tick(0.016f);
    SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Level"),
                                   [] { SceneManager::LoadSceneAsync("Level"); });
    engine.Tick(0.016f);
    // The callback ran in this tick, but the load it asked for waits for the next one.
    EXPECT_FALSE(SceneManager::GetSceneByName("Level").IsValid());
    engine.Tick(0.016f);
    EXPECT_TRUE(SceneManager::GetSceneByName("Level").IsValid());
}

// Counts its updates; the loader below starts a new day from its own update.
class Ticker : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Starts a new day from its own update and notes the answer in its own members afterwards, which the
// single load must leave alive until the call is over.
class DayLoader : public Behaviour {
public:
    void Update() override {
        // Without this guard each further update would ask for another load.
        if (asked) return;
        level = SceneManager::LoadScene("Level", LoadSceneMode::Single);
        asked = true;
    }
    bool asked = false;
    // The handle is given out before the scene exists and becomes valid once the load completes.
    Scene level;
};

TEST_F(SceneTest, ASingleLoadFromAnUpdateCompletesAtTheStartOfTheNextFrameAndSkipsNoUpdate) {
    Ref<DayLoader> loader(GameObject::Create("loader")->AddComponent<DayLoader>());
    auto* survivor = GameObject::Create("survivor");
    DontDestroyOnLoad(survivor);
    // Two tickers on an object that survives the load: were the scenes swapped in the middle of
    // the updates, a count could fall behind the number of ticks.
    auto* first = survivor->AddComponent<Ticker>();
    auto* second = survivor->AddComponent<Ticker>();
    engine.Tick(0.016f);
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->asked);
    // Copied out now, because the next tick destroys the loader and its members with the old
    // scene.
    Scene level = loader->level;
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1);
    engine.Tick(0.016f);
    EXPECT_FALSE(loader);
    EXPECT_TRUE(level.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), level);
    EXPECT_EQ(level.name(), "Level");
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 2);
}

TEST_F(SceneTest, TheLastSceneCannotBeUnloaded) {
    LogCapture log;
    // "Main" is the sole loaded scene here, so the request is refused with a null operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(main), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SceneTest, FindObjectOfTypeSeesLoadedScenesInCreationOrderButNotPrefabs) {
    auto* prefab = engine.BuildPrefab([] {
        auto* root = GameObject::Create("template");
        root->AddComponent<Marker>()->label = "template";
        return root;
    });
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    auto* first = GameObject::Create("a")->AddComponent<Marker>();
    GameObject::Create("b")->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), first);
    first->gameObject()->SetActive(false);
    // The inactive object is passed over unless the argument true includes it.
    EXPECT_NE(FindObjectOfType<Marker>(), first);
    EXPECT_EQ(FindObjectOfType<Marker>(true), first);
    // Just "b" counts: "a" is inactive and the template belongs to a prefab.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(prefab->GetComponent<Marker>()->label, "template");
}

}  // namespace
