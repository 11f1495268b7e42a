// The extinguisher in the hand: when it starts and stops spraying, what its spray box does to what is
// in it, and the foam putting out a fire its particles hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/Fire.h"
#include "level/FireExtinguisher.h"
#include "level/FireExtinguisherFoam.h"
#include "level/Updater.h"
#include "level/Vfx.h"
#include "platform/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "services/AudioScene.h"
#include "services/SoundPlayer.h"

namespace {

using carrying::CarryingScene;
using carrying::FakeHero;

// A layer index, not a mask: the foam's collision filter has to shift a bit by it.
constexpr int kObjectLayer = 8;

class FireExtinguisherTest : public CarryingScene {
protected:
    // Builds the extinguisher with its spray box and effect both off, so that a test sees them
    // switched on by the extinguisher alone. The callback wires the private parts while Portable
    // is making the object.
    void SetUp() override {
        CarryingScene::SetUp();
        engine::LayerMask::SetLayerName(kObjectLayer, "Object");
        sounds = testing_audio::BuildPlayer();
        sounds->gameObject()->SetActive(true);
        // Far from everything else, the spray box 1 m in front of the nozzle, 1 m a side.
        extinguisher = Portable<FireExtinguisher>("Extinguisher", {0, 0.2f, -20}, [](PortableObject& object) {
            // The callback is handed the base type. The cast holds because Portable was asked for
            // a FireExtinguisher.
            auto& self = static_cast<FireExtinguisher&>(object);
            auto* updater = object.gameObject()->AddComponent<Updater>();
            self._takeHelpers = {updater};
            auto* spray = engine::GameObject::Create("SprayBox", object.transform());
            spray->transform()->SetLocalPosition({0, 0, 1});
            auto* box = spray->AddComponent<engine::BoxCollider>();
            box->SetSize({1, 1, 1});
            box->SetEnabled(false);
            self._boxCollider = box;
            auto* effect = engine::GameObject::Create("Spray", object.transform());
            auto* system = effect->AddComponent<engine::ParticleSystem>();
            system->SetPlayOnAwake(false);
            auto* vfx = effect->AddComponent<Vfx>();
            vfx->_lifetime = -1;
            vfx->_particleSystem = system;
            self._vfx = vfx;
        });
        hero = Holder<FakeHero>("Hero", {0, 0.5f, -30});
    }

    bool Sounds() const { return sounds->_fireExtinguisher->isPlaying(); }
    bool Sprays() const { return extinguisher->_vfx->_particleSystem->isEmitting(); }
    // A cell in the spray box, on the layer "Object", with a body when asked.
    Fire* CellInSpray(const std::string& name, bool withBody) {
        // The centre of the spray box at the starting pose: z -20 plus the 1 m offset gives -19. A
        // cell 0.2 m wide lies well inside the 1 m box.
        auto* object = Object(name, {0, 0.2f, -19});
        object->SetLayer(kObjectLayer);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize({0.2f, 0.2f, 0.2f});
        // Gravity is off so that the spray is what sets the body moving.
        if (withBody) object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* fire = object->AddComponent<Fire>();
        fire->_active = true;
        fire->_collider = collider;
        return fire;
    }

    SoundPlayer* sounds = nullptr;
    FireExtinguisher* extinguisher = nullptr;
    FakeHero* hero = nullptr;
};

TEST_F(FireExtinguisherTest, ItSpraysOnlyWhileHeldLongerThanHalfASecondAndTheStickIsPressed) {
    stick->pressed = true;
    // 30 steps of 0.02 s are 0.6 s of pressing, already past the half second. Nothing may start,
    // since the time that counts is the time held.
    Steps(30);
    EXPECT_FALSE(extinguisher->Active()) << "not held";

    hero->TakePortableObject(extinguisher);
    Steps(20);  // 0.4 s held
    EXPECT_FALSE(extinguisher->Active());
    Steps(6);  // 0.52 s: the step after the held time passed 0.5 s
    EXPECT_TRUE(extinguisher->Active());
    EXPECT_TRUE(Sounds());
    EXPECT_TRUE(Sprays());

    stick->pressed = false;
    Steps(1);
    EXPECT_FALSE(extinguisher->Active());
    EXPECT_FALSE(Sounds());
    EXPECT_FALSE(Sprays());

    stick->pressed = true;
    // One step is enough here because releasing the stick did not reset the held time, which is
    // still past 0.5 s.
    Steps(1);
    ASSERT_TRUE(extinguisher->Active());
    hero->DropPortableObject();
    EXPECT_FALSE(extinguisher->Active()) << "a drop stops it at once";
    EXPECT_FALSE(Sounds());
    EXPECT_FALSE(Sprays());

    // Taken again, the held time starts over.
    hero->TakePortableObject(extinguisher);
    // 0.4 s after the second take. Had the 0.56 s from the first hold been kept, it would be
    // spraying by now.
    Steps(20);
    EXPECT_FALSE(extinguisher->Active());
}

TEST_F(FireExtinguisherTest, TheSprayPushesBodiesAndPutsOutOnlyTheFirstHundredStaticCells) {
    Fire* loose = CellInSpray("Loose", true);
    std::vector<Fire*> cells;
    // With the loose cell there are 102 colliders in the box, two more than one step handles.
    for (int i = 0; i < 101; ++i) cells.push_back(CellInSpray("Cell" + std::to_string(i), false));
    stick->pressed = true;
    hero->TakePortableObject(extinguisher);
    // 26 steps end on the first step that sprays, so the count below shows the work of exactly one
    // step.
    Steps(26);
    ASSERT_TRUE(extinguisher->Active());
    EXPECT_TRUE(loose->Active()) << "a cell with a body is pushed, not put out";
    EXPECT_GT(loose->GetComponent<engine::Rigidbody>()->velocity().z, 0.0f);
    int burning = 0;
    for (Fire* cell : cells) burning += cell->Active() ? 1 : 0;
    // The loose cell takes one of the 100 places, leaving 99 for static cells, and 101 - 99 = 2
    // still burn. The next step finds just those two and the loose one.
    EXPECT_EQ(burning, 2) << "100 colliders a step, the loose one among them";
    Steps(1);
    burning = 0;
    for (Fire* cell : cells) burning += cell->Active() ? 1 : 0;
    EXPECT_EQ(burning, 0) << "the cells put out left the world, so the next step reaches the rest";
}

TEST_F(FireExtinguisherTest, FoamParticlesPutOutABurningCellTheyHit) {
    Fire* cell = CellInSpray("Cell", false);
    auto* nozzle = Object("Foam", {0, 0.2f, -20.5f});
    auto* foam = nozzle->AddComponent<engine::ParticleSystem>();
    // A zero angle sends the particles straight along +z at the cell, whose near face is 1.4 m
    // from the nozzle. At 5 m/s they need about 0.28 s.
    foam->SetShapeAngle(0);
    foam->SetStartSpeed(5);
    foam->SetCollisionEnabled(true);
    foam->SetCollidesWith(1u << kObjectLayer);
    nozzle->AddComponent<FireExtinguisherFoam>();
    // After 0.1 s the foam has gone at most 0.5 m, so the cell must still burn. After 0.5 s in all
    // it has had time for 2.5 m and must have hit.
    Steps(5);
    EXPECT_TRUE(cell->Active());
    Steps(20);
    EXPECT_FALSE(cell->Active());
    EXPECT_FALSE(cell->_collider->enabled());
}

}  // namespace
