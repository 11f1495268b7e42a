/*
 * Checks that copying a component carries over the members its Describe lists, apart from those
 * marked as not to be copied, and that a copy between different types is refused. Lamp supplies
 * both kinds of member, and Heater serves as the other type.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/rope/ExtensionComponents.h"

using namespace engine;

namespace {

class Lamp : public Behaviour {
public:
    float _brightness = 1;
    std::string _label;
    // Which lamp this is in its room: a copy is another lamp.
    int _index = 0;

    // The attribute follows _index and applies to that field alone; the two before it are still
    // copied.
    static void Describe(json::Members<Lamp>& m) {
        m.Field("_brightness", &Lamp::_brightness)
            .Field("_label", &Lamp::_label)
            .Field("_index", &Lamp::_index)
            .Attribute<Lashline::NotCopyAttribute>();
    }
};
class Heater : public Behaviour {};

HOUSEDAYS_COMPONENT(Lamp);

class ExtensionComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    Engine engine;
};

TEST_F(ExtensionComponentsTest, AddComponentCopiesTheDescribedMembersThatAreNotMarked) {
    auto* original = GameObject::Create("original")->AddComponent<Lamp>();
    original->_brightness = 0.25f;
    original->_label = "desk";
    original->_index = 4;

    Lamp* copy = Lashline::ExtensionComponents::AddComponent(*GameObject::Create("copy"), original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->_brightness, 0.25f);
    EXPECT_EQ(copy->_label, "desk");
    // Keeps the default of a new lamp instead of the original's 4.
    EXPECT_EQ(copy->_index, 0);
}

TEST_F(ExtensionComponentsTest, GetCopyOfRefusesComponentsOfAnotherType) {
    auto* object = GameObject::Create("room");
    // Both are held as Behaviour, so the static types match and the refusal must come from the
    // runtime types.
    Behaviour* lamp = object->AddComponent<Lamp>();
    Behaviour* heater = object->AddComponent<Heater>();
    EXPECT_EQ(Lashline::ExtensionComponents::GetCopyOf(heater, lamp), nullptr);
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Lashline::ExtensionComponents::GetCopyOf<Behaviour>(nullptr, lamp), nullptr);
}

}  // namespace
