/*
 * Exercises clothes switching on live scene objects: choosing a hat or suit by id turns the
 * matching variants' objects on and the rest of that list off, and choosing a material writes one
 * slot of a renderer. The fixture loads an empty scene first, and two static helpers build the
 * variant records the controller takes. Both tests walk a table over one controller, so each row
 * starts from what the row before left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterClothesController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {

class CharacterClothesControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }

    static ObjectCustomizationContainer Variant(std::string id, std::vector<GameObject*> subject) {
        ObjectCustomizationContainer container;
        container._id = std::move(id);
        for (GameObject* object : subject) container._subject.emplace_back(object);
        return container;
    }
    static MaterialCustomizationContainer Material(std::string id, MaterialPtr material) {
        MaterialCustomizationContainer container;
        container._id = std::move(id);
        container._material = std::move(material);
        return container;
    }

    Engine engine;
    LogCapture log;
};

TEST_F(CharacterClothesControllerTest, ExactlyTheVariantsWithTheIdAreShown) {
    GameObject* cap = GameObject::Create("Cap");
    GameObject* capBrim = GameObject::Create("CapBrim");
    GameObject* otherCap = GameObject::Create("OtherCap");
    GameObject* bareHead = GameObject::Create("BareHead");
    GameObject* crown = GameObject::Create("Crown");
    CharacterClothesController clothes;
    // Two entries share the id "cap", which tells showing all matches from showing the first. The
    // empty id belongs to a real entry and is matched like the others.
    clothes._hats = {Variant("cap", {cap, capBrim}), Variant("cap", {otherCap}), Variant("", {bareHead}),
                     Variant("Crown", {crown})};
    struct Case {
        std::string id;
        std::vector<GameObject*> shown;
    };
    // Ids are compared with case: "Crown" shows the crown, "crown" shows nothing. An id without a
    // match hides the hats instead of keeping the last choice.
    const Case cases[] = {
        {"cap", {cap, capBrim, otherCap}},
        {"", {bareHead}},
        {"Crown", {crown}},
        {"crown", {}},
        {"no such hat", {}},
    };
    for (const Case& c : cases) {
        clothes.SetHat(c.id);
        for (GameObject* hat : {cap, capBrim, otherCap, bareHead, crown}) {
            bool shown = std::find(c.shown.begin(), c.shown.end(), hat) != c.shown.end();
            EXPECT_EQ(hat->activeSelf(), shown) << "'" << c.id << "': " << hat->name();
        }
    }

    // Suits are a list of their own.
    GameObject* apron = GameObject::Create("Apron");
    clothes._suits = {Variant("apron", {apron})};
    clothes.SetHat("Crown");
    clothes.SetSuit("none");
    EXPECT_FALSE(apron->activeSelf());
    EXPECT_TRUE(crown->activeSelf());
}

TEST_F(CharacterClothesControllerTest, AMaterialVariantFillsOneSlotAndASlotOutsideTheListChangesNothing) {
    MaterialPtr skin = std::make_shared<engine::Material>("Standard");
    MaterialPtr shirt = std::make_shared<engine::Material>("Standard");
    MaterialPtr red = std::make_shared<engine::Material>("Standard");
    MaterialPtr darkRed = std::make_shared<engine::Material>("Standard");
    MaterialPtr blue = std::make_shared<engine::Material>("Standard");
    auto* body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    body->SetSharedMaterials({skin, shirt});
    CharacterClothesController clothes;
    clothes._renderer = body;
    const std::vector<MaterialCustomizationContainer> suits = {Material("red", red), Material("blue", blue),
                                                               Material("red", darkRed)};
    struct Case {
        int slot;
        std::string id;
        std::vector<MaterialPtr> materials;
        int errors;
    };
    // Starting from {skin, shirt}, "red" in slot 1 ends as darkRed, because the later of two
    // entries with one id wins. The unknown "green" changes nothing and is no error. Slots 2 and
    // -1 lie outside the two slots, and the error comes once per matching entry: one for blue, two
    // for red.
    const Case cases[] = {
        {1, "red", {skin, darkRed}, 0},  {0, "blue", {blue, darkRed}, 0}, {1, "green", {blue, darkRed}, 0},
        {2, "blue", {blue, darkRed}, 1}, {-1, "red", {blue, darkRed}, 2},
    };
    for (const Case& c : cases) {
        // Errors are counted per row, while the materials carry over from row to row.
        log.Clear();
        clothes.SetSubject(suits, c.slot, c.id);
        EXPECT_EQ(body->sharedMaterials(), c.materials) << c.slot << " '" << c.id << "'";
        EXPECT_EQ(log.Count(LogLevel::Error, "has no material slot"), c.errors)
            << c.slot << " '" << c.id << "'";
    }
}

}  // namespace
