// The authored chest: its own fill material scaled with the canvas, and the opening clip's two
// moments, each calling back once per opening.
#include "screens/Chest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/InterfaceTestKit.h"

using namespace engine;

namespace {

// Each tick advances the game by this step, so the moments of the clip can be placed to a
// hundredth of a second.
constexpr float kFrame = 0.01f;

class ChestTest : public ::testing::Test {
protected:
    // The content is mounted first because Make loads the authored chest from it. The scene
    // builder is empty, so a test starts with no objects built by the scene.
    ChestTest() {
        EXPECT_TRUE(ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        game.Tick(kFrame);
    }

    // The tick after Instantiate gives the copy its first frame, so tests see a chest that has
    // already set up its material. Returns null, with a failure recorded, when the authored chest
    // cannot be loaded.
    Chest* Make(Transform* parent = nullptr) {
        const Chest* original = Resources::Load<Chest>("Interface/Chest");
        EXPECT_NE(original, nullptr);
        if (!original) return nullptr;
        Chest* chest = Instantiate(*original, parent);
        game.Tick(kFrame);
        return chest;
    }
    // Plays on until `seconds` have passed since the call.
    void Play(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 64.99 for 0.65
        // seconds would be cut to 64 frames instead of 65.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) game.Tick(kFrame);
    }
    // Needs a chest that has a material, since it asks the material itself whether the fill
    // keyword is on.
    static bool FillShown(const Chest* chest) {
        return chest->material()->IsKeywordEnabled(Chest::FillKeyword);
    }

    Engine game;
    // The callbacks append here, so one comparison checks their order as well as how often they
    // ran.
    std::vector<std::string> journal;
};

TEST_F(ChestTest, EachChestFillsItsOwnCopyOfTheMaterial) {
    Chest* first = Make();
    Chest* second = Make();
    ASSERT_TRUE(first && second && first->material() && second->material());
    EXPECT_NE(first->material(), second->material());
    EXPECT_NE(first->material(), first->_materialAsset);
    EXPECT_EQ(first->_meshRenderer->sharedMaterial(), first->material());
    EXPECT_TRUE(FillShown(first));
    EXPECT_FLOAT_EQ(first->Progress(), 1);

    // The value above 1 reaches the material unclamped. The second chest stays at 0, which it
    // could not do if the two shared one material.
    first->SetProgress(1.05f);
    EXPECT_FLOAT_EQ(first->material()->GetFloat(Chest::FillProgress), 1.05f);
    EXPECT_FLOAT_EQ(second->material()->GetFloat(Chest::FillProgress), 0);
    // These chests have no canvas above them, so the bounds arrive as authored, without scaling.
    EXPECT_FLOAT_EQ(first->material()->GetFloat(Chest::FillLerpStart), first->_fillLerpStart);
    EXPECT_FLOAT_EQ(first->material()->GetFloat(Chest::FillLerpEnd), first->_fillLerpEnd);
}

TEST_F(ChestTest, FillBoundsFollowTheCanvasScale) {
    Canvas* canvas = testing_support::CreateCanvas("Screen", 1);
    const Chest* original = Resources::Load<Chest>("Interface/Chest");
    ASSERT_NE(original, nullptr);
    // Authored at canvas scale 2, with the fill the other way round.
    GameObject* copy = Instantiate(*original->gameObject(), canvas->transform());
    // The fields are set between Instantiate and the first tick, so the bounds are worked out from
    // these values and not from the authored ones.
    auto* chest = copy->GetComponent<Chest>();
    chest->_baseCanvasScale = 2;
    chest->_inverseFill = true;
    chest->_fillLerpStart = 0.8f;
    chest->_fillLerpEnd = 0.2f;
    chest->_fillPlaneXRotation = 15;
    game.Tick(kFrame);
    // The screen canvas sets its own scale; the bounds take its share of the authored one.
    float share = canvas->transform()->localScale().y / 2;
    const MaterialPtr& material = chest->material();
    // For example, a canvas scale of 1 would give a share of 0.5, so bounds of 0.4 and 0.1 and a
    // total of 0.3.
    EXPECT_FLOAT_EQ(material->GetFloat(Chest::FillLerpStart), 0.8f * share);
    EXPECT_FLOAT_EQ(material->GetFloat(Chest::FillLerpEnd), 0.2f * share);
    EXPECT_FLOAT_EQ(material->GetFloat(Chest::PlaneRotationX), 15);
    EXPECT_FLOAT_EQ(material->GetFloat(Chest::InverseFill), 1);
    // The start lies above the end here, yet the total is the positive distance between them, 0.8
    // - 0.2 = 0.6, times the share.
    EXPECT_FLOAT_EQ(material->GetFloat(Chest::TotalFill), 0.6f * share);
}

TEST_F(ChestTest, TheOpeningCallsThePuffThenTheOpenedMomentOnce) {
    // Both values of the flag must keep the same timing, so each run uses a fresh chest and an
    // empty journal.
    for (bool jump : {true, false}) {
        SCOPED_TRACE(jump);
        journal.clear();
        Chest* chest = Make();
        ASSERT_NE(chest, nullptr);
        chest->PlayOpen([this] { journal.push_back("poof"); }, [this] { journal.push_back("opened"); }, jump);
        // No tick has run since PlayOpen, so the call itself switches the fill off.
        EXPECT_FALSE(FillShown(chest));
        // The three stretches add up to 0.65, 0.80 and 1.00 seconds: the puff falls between the
        // first two, the opened moment between the last two.
        Play(0.65f);
        EXPECT_TRUE(journal.empty());
        Play(0.15f);
        EXPECT_EQ(journal, (std::vector<std::string>{"poof"}));
        Play(0.2f);
        EXPECT_EQ(journal, (std::vector<std::string>{"poof", "opened"}));
        // The clip's events again, with nothing pending, do nothing.
        chest->ChestPoof();
        chest->ChestOpened();
        EXPECT_EQ(journal.size(), 2u);
        // The progress still reaches the material, but the fill stays off.
        chest->SetProgress(0.4f);
        EXPECT_FLOAT_EQ(chest->material()->GetFloat(Chest::FillProgress), 0.4f);
        EXPECT_FALSE(FillShown(chest));
    }
}

// Both openings are requested before any frame runs. The first pair of callbacks is dropped,
// neither called early nor kept for later, and 1.2 seconds is long enough for both moments of the
// clip.
TEST_F(ChestTest, ASecondOpeningReplacesTheFirstCallbacks) {
    Chest* chest = Make();
    ASSERT_NE(chest, nullptr);
    chest->PlayOpen([this] { journal.push_back("poof 1"); }, [this] { journal.push_back("opened 1"); }, true);
    chest->PlayOpen([this] { journal.push_back("poof 2"); }, [this] { journal.push_back("opened 2"); }, true);
    Play(1.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"poof 2", "opened 2"}));
    chest->PlayIdle();
    EXPECT_TRUE(chest->_animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The component is added to an empty object with none of its parts set, so idling, opening with
// null callbacks and setting progress must all cope with that. Two progress calls leave one
// warning and the last value, 0.6.
TEST_F(ChestTest, WithoutAMaterialTheProgressIsOnlyRememberedAndLoggedOnce) {
    // The capture starts before the chest exists, so a warning from its very first frame would be
    // counted too.
    LogCapture log;
    auto* chest = GameObject::Create("BareChest")->AddComponent<Chest>();
    game.Tick(kFrame);
    EXPECT_EQ(chest->material(), nullptr);
    chest->SetProgress(0.3f);
    chest->SetProgress(0.6f);
    chest->PlayIdle();
    chest->PlayOpen(nullptr, nullptr, false);
    EXPECT_FLOAT_EQ(chest->Progress(), 0.6f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no fill material"), 1);
}

}  // namespace
