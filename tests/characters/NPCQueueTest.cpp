// The line before a counter: it steps up after its delay, the head opens its zone and is served with
// what is dropped there, and the rest step up behind it; the line as a scene file places it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/NPCColor.h"
#include "characters/NPCQueue.h"
#include "characters/NPCScene.h"
#include "level/ObjectTriggerZone.h"
#include "platform/content/ContentCheck.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

bool OneOf(int value, const std::vector<int>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

class NPCQueueTest : public test::NPCScene {
protected:
    // Three bystanders in a line facing the counter (+z), head first, and three zones for steak; a step
    // of 1 at speed 2, so a step up takes 0.15 s of turning and 0.5 s of walking.
    void SetUp() override {
        test::NPCScene::SetUp();
        for (int i = 0; i < 3; ++i) {
            npcs.push_back(Bystander("Waiting" + std::to_string(i), {0, 0, 2.0f - static_cast<float>(i)}));
            auto* zone = Object("Zone" + std::to_string(i), {})->AddComponent<ObjectTriggerZone>();
            zone->_color = ObjectColor::Steak;
            zones.emplace_back(zone);
        }
    }
    // The line, with the zone of each bystander by number.
    void Line(const std::vector<int>& zoneOf = {0, 1, 2}) {
        GameObject* object = Object("Counter", {});
        object->SetActive(false);
        queue = object->AddComponent<NPCQueue>();
        queue->_npcs = {npcs[0], npcs[1], npcs[2]};
        for (int zone : zoneOf) queue->_triggerZones.push_back(zones[zone]);
        queue->_step = 1;
        queue->_velocity = 2;
        queue->_target = Object("Till", {4, 1, 6})->transform();
        queue->_wayOut = Object("Door", {10, 0, 0})->transform();
        object->SetActive(true);
    }

    PortableObject* Steak(const std::string& name) {
        PortableObject* steak = MakeBox(name, {-10, 0.5f, static_cast<float>(steaks++)});
        steak->_color = ObjectColor::Steak;
        return steak;
    }
    // What physics reports when the object lands in the zone.
    void Drop(int zone, Component* object) { zones[zone]->OnTriggerEnter(object->GetComponent<Collider>()); }
    std::vector<bool> Open() const {
        std::vector<bool> open;
        for (const Ref<ObjectTriggerZone>& zone : zones) open.push_back(zone->Active());
        return open;
    }
    float Z(int npc) const { return npcs[npc]->transform()->position().z; }
    // The delay and the first step up, or a serving's turn to the door and the step up after it.
    void FirstStepUp() { Steps(150 + 40); }
    void ServedStepUp() { Steps(25 + 40); }

    std::vector<NPC*> npcs;
    std::vector<Ref<ObjectTriggerZone>> zones;
    NPCQueue* queue = nullptr;
    int steaks = 0;
};

TEST_F(NPCQueueTest, ALineOfThreeIsServedInTurnAndEachServedBystanderLeavesWithItsSteak) {
    Line();
    Steps(140);
    EXPECT_NEAR(Z(0), 2, 1e-3f) << "the line waits its delay";
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
    Steps(50);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Z(i), 3.0f - static_cast<float>(i), 0.05f) << i;
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false}));
    Steps(25);
    Vector3 facing = npcs[0]->transform()->forward();
    EXPECT_NEAR(facing.x, 0.8f, 1e-2f) << "the head turned to the till, upright";
    EXPECT_NEAR(facing.y, 0, 1e-4f);
    EXPECT_NEAR(npcs[1]->transform()->forward().z, 1, 1e-4f) << "the others keep facing the line's way";

    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE(served);
        PortableObject* steak = Steak("Steak" + std::to_string(served));
        Drop(served, steak);
        EXPECT_EQ(npcs[served]->TakenObject(), steak);
        EXPECT_TRUE(OneOf(EmojiOver(npcs[served]), {0, 1, 2})) << "it cheers";
        EXPECT_EQ(queue->Waiting().size(), static_cast<std::size_t>(2 - served));
        ServedStepUp();
        std::vector<bool> open(3, false);
        if (served < 2) open[served + 1] = true;
        EXPECT_EQ(Open(), open);
        for (int behind = served + 1; behind < 3; ++behind)
            EXPECT_NEAR(Z(behind), 4.0f + static_cast<float>(served - behind), 0.15f) << behind;
    }
    Steps(350);
    for (NPC* npc : npcs) EXPECT_LT(Vector3::Distance(npc->transform()->position(), {10, 0, 0}), 0.3f);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
}

// One steak whose two colliders land in the head's zone raises two arrivals in one frame; the one
// before a served bystander reaches its place, a character of the zone's colour and the zone of the head
// left behind serve nobody.
TEST_F(NPCQueueTest, OneSteakServesOneBystanderAndTheLineStepsUpOnce) {
    Line();
    FirstStepUp();
    PortableObject* steak = Steak("Steak");
    auto* bone = steak->gameObject()->AddComponent<BoxCollider>();
    Drop(0, steak);
    zones[0]->OnTriggerEnter(bone);
    EXPECT_EQ(npcs[0]->TakenObject(), steak);
    EXPECT_EQ(npcs[1]->TakenObject(), nullptr);
    EXPECT_EQ(queue->Waiting(), (std::vector<NPC*>{npcs[1], npcs[2]}));

    PortableObject* early = Steak("Early");
    Drop(0, early);
    Drop(1, early);
    EXPECT_EQ(npcs[1]->TakenObject(), nullptr) << "the next one has not stepped up yet";
    ServedStepUp();
    EXPECT_NEAR(Z(1), 3, 0.1f) << "one step up, not two";
    EXPECT_NEAR(Z(2), 2, 0.1f);

    GameObject* cop = Bystander("Cop", {0, 0, -5})->gameObject();
    cop->AddComponent<NPCColor>()->_objectColor = ObjectColor::Steak;
    Drop(1, cop->GetComponent<NPC>());
    EXPECT_EQ(queue->Waiting().size(), 2u) << "a character walking in is not an order";
    Drop(0, early);
    EXPECT_EQ(queue->Waiting().size(), 2u) << "the zone of the one served is closed";
    Drop(1, early);
    EXPECT_EQ(npcs[1]->TakenObject(), early);
    EXPECT_EQ(queue->Waiting(), (std::vector<NPC*>{npcs[2]}));
}

// Two bystanders served at one zone: the zone is still open when the first leaves, but the next one is
// served there only once it has stepped up to the counter.
TEST_F(NPCQueueTest, AtASharedZoneTheNextBystanderIsServedOnlyOnceItReachesTheCounter) {
    Line({0, 0, 1});
    FirstStepUp();
    Drop(0, Steak("First"));
    PortableObject* second = Steak("Second");
    Drop(0, second);
    EXPECT_EQ(npcs[1]->TakenObject(), nullptr);
    EXPECT_EQ(queue->Waiting().size(), 2u);
    ServedStepUp();
    EXPECT_TRUE(zones[0]->Active()) << "open again for the next one";
    PortableObject* third = Steak("Third");
    Drop(0, third);
    EXPECT_EQ(npcs[1]->TakenObject(), third);
    EXPECT_EQ(queue->Waiting(), (std::vector<NPC*>{npcs[2]}));
}

// The counter of a food level as its file places it; a line with a bystander more than zones is
// reported with the file, the object and the field.
TEST(NPCQueueContentTest, TheLineReadsFromASceneFileAndNeedsAZoneForEachBystander) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::ofstream(content.Path() / "project.json") << R"({"layers": {}, "tags": ["NPC"]})";
    std::ofstream(content.Path() / "scenes" / "Diner.json") << R"({"objects": [
        {"name": "First", "tag": "NPC", "components": [{"type": "NPC", "fields": {}}]},
        {"name": "Second", "tag": "NPC", "components": [{"type": "NPC", "fields": {}}]},
        {"name": "SteakZone", "components": [{"type": "ObjectTriggerZone", "fields": {"_color": 33}}]},
        {"name": "Till"}, {"name": "Door"},
        {"name": "Counter", "components": [{"type": "NPCQueue", "fields": {"_delay": 2, "_npcs": ["First", "Second"],
            "_triggerZones": ["SteakZone"], "_step": 1.5, "_velocity": 2, "_target": "Till", "_wayOut": "Door"}}]},
        {"name": "Bench", "components": [{"type": "SitPlace", "fields": {"_standUpAngle": 30,
            "_characters": ["First"], "_sitPositions": [[-0.5, 0.4, 0], [0.5, 0.4, 0]]}}]}]})";
    Engine engine;
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    std::vector<std::string> reported;
    for (const ContentError& error : ContentCheck::Run({"Diner"})) reported.push_back(error.ToString());
    EXPECT_NE(std::find(reported.begin(), reported.end(),
                        "scenes/Diner.json: Counter: NPCQueue._triggerZones: the line has 2 bystanders and 1 "
                        "zones; each bystander needs the zone at its place"),
              reported.end())
        << ::testing::PrintToString(reported);
    {
        // Bystanders without a session, animator or motor say what they miss.
        LogCapture quiet;
        ASSERT_TRUE(SceneManager::LoadScene("Diner").IsValid());
    }
    auto* queue = FindObjectOfType<NPCQueue>();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->_delay, 2);
    EXPECT_EQ(queue->_step, 1.5f);
    ASSERT_EQ(queue->Waiting().size(), 2u);
    EXPECT_EQ(queue->Waiting()[0]->gameObject()->name(), "First");
    EXPECT_EQ(queue->_wayOut->gameObject()->name(), "Door");
    auto* seat = FindObjectOfType<SitPlace>();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->_standUpAngle, 30);
    EXPECT_EQ(seat->FreeSitPositions().size(), 2u);
    EXPECT_TRUE(Approximately(seat->FreeSitPositions()[1], Vector3(0.5f, 0.4f, 0)));
}

}  // namespace
