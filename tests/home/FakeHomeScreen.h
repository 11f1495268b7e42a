#pragma once
// The home screen as the home scene sees it: a story handler that writes down what it is asked and
// owns a story machine with no active story. Scenes it is asked to run end only when a test says so.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/HomeScreenSceneServices.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "platform/Component.h"
#include "platform/json/EnumNames.h"

class FakeHomeScreen : public engine::Behaviour, public HomeScreenSceneServices {
public:
    std::vector<std::string> calls;
    std::optional<engine::OrderedSet<MetaStoryType>> available;

    Meta* GetMeta() const override {
        if (!_meta) _meta = Meta::Create(const_cast<FakeHomeScreen*>(this), MetaStoryType::None);
        return _meta.get();
    }
    ::ScenariosManager* ScenariosManager() const override { return nullptr; }
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() override { return available; }
    void PrepareBeforeStoryStarted(MetaStory* story) override { calls.push_back("prepare " + Name(story)); }
    void RestoreAfterStoryCompleted(MetaStory* story) override {
        calls.push_back("completed " + Name(story));
    }
    void RestoreAfterStoryInterrupted(MetaStory* story) override {
        calls.push_back("interrupted " + Name(story));
    }
    void ShopStoryStepWasCompleted(MetaStory* story) override { calls.push_back("paid " + Name(story)); }
    void ShowShop(std::shared_ptr<IPaidProduct>, std::function<void(bool)>) override {
        calls.push_back("shop");
    }
    void RunScenario(const MetaStoryStepData& stepData, std::function<void()>) override {
        calls.push_back("run " + stepData.Id());
    }
    void SkipScenario(const MetaStoryStepData& stepData) override {
        calls.push_back("skip " + stepData.Id());
    }
    void UpdateMetaBubble(bool) override {}

private:
    static std::string Name(MetaStory* story) {
        if (!story) return "none";
        return std::string(engine::json::EnumToName(story->StoryType()).value_or("?"));
    }

    mutable std::shared_ptr<Meta> _meta;
};
