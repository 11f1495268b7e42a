#pragma once
// The story machine on its own: a home double that records what the machine asks of it and keeps the
// callbacks of its scenes and its shop, and openers of the dialog and purchase screens that keep
// theirs, so that a test decides when each one answers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "home/IMetaHandler.h"
#include "home/IPaidProduct.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/MetaStoryPurchaseScreenServices.h"
#include "home/MetaStoryScreenServices.h"
#include "home/MetaStoryShopStep.h"
#include "platform/Object.h"
#include "platform/OrderedMap.h"
#include "platform/json/EnumNames.h"

namespace testing_support {

template <class E>
std::string NameOf(E value) {
    return std::string(engine::json::EnumToName(value).value_or("?"));
}

inline std::string StoryName(const MetaStory* story) {
    return story ? NameOf(story->StoryType()) : "none";
}

// Records what the machine asks; `Owner` is the engine object it is (a plain one, or a component for
// a home scene's registry), `Handler` the handler interface it implements.
template <class Owner, class Handler = IMetaHandler>
class FakeMetaHandlerOf : public Owner, public Handler {
public:
    ::ScenariosManager* ScenariosManager() const override { return runner; }
    std::optional<engine::OrderedSet<MetaStoryType>> GetAvailableMetaStories() override { return available; }
    void PrepareBeforeStoryStarted(MetaStory* story) override {
        calls.push_back("prepare " + StoryName(story));
    }
    void RestoreAfterStoryCompleted(MetaStory* story) override {
        calls.push_back("completed " + StoryName(story));
        if (onCompleted) onCompleted(story);
    }
    void RestoreAfterStoryInterrupted(MetaStory* story) override {
        calls.push_back("interrupted " + StoryName(story));
    }
    void ShopStoryStepWasCompleted(MetaStory* story) override { calls.push_back("paid " + StoryName(story)); }
    void ShowShop(std::shared_ptr<IPaidProduct> paidProduct, std::function<void(bool)> callback) override {
        calls.push_back("shop " + NameOf(paidProduct->HouseType()));
        shop = std::move(callback);
    }
    void RunScenario(const MetaStoryStepData& stepData, std::function<void()> callback) override {
        calls.push_back((callback ? "run " : "run quietly ") + stepData.Id());
        if (callback) scenes[stepData.Id()] = std::move(callback);
    }
    void SkipScenario(const MetaStoryStepData& stepData) override {
        calls.push_back("skip " + stepData.Id());
    }
    void UpdateMetaBubble(bool afterInterruption) override {
        calls.push_back(afterInterruption ? "bubble kept" : "bubble");
    }

    // Ends the scene of that id, as the runner would.
    void EndScene(const std::string& id) {
        auto callback = std::move(scenes.at(id));
        scenes.erase(id);
        callback();
    }
    void AnswerShop(bool bought) {
        auto callback = std::move(shop);
        shop = nullptr;
        callback(bought);
    }
    // The calls since the last look.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    ::ScenariosManager* runner = nullptr;
    // What the home does besides when a story ends.
    std::function<void(MetaStory*)> onCompleted;
    std::optional<engine::OrderedSet<MetaStoryType>> available;
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> scenes;
    std::function<void(bool)> shop;
};

using FakeMetaHandler = FakeMetaHandlerOf<engine::Object>;

class FakeDialogScreen : public MetaStoryScreenServices {
public:
    void Show(const MetaStoryStepData& stepData, std::function<void()> closed) override {
        shown.push_back(stepData.Messages().empty() ? "" : stepData.Messages().front().Message());
        this->closed = std::move(closed);
    }
    void Close() { std::exchange(closed, nullptr)(); }

    std::vector<std::string> shown;
    std::function<void()> closed;
};

class FakePurchaseScreen : public MetaStoryPurchaseScreenServices {
public:
    void Show(const MetaStoryShopStep::MetaStoryShopContainer& container,
              std::function<void(bool)> closed) override {
        shown.push_back(container.SData().Id());
        this->closed = std::move(closed);
    }
    void Close(bool bought) { std::exchange(closed, nullptr)(bought); }

    std::vector<std::string> shown;
    std::function<void(bool)> closed;
};

class StoryMachineFixture : public SavedProgressFixture {
protected:
    StoryMachineFixture() {
        MetaStoryScreenServices::SetInstance(dialogs);
        MetaStoryPurchaseScreenServices::SetInstance(purchases);
    }
    ~StoryMachineFixture() override {
        MetaStoryScreenServices::SetInstance(nullptr);
        MetaStoryPurchaseScreenServices::SetInstance(nullptr);
    }

    void MakeAvailable(std::initializer_list<MetaStoryType> types) { handler.available.emplace(types); }

    FakeMetaHandler handler;
    std::shared_ptr<FakeDialogScreen> dialogs = std::make_shared<FakeDialogScreen>();
    std::shared_ptr<FakePurchaseScreen> purchases = std::make_shared<FakePurchaseScreen>();
};

}  // namespace testing_support
