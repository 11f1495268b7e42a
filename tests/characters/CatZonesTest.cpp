/*
 * Checks how the home cat reacts to objects thrown into its food and toilet zones or against a
 * reacting object. The tests call the trigger and collision handlers directly with colliders built
 * for the purpose, so no physics contact is needed. Reactions are read from the recording emoji
 * component, and walks from the cat's position after a stretch of simulated time. The cat has to
 * be made before any zone, because zones are wired to it and to its emoji.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeCharacterScene.h"
#include "characters/CatCollisionReaction.h"
#include "characters/CatFoodTriggerZone.h"
#include "characters/CatToiletTriggerZone.h"
#include "level/PortableObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"

using namespace engine;

namespace {

// The two lists differ, so the recorded list tells which reaction was chosen.
const std::vector<int> kPositive{20, 21};
const std::vector<int> kNegative{22};

// What is thrown at the cat's zones: a carryable object of a colour, or a box without any.
Collider* Thrown(const std::string& name, ObjectColor color, bool carryable = true) {
    auto* box = GameObject::Create(name)->AddComponent<BoxCollider>();
    // Without the carryable part the colour argument goes unused, and the box has no colour to be
    // found.
    if (carryable) box->gameObject()->AddComponent<PortableObject>()->_color = color;
    return box;
}

class CatZonesTest : public test::HomeCharacterScene {
protected:
    void SetUp() override {
        // The base set-up comes first, since the cat needs the scene it prepares.
        HomeCharacterScene::SetUp();
        cat = MakeCat({0, 0, 0});
    }
    template <class TZone>
    TZone* MakeZone(Vector3 position) {
        auto* object = GameObject::Create("Zone");
        object->transform()->SetPosition(position);
        auto* zone = object->AddComponent<TZone>();
        // Fish is the accepted colour in every zone made here; the tests throw other colours to be
        // refused.
        zone->_color = ObjectColor::Fish;
        zone->_objectHomeEmoji = emoji;
        zone->_catController = cat;
        zone->_positiveReactions = kPositive;
        zone->_negativeReactions = kNegative;
        return zone;
    }

    CatController* cat = nullptr;
    LogCapture log;
};

TEST_F(CatZonesTest, TheBowlPleasesTheCatWithItsColourOnlyAndCallsItOver) {
    struct Case {
        const char* what;
        ObjectColor color;
        bool carryable;
        std::vector<int> emoji;
        bool walks;
    };
    const Case cases[] = {
        {"the bowl's colour", ObjectColor::Fish, true, kPositive, true},
        {"another colour", ObjectColor::Steak, true, kNegative, false},
        {"no colour on the collider", ObjectColor::Fish, false, kNegative, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the cat near the bowl, so position and record are reset to keep
        // the cases independent.
        cat->transform()->SetPosition({0, 0, 0});
        emoji->shown.clear();
        auto* bowl = MakeZone<CatFoodTriggerZone>({2, 0, 0});
        bowl->OnTriggerEnter(Thrown("Thrown", c.color, c.carryable));
        // The whole record is compared, so a missing reaction or a second one fails as well as a
        // wrong one.
        EXPECT_EQ(emoji->shown, std::vector<std::vector<int>>{c.emoji});
        Seconds(1);
        float x = cat->transform()->position().x;
        if (c.walks) {
            EXPECT_NEAR(x, 1, 0.1f) << "the cat walks to the bowl at speed 1";
            Seconds(1.5f);
            // By now 2.5 seconds have passed for a way of 2 at speed 1, so the walk is over; 0.45
            // allows for stopping short of the bowl.
            EXPECT_NEAR(x = cat->transform()->position().x, 2, 0.45f);
            EXPECT_FALSE(cat->ActiveAnimationState() == nullptr);
        } else {
            EXPECT_EQ(x, 0) << "the cat stays";
        }
        Destroy(bowl->gameObject());
        engine.Tick(kFrame);
    }
}

TEST_F(CatZonesTest, TheToiletTakesItsColourOnlyAndThenTheCatGoesToItsSpot) {
    auto* zone = MakeZone<CatToiletTriggerZone>({0, 0, 0});
    Collider* toiletBox = Thrown("CatToilet", ObjectColor::None);
    zone->_catToilet = toiletBox->gameObject()->GetComponent<PortableObject>();
    zone->_catTarget = GameObject::Create("CatTarget")->transform();
    zone->_catTarget->SetPosition({0, 0, -3});

    // The wrong object goes first, while the toilet prop is still in place, so the same zone can
    // then show that it was left unaffected.
    zone->OnTriggerEnter(Thrown("Wrong", ObjectColor::Steak));
    Seconds(1);
    EXPECT_TRUE(emoji->shown.empty()) << "a wrong object shows nothing";
    EXPECT_TRUE(toiletBox->gameObject()->activeSelf());
    EXPECT_EQ(cat->transform()->position(), Vector3::zero());

    zone->OnTriggerEnter(Thrown("Right", ObjectColor::Fish));
    EXPECT_FALSE(toiletBox->gameObject()->activeSelf()) << "the toilet prop goes";
    // The request for the effect shows up in this scene as a logged error mentioning "factory",
    // and the test counts that message as proof that it was made once.
    EXPECT_EQ(log.Count(LogLevel::Error, "factory"), 1) << "its puff is asked of the effects";
    Seconds(0.5f);
    EXPECT_NEAR(cat->transform()->position().z, -1.5f, 0.15f) << "at speed 3, from the frame it is asked";
    EXPECT_TRUE(emoji->shown.empty()) << "pleased only once there";
    // The spot is 3 away, so at speed 3 this second half completes the walk and the reaction
    // becomes due.
    Seconds(0.5f);
    EXPECT_EQ(emoji->shown, std::vector<std::vector<int>>{kPositive});
}

TEST_F(CatZonesTest, ACollisionWithACarryableOfItsColourShowsTheEmoji) {
    auto* reaction = GameObject::Create("Cushion")->AddComponent<CatCollisionReaction>();
    reaction->_objectHomeEmoji = emoji;
    reaction->_objectColor = ObjectColor::Purple;
    reaction->_reactions = kPositive;

    // The colour is searched on the collider and above it.
    Collider* matching = Thrown("Purple", ObjectColor::Purple);
    // The handle has a collider but no colour of its own; a match is possible only through its
    // parent.
    auto* child = GameObject::Create("Handle", matching->transform())->AddComponent<BoxCollider>();
    reaction->OnCollisionEnter(Collision(child, nullptr));
    reaction->OnCollisionEnter(Collision(Thrown("Green", ObjectColor::Green), nullptr));
    reaction->OnCollisionEnter(Collision(Thrown("Plain", ObjectColor::Purple, false), nullptr));
    // One entry after three collisions: the handle's counted, while the green object and the box
    // without a colour added nothing.
    EXPECT_EQ(emoji->shown, std::vector<std::vector<int>>{kPositive});
}

}  // namespace
