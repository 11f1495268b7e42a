// The police zone of a cleaning day: cops inside stop the hero that comes without the mop or puts
// something down, and hand it the mop 2 s later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/IColoredObject.h"
#include "level/MopDropTrigger.h"
#include "support/FakeNpc.h"

using namespace engine;
using namespace carrying;

namespace {

// A bystander with its colour marker and its body's collider on one object, as the cops are placed.
class Cop : public FakeNpc, public IColoredObject {
public:
    ::ObjectColor color = ::ObjectColor::Yellow;
    // Every animation the trigger asks for, in order, so a test can compare the whole list and
    // catch a repeated request as well as a wrong one.
    std::vector<BaseCharacterReactionAnimationType> reactions;

    ::ObjectColor ObjectColor() const override { return color; }
    void ShowReaction(Reaction, ReactionType) override {}
    void SetReactionAnimation(BaseCharacterReactionAnimationType animation) override {
        reactions.push_back(animation);
    }
};

class Hero : public FakeHero {
public:
    // Grows with each top animation set on the hero; Warnings() counts the Hands_Up entries in it,
    // so a test that counts per case has to clear it.
    std::vector<BaseCharacterTopAnimationType> animations;
    void SetTopAnimation(BaseCharacterTopAnimationType animation) override {
        animations.push_back(animation);
    }
};

class MopDropTriggerTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        hero = Holder<Hero>("Hero", {0, 0.5f, -5});
        mop = Portable("Mop", {5, 0.2f, 5}, [](PortableObject& object) {
            object._topAnimationType = BaseCharacterTopAnimationType::Cleaning;
        });
        box = Portable("Box", {-5, 0.2f, 5});
        // The zone has no volume: the test says what enters and leaves.
        GameObject* object = Object("MopZone", {2, 1, 0});
        // The object is inactive while the component is added and its fields are filled, so
        // colour, hero and mop are in place by the time it is activated.
        object->SetActive(false);
        zone = object->AddComponent<MopDropTrigger>();
        zone->_color = ObjectColor::Yellow;
        zone->_playerCharacter = hero;
        zone->_mop = mop;
        object->SetActive(true);
    }

    // The collider sits on the cop's own object because Enter and Exit look it up there. All cops
    // stand at x 6, y 0, and the check of the cop's facing depends on that place.
    Cop* AddCop(const std::string& name, ObjectColor color = ObjectColor::Yellow) {
        GameObject* object = Object(name, {6, 0, 0});
        object->AddComponent<CapsuleCollider>();
        Cop* cop = object->AddComponent<Cop>();
        cop->color = color;
        return cop;
    }
    // Calls the zone's handler directly and moves nothing, so a thing counts as inside until Exit
    // is called for it, wherever it stands.
    void Enter(Component* thing) { zone->OnTriggerEnter(thing->GetComponent<Collider>()); }
    void Exit(Component* thing) { zone->OnTriggerExit(thing->GetComponent<Collider>()); }
    // The cast cuts off a fraction of a frame, so the time run is never longer than asked for.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame)); }

    int Warnings() const {
        return static_cast<int>(std::count(hero->animations.begin(), hero->animations.end(),
                                           BaseCharacterTopAnimationType::Hands_Up));
    }

    Hero* hero = nullptr;
    PortableObject* mop = nullptr;
    PortableObject* box = nullptr;
    Ref<MopDropTrigger> zone;
};

TEST_F(MopDropTriggerTest, WithoutCopsOfItsColourInsideTheZoneStopsNobody) {
    Cop* tourist = AddCop("Tourist", ObjectColor::Green);
    Cop* cop = AddCop("Cop");
    struct Case {
        const char* name;
        std::vector<Cop*> inside;
    };
    // Nobody leaves between the cases: the green tourist is still inside when the cop comes and
    // goes below, and must not count there either.
    const Case cases[] = {{"nobody came in", {}}, {"a bystander of another colour", {tourist}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Cop* bystander : c.inside) Enter(bystander);
        Enter(hero);
        // Tries the other cause of a warning, putting something down, after the hero's entry has
        // tried the first.
        hero->TakePortableObject(box);
        hero->DropPortableObject();
        // Longer than the 2 s before the mop is handed over, so a warning that had begun would
        // have ended in a take by now.
        Seconds(3);
        EXPECT_EQ(Warnings(), 0);
        EXPECT_FALSE(stick->lockMotion);
        EXPECT_EQ(hero->TakenObject(), nullptr);
        EXPECT_EQ(stick->playerTakes, 0);
    }
    // A cop who walked out again watches no more.
    hero->TakePortableObject(mop);
    // The hero already holds the mop here, so the cop's entry causes no warning by itself and the
    // zero below tests only what follows the exit.
    Enter(cop);
    Exit(cop);
    hero->DropPortableObject();
    Enter(hero);
    Seconds(3);
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(hero->TakenObject(), nullptr);
}

TEST_F(MopDropTriggerTest, TheHeroWithTheMopPassesAndPuttingItDownGetsItHandedBack) {
    Cop* cop = AddCop("Cop");
    hero->TakePortableObject(mop);
    Enter(cop);
    Enter(hero);
    EXPECT_EQ(Warnings(), 0) << "the mop in hand lets the hero in";
    // The hero has entered too, yet only the cop is listed.
    EXPECT_EQ(zone->Cops().size(), 1u);

    hero->DropPortableObject();
    EXPECT_EQ(Warnings(), 1);
    // A single entry also shows that the two entries with the mop in hand made the cop do nothing.
    EXPECT_EQ(cop->reactions, std::vector{BaseCharacterReactionAnimationType::Reaction_Angry_Cop});
    // The cop turns to the zone on the floor: from x 6 towards x 2, without tilting.
    EXPECT_NEAR(cop->transform()->forward().x, -1, 1e-4f);
    // The zone is at y 1 and the cop at y 0, so looking straight at it would give the direction
    // (-4, 1, 0), with a forward x of about -0.97. Only a turn that ignores height gives x -1 and
    // y 0.
    EXPECT_NEAR(cop->transform()->forward().y, 0, 1e-4f);
    EXPECT_TRUE(stick->lockMotion);
    EXPECT_EQ(hero->TakenObject(), nullptr);

    // Stops one frame short of 2 s, so the single frame after the checks is the one that must both
    // free the stick and hand over the mop.
    Seconds(2 - kFrame);
    EXPECT_TRUE(stick->lockMotion) << "still stopped just before 2 s";
    EXPECT_EQ(hero->TakenObject(), nullptr);
    Frames(1);
    EXPECT_FALSE(stick->lockMotion);
    EXPECT_EQ(hero->TakenObject(), mop);
    // The hero's own take at the start is not counted, as the direct takes in the first test show;
    // the 1 is the zone's handover.
    EXPECT_EQ(stick->playerTakes, 1);
}

TEST_F(MopDropTriggerTest, WalkingInWithoutTheMopIsStoppedAndHandedItUnlessTheHandsAreFull) {
    struct Case {
        const char* name;
        PortableObject* held;
        PortableObject* heldAfter;
    };
    // In both cases the stick is freed after 2 s, but the mop is given only to empty hands: a held
    // box stays where it is.
    const Case cases[] = {{"empty-handed", nullptr, mop}, {"holding a box", box, box}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with the mop in hand. It is put down here while no cop is inside, so
        // this drop raises no warning.
        hero->DropPortableObject();
        if (c.held) hero->TakePortableObject(c.held);
        // Cleared after the hands are set up, so the counts of 1 and 2 below belong to this case
        // alone.
        hero->animations.clear();
        Cop* cop = AddCop(std::string("Cop ") + c.name);
        Enter(cop);
        EXPECT_EQ(Warnings(), 1) << "whatever enters, the hero without the mop is warned";
        Enter(hero);
        EXPECT_EQ(Warnings(), 2);
        Seconds(2);
        EXPECT_FALSE(stick->lockMotion);
        EXPECT_EQ(hero->TakenObject(), c.heldAfter);
        // Without this the cop would still be watching when the next case drops the mop and takes
        // the box.
        Exit(cop);
    }
}

TEST_F(MopDropTriggerTest, AWarningDiesWithItsZone) {
    Cop* cop = AddCop("Cop");
    Enter(cop);
    ASSERT_TRUE(stick->lockMotion);
    // The level is left during the warning: the zone goes first, then everything else.
    Destroy(zone->gameObject());
    Frames(1);
    Seconds(1);
    EXPECT_EQ(hero->TakenObject(), nullptr);
    // A little over 1 s of the warning's 2 s has passed. Hero, mop and cop go before the handover
    // is due, so a warning that outlived its zone would wake up to objects that are gone.
    Destroy(hero->gameObject());
    Destroy(mop->gameObject());
    Destroy(cop->gameObject());
    // Carries the clock past the 2 s mark. The stick is asked because the hero no longer exists.
    Seconds(2);
    EXPECT_EQ(stick->playerTakes, 0) << "nothing of the warning ran after its zone had gone";
}

}  // namespace
