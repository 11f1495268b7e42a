// The walking bystander: it walks its path facing ahead when it cheers, cheers at the path's end, never
// steps aside, and takes its cheer with it when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/NPCScene.h"
#include "characters/WalkableNPC.h"
#include "platform/content/ContentLibrary.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPathComponent.h"

using namespace engine;

namespace {

using FullBody = BaseCharacter::FullBodyAnimationType;

class WalkableNPCTest : public test::NPCScene {
protected:
    // A walker whose path, on its own object, goes 2 units ahead (+z) and then 2 to the right (+x) in 1 s.
    WalkableNPC* Walker() {
        return Bystander<WalkableNPC>("Walker", {}, [](WalkableNPC& self) {
            auto* path = self.gameObject()->AddComponent<TweenPathComponent>();
            path->_waypoints = {{0, 0, 2}, {2, 0, 2}};
            path->_duration = 1;
        });
    }
    static bool Cheers(const NPC* npc) {
        const auto& wins = NPC::_positiveStandingReactionAnimations;
        return std::find(wins.begin(), wins.end(), npc->CurrentFullBodyAnimation()) != wins.end();
    }
};

TEST_F(WalkableNPCTest, ThePrefabWalkerIsABystanderWithThePathOfItsOwnObject) {
    std::vector<ContentError> errors;
    GameObject* prefab = ContentLibrary::BuildPrefab("Characters/WalkableNPC", errors);
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    auto* npc = Instantiate(*prefab->GetComponent<WalkableNPC>());
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->gameObject()->tag(), "NPC");
    EXPECT_TRUE(npc->CharacterController()->Rigidbody()->isKinematic());
    EXPECT_EQ(npc->_path.get(), npc->GetComponent<TweenPathComponent>());
    EXPECT_EQ(npc->animator->_controller, "NPC");
}

TEST_F(WalkableNPCTest, AWalkingBystanderWalksItsPathFacingAheadAndCheersOnlyAfterItsDuration) {
    WalkableNPC* npc = Walker();
    ASSERT_EQ(npc->_path.get(), npc->GetComponent<TweenPathComponent>()) << "its own object's path";
    Steps(1);
    npc->ShowReaction(NPC::Reaction::Positive, NPC::ReactionType::None);
    EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Normal) << "it walks first";
    EXPECT_GE(EmojiOver(npc), 0) << "the cheering emoji comes at once";

    Steps(12);  // 0.24 s: on the first leg
    EXPECT_GT(npc->transform()->position().z, 0.5f);
    EXPECT_NEAR(npc->transform()->forward().z, 1, 1e-3f);
    Steps(33);  // 0.9 s: on the second leg
    EXPECT_GT(npc->transform()->position().x, 1.0f);
    EXPECT_NEAR(npc->transform()->forward().x, 1, 1e-3f);
    EXPECT_FALSE(Cheers(npc));

    Steps(10);  // 1.1 s
    EXPECT_TRUE(Cheers(npc));
    EXPECT_NEAR(Vector3::Distance(npc->transform()->position(), {2, 0, 2}), 0, 1e-3f);
}

TEST_F(WalkableNPCTest, AWalkingBystanderNeverStepsAsideAndItsCheerGoesWithIt) {
    WalkableNPC* npc = Walker();
    PlayerCharacter* hero = Hero({0, 0, -3});
    Steps(1);
    npc->CharacterController()->Rigidbody()->SetIsKinematic(false);  // scared before
    Touch(npc, hero);
    EXPECT_FALSE(npc->IsMoving());
    EXPECT_EQ(EmojiOver(npc), -1);

    npc->ShowReaction(NPC::Reaction::Positive, NPC::ReactionType::None);
    const auto* id = static_cast<const engine::Object*>(npc);
    Steps(10);
    EXPECT_TRUE(Tweens::IsTweening(id));
    Destroy(npc->gameObject());
    Steps(1);
    EXPECT_FALSE(Tweens::IsTweening(id));
    Steps(60);
}

}  // namespace
