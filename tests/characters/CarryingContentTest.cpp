#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/GameDataManager.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/CarryingScene.h"
#include "level/HandHeldObject.h"
#include "level/PortableObjectInteractionFeedback.h"
#include "level/PropsPortableObject.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Graphics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Compares names exactly and returns the first match among the active scene's roots; children are
// not searched, and null means no root has the name.
GameObject* Root(const std::string& name) {
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() == name) return root;
    }
    return nullptr;
}

// The level's camera and hero read the saved progress as they wake, which comes after the remote
// settings override and lives in a data folder of its own.
class CarryingContentTest : public ::testing::Test {
protected:
    CarryingContentTest() {
        DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
    }
    // This body runs before the members are destroyed, so the store is closed while its temporary
    // folder still exists.
    ~CarryingContentTest() override {
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        KeyValueStore::CloseCurrent();
    }

    // Declared before the engine, so it is built first and removed last: the folder outlives
    // whatever the engine does while shutting down.
    testing_support::TempFolder folder;
    Engine engine;
};

// The test level as authored: its take registry, a box to deliver and a book to carry by hand.
TEST_F(CarryingContentTest, TheTestLevelsBoxAndBookAreCarriedAsAuthored) {
    ASSERT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
    // Capturing starts before the load, so errors from loading count as well as those of the first
    // tick.
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene("Level_Test").IsValid());
    engine.Tick(0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto* registry = ObjectsInteractionsHandler::Instance();
    ASSERT_NE(registry, nullptr);

    GameObject* boxObject = Root("Box");
    ASSERT_NE(boxObject, nullptr);
    auto* box = boxObject->GetComponent<PortableObject>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ObjectColor(), ObjectColor::Green);
    EXPECT_EQ(boxObject->layer(), LayerMask::NameToLayer("Object"));
    EXPECT_TRUE(box->AllowsTake());
    EXPECT_TRUE(registry->Contains(boxObject->GetInstanceID()));
    auto highlight = std::make_shared<Material>();
    box->Interact(true, highlight);
    // Asserted because back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(Graphics::DrawsThisFrame().empty());
    EXPECT_EQ(Graphics::DrawsThisFrame().back().mesh->name, "Crate") << "the child named Mesh";

    auto* book = Root("Book")->GetComponent<PropsPortableObject>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->_handHeld);
    EXPECT_TRUE(book->HandHeldStatic());
    HandHeldObject* pose = book->GetHandHeldObject();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->Object(), book);
    auto* hero = GameObject::Create("Hero")->AddComponent<carrying::FakeHero>();
    hero->_hand = GameObject::Create("Hand", hero->transform())->transform();
    hero->TakePortableObject(book);
    EXPECT_EQ(carrying::Attachment(book), "hand of Hero");
    // The position is local to the hand the book was just attached to, so 0.12 along z is an
    // offset from the hand and not a place in the level.
    EXPECT_TRUE(Approximately(book->transform()->localPosition(), {0, 0, 0.12f}, 1e-5f));
}

}  // namespace
