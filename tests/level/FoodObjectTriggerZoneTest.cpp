// The food zone: the seated bystander eats every wanted food delivered to its zones, his belly swelling
// with each, and bursts once all are eaten.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CarryingScene.h"
#include "level/FatGuyStomachServices.h"
#include "level/FoodObjectTriggerZone.h"
#include "level/ObjectReactionServices.h"
#include "level/ObjectTriggerZone.h"
#include "level/TypedObjectTrigger.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "support/FakeNpc.h"

using namespace engine;
using namespace carrying;

namespace {

// Stands for a colour whose target was not set. Adding two of these would overflow an int.
constexpr int kUnset = std::numeric_limits<int>::max();

class Stomach : public Behaviour, public FatGuyStomachServices {
public:
    // Stored as given, without a clamp, so a test can read the 150 that the burst sets.
    float blend = 0;
    float Blend() const override { return blend; }
    void SetBlend(float value) override { blend = value; }
};

// The seated bystander: a visible body on a child, and the reactions he was asked for.
class Eater : public FakeNpc {
public:
    // The transform handed out as the animator's. The burst hides its object instead of destroying
    // it, so its position can still be read afterwards.
    Ref<Transform> body;
    std::vector<BaseCharacterReactionAnimationType> reactions;

    Transform* AnimatorTransform() const override { return body.get(); }
    void ShowReaction(Reaction, ReactionType) override {}
    void SetReactionAnimation(BaseCharacterReactionAnimationType animation) override {
        reactions.push_back(animation);
    }
};

// Remembers the emoji asked for, by number and over what.
class EmojiLog : public ObjectReactionServices {
public:
    // Static because the creator is a callback without captures. It outlives a single test, so
    // Install has to clear it.
    inline static std::vector<std::pair<int, Transform*>> shown;
    static void Install() {
        shown.clear();
        SetCreator([](int index, Transform* over) { shown.emplace_back(index, over); });
    }
    // Has to run at the end of every test, or the creator would go on recording for tests that did
    // not ask for it.
    static void Uninstall() { SetCreator(nullptr); }
};

class FoodObjectTriggerZoneTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        EmojiLog::Install();
        // The factory must have its explosion template before a burst asks for one, so it is built
        // ahead of the eater and the zone.
        BuildExplosion();
        hero = Holder<FakeHero>("Hero", {0, 0.5f, -4});
        GameObject* seat = Object("FatGuy", {0, 0, 3});
        eater = seat->AddComponent<Eater>();
        GameObject* model = GameObject::Create("Model", seat->transform());
        // With the seat at z 3 this puts the body at {0, 0.5, 3}. The burst point 1.5 m above it
        // is then {0, 2, 3}.
        model->transform()->SetLocalPosition({0, 0.5f, 0});
        eater->body = model->transform();
        stomach = seat->AddComponent<Stomach>();
        plate = Object("Plate", {0, 1, 2})->transform();
    }
    void TearDown() override { EmojiLog::Uninstall(); }

    // The collect goal with its targets, a zone per colour given, and the food zone fed by them.
    void Build(std::vector<TypedObjectTrigger::TypePair> pairs, std::vector<ObjectColor> zoneColors) {
        goal = Object("Collect", {})->AddComponent<TypedObjectTrigger>();
        goal->_typePairs = std::move(pairs);
        GameObject* object = Object("FoodZone", {});
        // Kept inactive while its fields are filled in, so that its start-up code runs on
        // activation with the zones, goal, eater and plate already known.
        object->SetActive(false);
        food = object->AddComponent<FoodObjectTriggerZone>();
        for (ObjectColor color : zoneColors) {
            auto* zone =
                Object(ObjectColorName(color) + "Zone", {0, 0, 1})->AddComponent<ObjectTriggerZone>();
            zone->_color = color;
            zones.push_back(zone);
            food->_zones.emplace_back(zone);
        }
        food->_npc = eater;
        food->_fatGuyStomach = stomach;
        food->_foodPose = plate;
        food->_typedObjectTrigger = goal;
        food->_playerCharacter = hero;
        object->SetActive(true);
    }

    PortableObject* Food(const std::string& name, ObjectColor color) {
        // Foods are set 2 m apart along x in the order they are made, so they neither overlap nor
        // start on the plate.
        float x = 2.0f * static_cast<float>(foods++);
        return Portable(name, {x, 0.2f, -1}, [color](PortableObject& object) { object._color = color; });
    }
    // The food lands in the zone of its colour.
    void Deliver(PortableObject* portable) {
        // Raises the entry by hand on the first zone of the food's colour, without moving the food
        // or running physics. It therefore works for a food that is inactive, too, and does
        // nothing when no zone has its colour.
        for (ObjectTriggerZone* zone : zones) {
            if (zone->Color() == portable->ObjectColor()) {
                zone->OnTriggerEnter(portable->GetComponent<Collider>());
                return;
            }
        }
    }
    // The number of frames is cut down to a whole number, so a remainder shorter than a frame is
    // dropped. Tests that need an exact frame finish with Frames(1).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame)); }

    bool OnThePlate(const PortableObject* portable) const {
        return Vector3::Distance(portable->transform()->position(), plate->position()) < 1e-4f;
    }
    Vector3 BurstPoint() const { return eater->body->position() + Vector3(0, 1.5f, 0); }
    // Where the copies of a food are, beside it under its parent.
    static std::vector<Vector3> CopiesOf(const PortableObject* portable) {
        std::string name = portable->gameObject()->name() + "(Clone)";
        std::vector<Vector3> at;
        for (PortableObject* object : FindObjectsOfType<PortableObject>()) {
            // Matching the parent as well as the name keeps the count to copies made beside this
            // food.
            if (object->gameObject()->name() == name &&
                object->transform()->parent() == portable->transform()->parent())
                at.push_back(object->transform()->position());
        }
        return at;
    }
    // The explosions playing, by where they are.
    static std::vector<Vector3> Explosions() {
        std::vector<Vector3> at;
        // Takes in every effect found in the scene, so comparing it with a single point also
        // proves that there is just one explosion.
        for (Vfx* vfx : FindObjectsOfType<Vfx>()) at.push_back(vfx->transform()->position());
        return at;
    }
    bool Burst() const { return !eater->body->gameObject()->activeSelf(); }

    FakeHero* hero = nullptr;
    Eater* eater = nullptr;
    Stomach* stomach = nullptr;
    Transform* plate = nullptr;
    TypedObjectTrigger* goal = nullptr;
    FoodObjectTriggerZone* food = nullptr;
    std::vector<ObjectTriggerZone*> zones;
    int foods = 0;

private:
    void BuildExplosion() {
        auto* factory = Object("VfxFactory", {0, -50, 0})->AddComponent<VfxFactory>();
        GameObject* root = engine.BuildPrefab([] {
            auto* vfx = GameObject::Create("Explosion")->AddComponent<Vfx>();
            // The type index is the key the template is registered under, so it has to agree with
            // the type the burst asks for.
            vfx->SetTypeIndex(0);
            return vfx->gameObject();
        });
        factory->SetTemplates({root->GetComponent<Vfx>()});
    }
};

TEST_F(FoodObjectTriggerZoneTest, FoodsDeliveredApartSwellTheBellyByTheirShareAndTheLastOneBurstsHim) {
    Build({{ObjectColor::Tomato, 2, nullptr}, {ObjectColor::Salad, 2, nullptr}},
          {ObjectColor::Tomato, ObjectColor::Salad});
    // The food wanted is the sum of the colour targets, 2 + 2 = 4, so each food is worth 100 / 4 =
    // 25 of the belly's blend.
    ASSERT_EQ(food->Count(), 4);
    std::vector<PortableObject*> eaten = {
        Food("Tomato", ObjectColor::Tomato), Food("Lettuce", ObjectColor::Salad),
        Food("Cherry", ObjectColor::Tomato), Food("Leaf", ObjectColor::Salad)};
    const float blends[] = {25, 50, 75, 100};
    for (std::size_t i = 0; i < eaten.size(); ++i) {
        SCOPED_TRACE(eaten[i]->gameObject()->name());
        Deliver(eaten[i]);
        EXPECT_EQ(eater->reactions.size(), i + 1);
        // One frame here, 4 s less two frames next and a last one after that make exactly 4 s from
        // delivery. The checks on either side of the last frame pin the moment the meal ends.
        Frames(1);
        EXPECT_TRUE(OnThePlate(eaten[i])) << "on the plate 0.1 s after it came";
        Seconds(4 - 2 * kFrame);
        EXPECT_TRUE(eaten[i]->gameObject()->activeSelf()) << "still being eaten";
        Frames(1);
        EXPECT_FLOAT_EQ(stomach->blend, blends[i]);
        EXPECT_FALSE(eaten[i]->gameObject()->activeSelf());
        EXPECT_EQ(food->Collected().size(), i + 1);
    }
    EXPECT_TRUE(std::all_of(eater->reactions.begin(), eater->reactions.end(), [](auto reaction) {
        return reaction == BaseCharacterReactionAnimationType::Reaction_Sit_Eating;
    }));
    EXPECT_FALSE(Burst());

    // Looked at in the frame of the burst, before the copies fly apart.
    Seconds(1 - kFrame);
    EXPECT_FALSE(Burst());
    Frames(1);
    // The burst pushes the blend beyond the 100 reached by eating everything.
    EXPECT_FLOAT_EQ(stomach->blend, 150);
    ASSERT_TRUE(Burst());
    ASSERT_EQ(BurstPoint(), Vector3(0, 2, 3));
    for (PortableObject* portable : eaten) {
        SCOPED_TRACE(portable->gameObject()->name());
        // Each eaten food was switched off at the end of its meal and has to be back on, at the
        // burst point, along with ten copies of itself.
        EXPECT_TRUE(portable->gameObject()->activeSelf());
        EXPECT_EQ(portable->transform()->position(), BurstPoint());
        EXPECT_EQ(CopiesOf(portable), std::vector<Vector3>(10, BurstPoint()));
    }
    EXPECT_EQ(Explosions(), std::vector{BurstPoint()});
    // One emoji for the whole burst, shown over the hero and not over the eater.
    EXPECT_EQ(EmojiLog::shown, (std::vector<std::pair<int, Transform*>>{{12, hero->transform()}}));
}

TEST_F(FoodObjectTriggerZoneTest, TwoFoodsAcceptedASecondApartAreBothEatenAndTheBurstFollows) {
    Build({{ObjectColor::Tomato, 2, nullptr}}, {ObjectColor::Tomato});
    PortableObject* first = Food("Tomato", ObjectColor::Tomato);
    PortableObject* second = Food("Plum", ObjectColor::Tomato);
    Deliver(first);
    // A quarter of the way through the first meal, so the next delivery has to cut it short.
    Seconds(1);
    Deliver(second);
    // The first is finished at once: on the plate, eaten, gone, and the belly at its share.
    EXPECT_TRUE(OnThePlate(first));
    // No frame has run since the second delivery, so the first food must be finished inside that
    // call. With two foods wanted its share is 50.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(food->Collected().size(), 1u);
    EXPECT_FLOAT_EQ(stomach->blend, 50);
    // The second meal takes its full 4 s from its own delivery. The time already spent on the
    // first does not shorten it.
    Seconds(4);
    EXPECT_FLOAT_EQ(stomach->blend, 100);
    EXPECT_EQ(food->Collected().size(), 2u);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    Seconds(1);
    ASSERT_TRUE(Burst());
    EXPECT_EQ(CopiesOf(first).size(), 10u);
    EXPECT_EQ(CopiesOf(second).size(), 10u);
}

TEST_F(FoodObjectTriggerZoneTest, AFoodBeyondItsColoursTargetOrComingInAgainIsIgnored) {
    // The salad target has no zone and cannot be met. Three of four foods is the most that can be
    // eaten, so no burst interferes with the checks.
    Build({{ObjectColor::Tomato, 3, nullptr}, {ObjectColor::Salad, 1, nullptr}}, {ObjectColor::Tomato});
    PortableObject* tomatoes[] = {Food("Tomato1", ObjectColor::Tomato), Food("Tomato2", ObjectColor::Tomato),
                                  Food("Tomato3", ObjectColor::Tomato), Food("Tomato4", ObjectColor::Tomato)};
    for (int i = 0; i < 3; ++i) {
        Deliver(tomatoes[i]);
        // A little longer than the 4 s meal, so each tomato is eaten before the next one comes.
        Seconds(4.25f);
    }
    // The third tomato has been eaten and switched off by now. Coming in again, it must not be
    // listed a second time.
    Deliver(tomatoes[2]);
    EXPECT_EQ(food->PortableObjects().size(), 3u);
    Deliver(tomatoes[2]);
    Seconds(2);
    // Read before the surplus deliveries and compared exactly afterwards, so even a tiny change in
    // the belly would fail.
    float blend = stomach->blend;
    // The fourth tomato exceeds the target of 3 for its colour, although the total of 4 wanted
    // foods has not been reached.
    Deliver(tomatoes[3]);
    Deliver(tomatoes[2]);
    EXPECT_EQ(eater->reactions.size(), 3u) << "no eating for the fourth";
    EXPECT_EQ(food->PortableObjects().size(), 3u);
    EXPECT_EQ(stomach->blend, blend) << "the stomach does not change";
    EXPECT_TRUE(tomatoes[3]->gameObject()->activeSelf());
    EXPECT_FALSE(OnThePlate(tomatoes[3]));
}

TEST_F(FoodObjectTriggerZoneTest, UnsetTargetsSaturateTheFoodsWanted) {
    Build({{ObjectColor::Tomato, kUnset, nullptr}, {ObjectColor::Salad, kUnset, nullptr}},
          {ObjectColor::Tomato, ObjectColor::Salad, ObjectColor::Tomato});
    // Two unset targets must add up to the largest int, not wrap round to a negative number.
    EXPECT_EQ(food->Count(), kUnset);
    Deliver(Food("Tomato", ObjectColor::Tomato));
    Seconds(4.25f);
    EXPECT_EQ(food->Collected().size(), 1u);
    // A share of 100 / 2147483647 is about 0.00000005, so the belly hardly moves. The lower bound
    // would catch a negative share from a wrapped total.
    EXPECT_GE(stomach->blend, 0);
    EXPECT_LT(stomach->blend, 1e-3f);
    // Longer than the 1 s between a last meal and the burst: one food eaten is far from all that
    // is wanted.
    Seconds(2);
    EXPECT_FALSE(Burst());
}

}  // namespace
