// The fear zone: its drop zone opens once every listed bystander has been scared, and stays shut while
// the hero carries the extinguisher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/FireExtinguisher.h"
#include "level/NPCFearTrigger.h"
#include "level/ObjectTriggerZone.h"
#include "support/FakeNpc.h"

using namespace engine;
using namespace carrying;

namespace {

// A bystander whose fright the test raises; its reactions do not matter here.
class Bystander : public FakeNpc {
public:
    void ShowReaction(Reaction, ReactionType) override {}
};

class NPCFearTriggerTest : public CarryingScene {
protected:
    // A fresh level's worth for each case: the hero, what it may carry, two bystanders and the zones.
    void Build() {
        // Forgets the pointers of the case before, so npcs[0] and npcs[1] are the two bystanders
        // made below; the earlier objects are not destroyed here.
        npcs.clear();
        hero = Holder<FakeHero>("Hero");
        extinguisher = Portable<FireExtinguisher>("Extinguisher", {3, 0.2f, 0});
        box = Portable("Box", {-3, 0.2f, 0});
        for (const char* name : {"Guest", "Neighbour"})
            npcs.push_back(Object(name, {0, 0, 5})->AddComponent<Bystander>());
        dropZone = Object("PurpleZone", {0, 0, -5})->AddComponent<ObjectTriggerZone>();
        dropZone->_color = ObjectColor::Purple;
        GameObject* object = Object("FearZone", {});
        // Kept inactive until the bystanders, the hero and the drop zone are set, so the trigger
        // has all of them when it is activated.
        object->SetActive(false);
        fear = object->AddComponent<NPCFearTrigger>();
        // This list decides how many scares are needed: with two bystanders, the zone opens at the
        // second one.
        for (Bystander* npc : npcs) fear->_npcs.emplace_back(npc);
        fear->_playerCharacter = hero;
        fear->_objectTriggerZone = dropZone;
        object->SetActive(true);
    }

    FakeHero* hero = nullptr;
    FireExtinguisher* extinguisher = nullptr;
    PortableObject* box = nullptr;
    std::vector<Bystander*> npcs;
    ObjectTriggerZone* dropZone = nullptr;
    NPCFearTrigger* fear = nullptr;
};

TEST_F(NPCFearTriggerTest, TheDropZoneOpensOnceEverybodyIsScaredAndNotWhileTheExtinguisherIsCarried) {
    enum class Do { ScareFirst, ScareFirstAgain, ScareSecond, TakeExtinguisher, TakeBox, Drop };
    struct Step {
        Do action;
        bool open;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case both scares come while the extinguisher is in hand. Putting it down opens
    // the zone with no further scare, so the scares are remembered while it is shut, and taking
    // the extinguisher again shuts it without losing them.
    const Case cases[] = {
        {"the second scare opens it",
         {{Do::ScareFirst, false}, {Do::ScareFirstAgain, false}, {Do::ScareSecond, true}}},
        {"the extinguisher in hand keeps it shut until it is put down",
         {{Do::TakeExtinguisher, false},
          {Do::ScareFirst, false},
          {Do::ScareSecond, false},
          {Do::Drop, true},
          {Do::TakeExtinguisher, false},
          {Do::Drop, true}}},
        {"anything else in hand leaves it open",
         {{Do::ScareFirst, false}, {Do::ScareSecond, true}, {Do::TakeBox, true}, {Do::Drop, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        EXPECT_FALSE(dropZone->Active()) << "shut from the start";
        // A balance that must end at 0: each event adds one and each expected change of state
        // takes one off. The handler is added after the check that the zone is shut, so nothing
        // from the setup is counted.
        int changes = 0;
        dropZone->ActiveStateChanged.Add([&changes](bool) { ++changes; });
        // The state expected after the previous step; it starts as false to match the check above.
        bool open = false;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            switch (c.steps[i].action) {
                case Do::ScareFirst:
                    npcs[0]->ImScared.Raise(true);
                    break;
                case Do::ScareFirstAgain:
                    // The same bystander reports a second time. If that counted as another scare,
                    // the total would reach two and the zone would open a step too early.
                    npcs[0]->ImScared.Raise(false);
                    break;
                case Do::ScareSecond:
                    npcs[1]->ImScared.Raise(true);
                    break;
                case Do::TakeExtinguisher:
                    hero->TakePortableObject(extinguisher);
                    break;
                case Do::TakeBox:
                    hero->TakePortableObject(box);
                    break;
                case Do::Drop:
                    hero->DropPortableObject();
                    break;
            }
            EXPECT_EQ(dropZone->Active(), c.steps[i].open);
            // In the second case the expected states are shut, shut, shut, open, shut, open: three
            // changes, so three events bring the balance back to 0. An event without a change,
            // such as one for taking the box, would leave it at 1, and a missing event at -1.
            if (c.steps[i].open != open) --changes;
            open = c.steps[i].open;
        }
        EXPECT_EQ(changes, 0) << "the zone says so only when it changes";
        // Holds for each case, including the first with its three reports, since a bystander
        // counts once.
        EXPECT_EQ(fear->Scared(), 2);
    }
}

}  // namespace
