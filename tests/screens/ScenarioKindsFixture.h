#pragma once
// The authored home scene with the real settings and the real scene templates, for playing one
// scripted scene at a time through the home's runner: the dialog screen records what it is asked to
// show and closes when the test says so, puffs are kept so that they can be counted and placed, and the
// tutorial shade that the blackout uses stands over the scene as the game's main scene has it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingDialogs.h"
#include "characters/GirlCharacter.h"
#include "characters/PlayerCharacter.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/Meta.h"
#include "home/MetaStoryScreenServices.h"
#include "home/ScenariosManager.h"
#include "level/TutorialHighlighter.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/json/Json.h"
#include "platform/ui/Image.h"
#include "support/AuthoredContentSession.h"

namespace testing_support {

// The home screen with no story of its own running: the scenes are started by the tests.
class QuietHomeScreen : public engine::Behaviour, public HomeScreenSceneServices {
public:
    Meta* GetMeta() const override { return meta.get(); }
    ::ScenariosManager* ScenariosManager() const override {
        return HomeLevelObjects::Current() ? HomeLevelObjects::Current()->ScenariosManager() : nullptr;
    }
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() override {
        return std::nullopt;
    }
    void PrepareBeforeStoryStarted(MetaStory*) override {}
    void RestoreAfterStoryCompleted(MetaStory*) override {}
    void RestoreAfterStoryInterrupted(MetaStory*) override {}
    void ShopStoryStepWasCompleted(MetaStory*) override {}
    void ShowShop(std::shared_ptr<IPaidProduct>, std::function<void(bool)> callback) override {
        callback(false);
    }
    void RunScenario(const MetaStoryStepData&, std::function<void()>) override {}
    void SkipScenario(const MetaStoryStepData&) override {}
    void UpdateMetaBubble(bool) override {}

    std::shared_ptr<Meta> meta;
};

class ScenarioKindsFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

protected:
    ScenarioKindsFixture() {
        engine::Random::InitState(3);
        Helpers::Random().Seed(3);
        MetaStoryScreenServices::SetInstance(dialogs);
    }
    ~ScenarioKindsFixture() override { MetaStoryScreenServices::SetInstance(nullptr); }

    // The home with the hero and the girl in it, a frame after it woke.
    void LoadHome() {
        MakePuffs();
        MakeShade();
        ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScreen").IsValid());
        auto* screen = engine::GameObject::Create("QuietHomeScreen")->AddComponent<QuietHomeScreen>();
        screen->meta = Meta::Create(screen, MetaStoryType::None);
        Frame();
        ASSERT_NE(Hero(), nullptr);
        ASSERT_NE(Girl(), nullptr);
    }

    static HomeLevelObjects* Objects() { return HomeLevelObjects::Current(); }
    static ScenariosManager* Runner() { return Objects()->ScenariosManager(); }
    static PlayerCharacter* Hero() { return HomeHandler::Instance()->MainCharacter(); }
    static GirlCharacter* Girl() { return Objects()->GirlCharacter(); }
    bool IsShaded() const { return shade->enabled(); }

    // A step that plays `id` with the given lines (a JSON list).
    static MetaStoryStepData Step(const std::string& id, const std::string& lines = "[]") {
        MetaStoryStepData step;
        std::string error;
        EXPECT_TRUE(engine::json::Populate(
            R"({"_id": ")" + id + R"(", "_type": "Action", "_messages": )" + lines + "}", step,
            engine::json::Scope::Saved, &error))
            << error;
        return step;
    }
    // The template of `id`'s scene, never to be changed.
    const ScenarioBehaviour* Template(const std::string& id) { return Runner()->GetScenario(Step(id)); }
    // A mark of the template of `id`, by its object's name.
    engine::Transform* Mark(const std::string& id, const std::string& name) {
        const ScenarioBehaviour* scene = Template(id);
        return scene ? scene->transform()->Find(name) : nullptr;
    }

    void Frame() { game.Tick(kFrame); }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) Frame();
    }
    // Frames until `done` holds, at most `limit` seconds; true when it held.
    bool Until(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    int Puffs() const { return puffs->transform()->childCount(); }
    engine::Vector3 LastPuffPosition() const { return puffs->transform()->GetChild(Puffs() - 1)->position(); }

    AuthoredContentSession content;
    engine::Engine& game = content.Game();
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    VfxFactory* puffs = nullptr;
    engine::Image* shade = nullptr;

private:
    // Explosions that stay out, so that each one is a child of the factory.
    void MakePuffs() {
        puffs = engine::GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        engine::GameObject* puff = game.BuildPrefab([] {
            auto* vfx = engine::GameObject::Create("Puff")->AddComponent<Vfx>();
            vfx->_lifetime = -1;
            return vfx->gameObject();
        });
        puffs->SetTemplates({puff->GetComponent<Vfx>()});
    }
    void MakeShade() {
        engine::GameObject* object = engine::GameObject::Create("TutorialHighlighter");
        object->SetActive(false);
        shade = engine::GameObject::Create("Image", object->transform())->AddComponent<engine::Image>();
        object->AddComponent<TutorialHighlighter>()->_image = shade;
        object->SetActive(true);
    }
};

}  // namespace testing_support
