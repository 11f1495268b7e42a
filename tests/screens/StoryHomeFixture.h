#pragma once
// The authored home scene with the real settings, played as the home screen plays it: a stand-in
// screen keeps the visit's story machine, runs each scene through the scene's runner (timing it in
// game seconds) and answers the shop by paying for and selecting the set's first variant; the story
// purchase screen answers bought a frame later, and the dialogs are recorded and close a little after
// they open, unless a test pages them itself or opens the dialog screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordingDialogs.h"
#include "foundation/GameStatistics.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/HousePart.h"
#include "home/HousePartsHandler.h"
#include "home/HouseRoomsHandler.h"
#include "home/IPaidProduct.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/MetaStoryPurchaseScreenServices.h"
#include "home/MetaStoryScreenServices.h"
#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "screens/MetaStoryScreen.h"
#include "support/AuthoredContentSession.h"

namespace testing_support {

class StoryHomeScreen : public engine::Behaviour, public HomeScreenSceneServices {
public:
    struct Run {
        std::string id;
        float start = 0;
        std::optional<float> end;
    };

    Meta* GetMeta() const override { return meta.get(); }
    ::ScenariosManager* ScenariosManager() const override {
        return HomeLevelObjects::Current() ? HomeLevelObjects::Current()->ScenariosManager() : nullptr;
    }
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() override {
        return HomeHandler::Instance()->HouseRoomsHandler().GetAvailableMetaStories();
    }
    void PrepareBeforeStoryStarted(MetaStory*) override {}
    void RestoreAfterStoryCompleted(MetaStory* story) override {
        if (story) completed.push_back(story->StoryType());
    }
    void RestoreAfterStoryInterrupted(MetaStory* story) override {
        if (story) interrupted.push_back(story->StoryType());
    }
    void ShopStoryStepWasCompleted(MetaStory*) override {}
    // The player buys the set's first variant.
    void ShowShop(std::shared_ptr<IPaidProduct> product, std::function<void(bool)> callback) override {
        HousePartsHandler& parts = HomeHandler::Instance()->HousePartsHandler();
        std::vector<HousePart*> variants = parts.HousePartByType(product->HouseType());
        if (!variants.empty()) {
            GameStatistics::Instance().ProductWasPaid(variants.front()->Id(), "home", std::nullopt, false);
            GameStatistics::Instance().ProductWasSelected(variants.front()->Id());
            parts.UpdateProducts();
        }
        shops.push_back(product->HouseType());
        callback(!variants.empty());
    }
    void RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) override {
        const std::size_t index = runs.size();
        runs.push_back({stepData.Id(), engine::Time::time(), std::nullopt});
        engine::Ref<StoryHomeScreen> self = this;
        ScenariosManager()->RunScenario(stepData, [self, index, callback] {
            if (self) self->runs[index].end = engine::Time::time();
            if (callback) callback();
        });
    }
    void SkipScenario(const MetaStoryStepData& stepData) override {
        ScenariosManager()->SkipScenario(stepData);
    }
    void UpdateMetaBubble(bool) override {}

    std::shared_ptr<Meta> meta;
    std::vector<Run> runs;
    std::vector<MetaStoryType> completed, interrupted;
    std::vector<HousePartSetType> shops;
};

// What the game opens the story's dialogs with: the dialog screen itself.
class DialogScreenOpener : public MetaStoryScreenServices {
public:
    void Show(const MetaStoryStepData& stepData, std::function<void()> closed) override {
        std::function<void(std::nullptr_t)> callback;
        if (closed) callback = [closed = std::move(closed)](std::nullptr_t) { closed(); };
        MetaStoryScreen::Show(stepData, std::move(callback), false);
    }
};

// The story's item is bought, a frame after the screen was asked for.
class BuyingPurchaseScreen : public MetaStoryPurchaseScreenServices {
public:
    void Show(const MetaStoryShopStep::MetaStoryShopContainer& container,
              std::function<void(bool)> closed) override {
        shown.push_back(container.SData().Id());
        _closed = std::move(closed);
    }
    void Tick() {
        if (auto closed = std::exchange(_closed, nullptr)) closed(true);
    }

    std::vector<std::string> shown;

private:
    std::function<void(bool)> _closed;
};

class StoryHomeFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    StoryHomeFixture() {
        engine::Random::InitState(3);
        Helpers::Random().Seed(3);
        MetaStoryScreenServices::SetInstance(dialogs);
        MetaStoryPurchaseScreenServices::SetInstance(purchases);
    }
    ~StoryHomeFixture() override {
        MetaStoryScreenServices::SetInstance(std::make_shared<DialogScreenOpener>());
        MetaStoryPurchaseScreenServices::SetInstance(nullptr);
    }

    // Loads the home as the home screen does: the scene wakes, the screen makes the visit's story
    // machine (for `story` when given), and the first frame starts the home handler.
    StoryHomeScreen* LoadHome(std::optional<MetaStoryType> story = std::nullopt) {
        EXPECT_TRUE(engine::SceneManager::LoadScene("HomeScreen").IsValid());
        screen = engine::GameObject::Create("StoryHomeScreen")->AddComponent<StoryHomeScreen>();
        screen->meta = story ? Meta::Create(screen, *story) : Meta::Create(screen);
        // The stand-in answers the scene in place of the scene's own home screen.
        HomeLevelObjects::Current()->_homeScreen = screen;
        Seconds(kFrame);
        return screen;
    }

    HomeLevelObjects* Objects() const { return HomeLevelObjects::Current(); }
    ScenariosManager* Runner() const { return Objects()->ScenariosManager(); }

    // The story's step that plays `id`, with its lines.
    static MetaStoryStepData Step(const std::string& id) {
        for (const MetaStoryData& story : GameSettings::Instance().MetaStories()) {
            if (story.PreStoryStep().Id() == id) return story.PreStoryStep();
            for (const MetaStoryStepData& step : story.StorySteps())
                if (step.Id() == id) return step;
        }
        ADD_FAILURE() << "no step plays " << id;
        return {};
    }

    // One frame; `each` runs after it, before the dialogs and the purchase screen answer.
    void Frame(const std::function<void()>& each = nullptr) {
        game.Tick(kFrame);
        if (each) each();
        dialogs->Tick();
        purchases->Tick();
    }
    void Seconds(float seconds, const std::function<void()>& each = nullptr) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) Frame(each);
    }
    // Frames until `done` holds or `limit` seconds have passed; true when it held.
    bool Until(const std::function<bool()>& done, float limit, const std::function<void()>& each = nullptr) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frame(each);
        }
        return done();
    }

    AuthoredContentSession content;
    engine::Engine& game = content.Game();
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<BuyingPurchaseScreen> purchases = std::make_shared<BuyingPurchaseScreen>();
    StoryHomeScreen* screen = nullptr;
};

}  // namespace testing_support
