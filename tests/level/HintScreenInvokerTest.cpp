// A level's hint screen opens once, when the HUD's day announcer has gone, with the level's hint type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "level/HintScreenInvoker.h"
#include "platform/Engine.h"
#include "support/FakeHUD.h"

using namespace engine;

namespace {

using HintType = HintScreenServices::HintType;

// Records what the invoker asks for in place of opening a screen. The closed callback is noted but
// not run.
class RecordingOpener : public HintScreenServices {
public:
    void Show(Parameters parameters, std::function<void()> closed) override {
        opened.push_back(parameters.Type);
        // Once a call has brought a callback the flag stays set, whatever later calls bring.
        withCallback = withCallback || static_cast<bool>(closed);
    }
    std::vector<HintType> opened;
    bool withCallback = false;
};

class HintScreenInvokerTest : public ::testing::Test {
protected:
    HintScreenInvokerTest() {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        hud = GameObject::Create("HUD")->AddComponent<FakeHUD>();
        // The opener already exists here, because member initialisers run before the constructor's
        // body.
        HintScreenServices::SetInstance(opener);
    }
    // The instance is static and would otherwise outlast the fixture and reach the next test.
    ~HintScreenInvokerTest() override { HintScreenServices::SetInstance(nullptr); }

    HintScreenInvoker* AddInvoker(HintType type) {
        auto* object = GameObject::Create("HintScreenInvoker");
        // Kept inactive until the type is set, so that activation finds the component complete.
        object->SetActive(false);
        auto* invoker = object->AddComponent<HintScreenInvoker>();
        invoker->_hintType = type;
        object->SetActive(true);
        return invoker;
    }
    void Announce() { hud->LevelAnnouncerHiden.Raise(); }

    Engine engine;
    FakeHUD* hud = nullptr;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(HintScreenInvokerTest, ItOpensTheScreenOncePerLevelSceneWithItsType) {
    HintScreenInvoker* invoker = AddInvoker(HintType::Wire);
    EXPECT_FALSE(invoker->Shown());
    Announce();
    Announce();
    EXPECT_EQ(opener->opened, std::vector<HintType>{HintType::Wire});
    EXPECT_TRUE(invoker->Shown());
    EXPECT_FALSE(opener->withCallback) << "the level does not wait for it";

    // The next level scene brings its own invoker.
    Destroy(invoker->gameObject());
    // The destruction is carried out in the tick, which leaves the new invoker alone to answer the
    // next announcement.
    engine.Tick(0.02f);
    AddInvoker(HintType::None);
    Announce();
    EXPECT_EQ(opener->opened, (std::vector<HintType>{HintType::Wire, HintType::None}));
}

TEST_F(HintScreenInvokerTest, ItListensOnlyWhileEnabled) {
    HintScreenInvoker* invoker = AddInvoker(HintType::Wire);
    // An announcement made while disabled does not use up the single opening: Shown stays false,
    // and the first one after enabling still opens the screen.
    invoker->SetEnabled(false);
    Announce();
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_FALSE(invoker->Shown());
    invoker->SetEnabled(true);
    Announce();
    EXPECT_EQ(opener->opened.size(), 1u);
}

}  // namespace
