// The mop, fright and food zones as a level author places them: their references to bystanders, the stomach
// and the hero's holder are read from a scene file, and the content check names the ones left unset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/FatGuyStomach.h"
#include "characters/NPC.h"
#include "characters/NPCColor.h"
#include "level/FoodObjectTriggerZone.h"
#include "level/MopDropTrigger.h"
#include "level/NPCFearTrigger.h"
#include "level/ObjectTriggerZone.h"
#include "level/PortableObjectReciever.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A cop and the fat bystander with their colour markers, a holder for the hero, and the three zones.
constexpr const char* kPlaza = R"({"objects": [
    {"name": "Hero", "components": [{"type": "PortableObjectReciever", "fields": {}}]},
    {"name": "Cop", "position": [0, 0, 4], "components": [
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}},
        {"type": "NPCColor", "fields": {"_objectColor": 3}},
        {"type": "NPC", "fields": {}}]},
    {"name": "FatGuy", "position": [6, 0, 0], "components": [
        {"type": "NPC", "fields": {}},
        {"type": "FatGuyStomach", "fields": {}}]},
    {"name": "Plate", "position": [6, 1, 1]},
    {"name": "TomatoZone", "components": [{"type": "ObjectTriggerZone", "fields": {"_color": 30}}]},
    {"name": "PurpleZone", "components": [{"type": "ObjectTriggerZone", "fields": {"_color": 2}}]},
    {"name": "Police", "components": [
        {"type": "MopDropTrigger", "fields": {"_color": 3, "_playerCharacter": "Hero", "_mop": null}}]},
    {"name": "Fright", "components": [
        {"type": "NPCFearTrigger", "fields": {"_npcs": ["Cop", "FatGuy"], "_playerCharacter": "Hero",
                                              "_objectTriggerZone": "PurpleZone"}}]},
    {"name": "Table", "components": [
        {"type": "FoodObjectTriggerZone", "fields": {"_npc": "FatGuy", "_fatGuyStomach": "FatGuy",
            "_foodPose": "Plate", "_zones": ["TomatoZone"]}}]}]})";

template <class T>
T* Named(const std::string& name) {
    for (T* component : FindObjectsOfType<T>()) {
        if (component->gameObject()->name() == name) return component;
    }
    return nullptr;
}

TEST(LevelZonesContentTest, TheZonesFindTheirBystandersStomachAndHeroInASceneFile) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::ofstream(content.Path() / "project.json") << R"({"layers": {}})";
    std::ofstream(content.Path() / "scenes" / "Plaza.json") << kPlaza;
    Engine engine;
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    {
        // Bystanders without a session, animator or motor say what they miss.
        LogCapture quiet;
        ASSERT_TRUE(SceneManager::LoadScene("Plaza").IsValid());
    }
    auto* cop = Named<NPC>("Cop");
    auto* fatGuy = Named<NPC>("FatGuy");
    auto* hero = Named<PortableObjectReciever>("Hero");
    ASSERT_TRUE(cop && fatGuy && hero);

    auto* fear = FindObjectOfType<NPCFearTrigger>();
    ASSERT_NE(fear, nullptr);
    ASSERT_EQ(fear->_npcs.size(), 2u);
    EXPECT_EQ(fear->_npcs[0].get(), cop);
    EXPECT_EQ(fear->_npcs[1].get(), fatGuy);
    EXPECT_EQ(fear->_playerCharacter.get(), hero);
    EXPECT_FALSE(fear->_objectTriggerZone->Active()) << "nobody has been scared yet";

    auto* food = FindObjectOfType<FoodObjectTriggerZone>();
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->_npc.get(), fatGuy);
    EXPECT_EQ(food->_fatGuyStomach.get(), fatGuy->GetComponent<FatGuyStomach>());
    EXPECT_EQ(food->_foodPose->gameObject()->name(), "Plate");

    // The cop's body reaches the police zone as the cop of its colour.
    auto* police = FindObjectOfType<MopDropTrigger>();
    ASSERT_NE(police, nullptr);
    police->OnTriggerEnter(cop->GetComponent<CapsuleCollider>());
    ASSERT_EQ(police->Cops().size(), 1u);
    EXPECT_EQ(police->Cops()[0].get(), cop);

    // The mop, the collect goal and the hero of the food zone are left unset in this file.
    std::vector<std::string> unset;
    for (const ContentError& error : ContentCheck::Run()) {
        if (error.file == "scenes/Plaza.json" &&
            error.message.find("required reference is not set") != std::string::npos)
            unset.push_back(error.objectPath + " " + error.field);
    }
    EXPECT_EQ(unset, (std::vector<std::string>{"Police MopDropTrigger._mop",
                                               "Table FoodObjectTriggerZone._typedObjectTrigger",
                                               "Table FoodObjectTriggerZone._playerCharacter"}));
}

}  // namespace
