/*
 * Checks that a resource's template is built on demand, shared between loads, dropped when unused,
 * and refused under a bad path. SetUp registers a builder for one path, and the static count built
 * shows how often that builder ran. The count outlives each fixture, so a test that reads it sets
 * it to zero first.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"

using namespace engine;

namespace {

class Coin : public Behaviour {
public:
    int value = 5;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Resources::Register("Effects/Coin", [] {
            auto* root = GameObject::Create("Coin");
            root->AddComponent<Coin>();
            ++built;
            return root;
        });
    }
    static inline int built = 0;
    Engine engine;
};

TEST_F(ResourcesTest, ATemplateIsBuiltOnceAndCopiedAwake) {
    built = 0;
    auto* coin = Resources::Load<Coin>("Effects/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(Resources::Load("Effects/Coin"), coin->gameObject());
    EXPECT_EQ(built, 1);
    // The template exists by now but must not count as an object of the scene; the search finds a
    // Coin once Instantiate has made a copy.
    EXPECT_EQ(FindObjectOfType<Coin>(), nullptr);
    auto* copy = Instantiate(*coin);
    EXPECT_EQ(copy->value, 5);
    EXPECT_EQ(FindObjectOfType<Coin>(), copy);
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsKeepsTemplatesSomeoneHolds) {
    built = 0;
    Ref<Coin> held(Resources::Load<Coin>("Effects/Coin"));
    Resources::UnloadUnusedAssets();
    engine.Tick(0.01f);
    EXPECT_TRUE(held);
    EXPECT_EQ(Resources::Load<Coin>("Effects/Coin"), held.get());
    // Lets go of the one holder. The next unload may then drop the template, so the Load after it
    // builds a second time and the count goes from 1 to 2.
    held = nullptr;
    Resources::UnloadUnusedAssets();
    engine.Tick(0.01f);
    Resources::Load("Effects/Coin");
    EXPECT_EQ(built, 2);
}

TEST_F(ResourcesTest, UnsafeOrUnknownNamesAreRefused) {
    LogCapture log;
    for (const char* name :
         {"", "../secret", "Effects/../Coin", "/Coin", "Effects\\Coin", "Effects//Coin", "Coin/"}) {
        EXPECT_EQ(Resources::Load(name), nullptr) << name;
    }
    // One error for each of the seven names above. A well-formed but unregistered name takes
    // another path with a message of its own.
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 7);
    EXPECT_EQ(Resources::Load("Effects/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "nothing is known"), 1);
    EXPECT_TRUE(Resources::IsSafeName("Scenarios/step_1"));
}

}  // namespace
