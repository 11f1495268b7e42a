/*
 * Builds a character from prefab JSON through the content library and checks both the finished
 * object and what the content check reports. The fixture writes a small content folder of its own,
 * with one girl prefab and an animator file copied from the content that HOUSEDAYS_CONTENT points
 * to. The files are written before the folder is mounted, and the scene is loaded after that. One
 * test copies the girl into the scene and follows her links; the other adds a character with no
 * fields and mounts the folder again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "characters/BaseCharacter.h"
#include "characters/CharacterFootSteps.h"
#include "characters/CharacterMotor.h"
#include "characters/CharactersFactory.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The girl as a prefab gives her: body, capsule, motor and character on the root, the animator and
// footprints on the model, a bubble anchor over the head.
constexpr const char* kGirl = R"({"root": {"name": "Girl", "components": [
    {"type": "Rigidbody", "fields": {"mass": 50, "constraints": 112}},
    {"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}},
    {"type": "CharacterMotor", "fields": {"_rigidbody": "Girl", "_capsuleCollider": "Girl"}},
    {"type": "BaseCharacter", "fields": {"_characterType": 2, "_characterController": "Girl",
        "animator": "Girl/Model", "_velocity": 4, "_speechBubbleAnchor": "Girl/Bubble",
        "_sittingAnimations": [33, 6], "_happyLoops": [39]}}],
    "children": [
        {"name": "Model", "components": [
            {"type": "Animator", "fields": {"_controller": "Girl"}},
            {"type": "CharacterFootSteps", "fields": {"_leftFootStep": "Girl/Model/Left",
                                                      "_rightFootStep": "Girl/Model/Right"}}],
         "children": [{"name": "Left", "components": [{"type": "MeshRenderer", "fields": {}}]},
                      {"name": "Right", "components": [{"type": "MeshRenderer", "fields": {}}]}]},
        {"name": "Bubble", "position": [0, 2.1, 0]}]}})";

// A character placed without what it moves and plays with.
constexpr const char* kBare = R"({"root": {"name": "Stranger", "components": [
    {"type": "BaseCharacter", "fields": {}}]}})";

class CharacterContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("HOUSEDAYS_CONTENT");
        // A fatal failure in SetUp also keeps the test body from running, so a null pointer never
        // reaches the path built below.
        ASSERT_NE(content, nullptr);
        std::filesystem::create_directories(folder.Path() / "prefabs" / "Characters");
        std::filesystem::create_directories(folder.Path() / "animators");
        // The prefab's Animator names the controller "Girl", so this file has to be in the folder
        // for that name to resolve.
        std::filesystem::copy(std::filesystem::path(content) / "animators" / "Girl.json",
                              folder.Path() / "animators" / "Girl.json");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before Mount reads them.
        std::ofstream(folder.Path() / "project.json") << R"({"layers": {}})";
        std::ofstream(folder.Path() / "prefabs" / "Characters" / "Girl.json") << kGirl;
        ASSERT_TRUE(ContentLibrary::Mount(folder.Path()));
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    // Puts the bare character beside the girl, who stays in the folder. The findings expected
    // later therefore also show that she adds none.
    void AddBare() {
        std::ofstream(folder.Path() / "prefabs" / "Characters" / "Stranger.json") << kBare;
        ASSERT_TRUE(ContentLibrary::Mount(folder.Path()));
    }

    // Declared before the engine, so it is destroyed after it: the folder outlives whatever the
    // engine still holds.
    testing_support::TempFolder folder;
    Engine engine;
};

TEST_F(CharacterContentTest, ACharacterPrefabReadsEveryPartAndPassesTheCheck) {
    std::vector<ContentError> errors;
    GameObject* prefab = ContentLibrary::BuildPrefab("Characters/Girl", errors);
    ASSERT_NE(prefab, nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    // Copied into the world, she wakes with her parts.
    auto* girl = Instantiate(*prefab->GetComponent<BaseCharacter>());
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->CharacterType(), CharacterType::Girl);
    EXPECT_FLOAT_EQ(girl->DefaultVelocity(), 4);
    ASSERT_NE(girl->CharacterController(), nullptr);
    EXPECT_EQ(girl->CharacterController()->Rigidbody(), girl->GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(girl->CharacterController()->DefaultRadius(), 0.35f);
    EXPECT_EQ(girl->AnimatorTransform()->gameObject()->name(), "Model");
    EXPECT_NE(girl->animator->runtimeAnimatorController(), nullptr);
    // The bubble anchor is a child 2.1 above the root, and the copy stands at the origin, so the
    // local offset is also the world position.
    EXPECT_TRUE(Approximately(girl->GetBubblePosition(), {0, 2.1f, 0}));
    using FullBody = BaseCharacter::FullBodyAnimationType;
    // The prefab stores animations as numbers: 33 and 6 must come back in that order as
    // Action_Sit_Idle and Sitting_Typing, and 39 as Girl_Happy. Renumbering the enum would change
    // what existing prefabs play.
    EXPECT_EQ(girl->_sittingAnimations,
              (std::vector<FullBody>{FullBody::Action_Sit_Idle, FullBody::Sitting_Typing}));
    EXPECT_EQ(girl->_happyLoops, std::vector<FullBody>{FullBody::Girl_Happy});
    auto* steps = girl->animator->GetComponent<CharacterFootSteps>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->_leftFootStep->gameObject()->name(), "Left");

    EXPECT_TRUE(ContentCheck::Run().empty());
}

TEST_F(CharacterContentTest, TheCheckNamesTheFileTheObjectAndWhatTheCharacterLacks) {
    AddBare();
    std::vector<std::string> found;
    for (const ContentError& error : ContentCheck::Run()) {
        EXPECT_EQ(error.file, "prefabs/Characters/Stranger.json") << error.ToString();
        EXPECT_EQ(error.objectPath, "Stranger") << error.ToString();
        found.push_back(error.field);
    }
    // Comparing whole vectors fixes the order of the findings as well, and fails on an extra one.
    EXPECT_EQ(found,
              (std::vector<std::string>{"BaseCharacter._characterController", "BaseCharacter.animator"}));
}

}  // namespace
