// Seats: who sits at the start and who sits on walking in, the tipped seat that stands everyone up,
// and the seated bystander who flees from fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/NPCScene.h"
#include "characters/SitPlace.h"
#include "level/Fire.h"
#include "level/FireTrigger.h"

using namespace engine;

namespace {

using FullBody = BaseCharacter::FullBodyAnimationType;

bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return Vector3::Distance(a, b) < tolerance;
}

class SitPlaceTest : public test::NPCScene {
protected:
    // Seated as a seat holds it: the body on the seat at its place, the bystander's own object asleep.
    static void ExpectSeated(const BaseCharacter* character, const SitPlace* seat, Vector3 place) {
        EXPECT_EQ(character->SitPlace(), seat);
        EXPECT_FALSE(character->gameObject()->activeSelf());
        EXPECT_EQ(character->AnimatorTransform()->parent(), seat->transform());
        EXPECT_TRUE(Near(character->AnimatorTransform()->localPosition(), place));
        const auto& sitting = character->_sittingAnimations;
        EXPECT_NE(std::find(sitting.begin(), sitting.end(), character->CurrentFullBodyAnimation()),
                  sitting.end());
    }
    static void ExpectStanding(const BaseCharacter* character) {
        EXPECT_EQ(character->SitPlace(), nullptr);
        EXPECT_TRUE(character->gameObject()->activeSelf());
        EXPECT_EQ(character->AnimatorTransform()->parent(), character->transform());
        EXPECT_TRUE(Near(character->AnimatorTransform()->localPosition(), {}));
    }
};

// Two places: the first two bystanders tagged "NPC" sit; one not tagged and one past the last free
// place stand where they were, and nothing the seat does later moves them.
TEST_F(SitPlaceTest, TheSeatSeatsTheListedBystandersWhileItHasPlacesAndKeepsOnlyThose) {
    NPC* first = Bystander("First", {-3, 0, 0});
    NPC* untagged = Bystander("Untagged", {-1, 0, 0});
    untagged->gameObject()->SetTag("Untagged");
    NPC* second = Bystander("Second", {1, 0, 0});
    NPC* late = Bystander("Late", {3, 0, 0});
    const std::vector<Vector3> places = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    SitPlace* seat = Seat("Bench", {0, 0, 5}, places, {first, untagged, second, late});
    SitPlace* stool = Seat("Stool", {-1, 0, 2}, {{0, 0.5f, 0}}, {untagged});
    Steps(1);
    EXPECT_TRUE(stool->_characters.empty());

    ExpectSeated(first, seat, places[0]);
    ExpectSeated(second, seat, places[1]);
    EXPECT_TRUE(Near(first->AnimatorTransform()->position(), {-0.5f, 0.5f, 5}));
    EXPECT_EQ(seat->_characters.size(), 2u);
    EXPECT_FALSE(seat->HasFreePositions());
    for (NPC* standing : {untagged, late}) {
        SCOPED_TRACE(standing->gameObject()->name());
        ExpectStanding(standing);
        seat->StandUp(standing);
        EXPECT_EQ(EmojiOver(standing), -1);
    }
    EXPECT_FALSE(seat->HasFreePositions()) << "standing up one never seated frees no place";

    // Tipped over, the seat stands both up, a unit in front of where they sat, stepping aside surprised.
    seat->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    Vector3 sat = seat->transform()->TransformPoint(places[0]);
    Steps(1);
    for (NPC* stood : {first, second}) {
        SCOPED_TRACE(stood->gameObject()->name());
        ExpectStanding(stood);
        EXPECT_EQ(EmojiOver(stood), NPC::kBumpEmoji);
        EXPECT_TRUE(stood->IsMoving());
    }
    EXPECT_TRUE(Near(first->transform()->position(), Vector3(sat.x, 0, sat.z + 1), 0.1f));
    EXPECT_TRUE(seat->_characters.empty());
    EXPECT_EQ(seat->FreeSitPositions().size(), 2u);
    Steps(60);
    EXPECT_TRUE(Near(untagged->transform()->position(), {-1, 0, 0}));
    EXPECT_TRUE(Near(late->transform()->position(), {3, 0, 0}));
}

TEST_F(SitPlaceTest, EveryoneStandsUpOnceTheSeatLeansAsFarAsItsStandUpAngle) {
    struct Case {
        float degrees;
        bool standsUp;
    };
    for (const Case& c : {Case{30, false}, Case{44.5f, false}, Case{45.5f, true}, Case{90, true}}) {
        SCOPED_TRACE(c.degrees);
        NPC* npc = Bystander("Sitter");
        SitPlace* seat = Seat("Chair", {0, 0, 5}, {{0, 0.5f, 0}}, {npc});
        Steps(1);
        ASSERT_EQ(npc->SitPlace(), seat);
        seat->transform()->SetRotation(Quaternion::Euler(c.degrees, 0, 0));
        Steps(1);
        EXPECT_EQ(npc->SitPlace() == nullptr, c.standsUp);
        EXPECT_EQ(seat->CanSeat(), !c.standsUp);
        Destroy(npc->gameObject());
        Destroy(seat->gameObject());
        Steps(1);
    }
}

// A bystander walking into the seat sits only when it is tagged "NPC", stands still, and finds a place.
TEST_F(SitPlaceTest, ABystanderWalkingInSitsOnlyOnAFreePlaceAndNotWhileOnTheMove) {
    struct Case {
        const char* name;
        const char* tag;
        bool moving;
        bool full;
        bool sits;
    };
    const Case cases[] = {
        {"standing still", "NPC", false, false, true},
        {"fleeing", "NPC", true, false, false},
        {"full seat", "NPC", false, true, false},
        {"not a bystander", "Untagged", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPC* sitter = Bystander("Sitter", {0, 0, 2});
        NPC* walker = Bystander(c.name, {0, 0, 5});
        walker->gameObject()->SetTag(c.tag);
        SitPlace* seat = Seat("Bench", {0, 0, 5}, {{0, 0.5f, 0}},
                              c.full ? std::vector<BaseCharacter*>{sitter} : std::vector<BaseCharacter*>{});
        Steps(1);
        if (c.moving) walker->Go({0, 0, 9}, 2, {});
        seat->OnTriggerEnter(walker->GetComponent<CapsuleCollider>());
        EXPECT_EQ(walker->SitPlace() == seat, c.sits);
        EXPECT_EQ(walker->gameObject()->activeSelf(), !c.sits);
        EXPECT_EQ(seat->_characters.size(), c.sits || c.full ? 1u : 0u);
        for (GameObject* object : {sitter->gameObject(), walker->gameObject(), seat->gameObject()})
            Destroy(object);
        Steps(1);
    }
}

// The fire's fright makes a seated bystander get off its seat first: the step aside of standing up shows
// its emoji, and the flight runs on from the place in front of the seat.
TEST_F(SitPlaceTest, ASeatedBystanderStandsUpBeforeItRunsFromFire) {
    GameObject* fireObject = Object("Fire", {0, 0, 6});
    auto* fire = fireObject->AddComponent<Fire>();
    fire->_active = false;
    fire->_collider = fireObject->AddComponent<BoxCollider>();
    GameObject* goalObject = GameObject::Create("FireGoal");
    goalObject->SetActive(false);
    goalObject->AddComponent<FireTrigger>()->_flames = {fire};
    goalObject->SetActive(true);
    NPC* npc = Bystander("Sitter");
    SitPlace* seat = Seat("Bench", {0, 0, 5}, {{0, 0.5f, 0}}, {npc});
    Steps(1);
    ASSERT_EQ(npc->SitPlace(), seat);

    fire->SetActive(true);
    ExpectStanding(npc);
    EXPECT_TRUE(seat->HasFreePositions());
    EXPECT_EQ(EmojiOver(npc), NPC::kBumpEmoji) << "the fright's emoji waits for the step's";
    EXPECT_TRUE(npc->IsMoving());
    EXPECT_EQ(npc->CurrentFullBodyAnimation(), FullBody::Action_Run);
    EXPECT_TRUE(Near(npc->transform()->position(), {0, 0, 6}));
}

}  // namespace
