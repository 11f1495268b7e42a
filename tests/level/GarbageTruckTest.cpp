// The garbage truck at the end of the garbage level: what it takes from its loading box, and the
// drive off with its load.
#include <gtest/gtest.h>

#include "level/GameState.h"
#include "level/GarbageTruck.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/PhysicsScene.h"

namespace {

// The hero as the truck sees it: a body tagged "Player" whose visible body stands apart from it.
class RidingHero : public engine::Behaviour, public PlayerCharacterServices {
public:
    PortableObject* TakenObject() const override { return nullptr; }
    engine::Transform* AnimatorTransform() const override { return animator; }
    void SetTopAnimation(BaseCharacterTopAnimationType) override {}
    engine::Transform* animator = nullptr;
};

class GarbageTruckTest : public test::PhysicsScene {
protected:
    void SetUp() override {
        test::PhysicsScene::SetUp();
        {
            // A bare session has no interface to lead; it only tells of the win here.
            engine::LogCapture quiet;
            session = engine::GameObject::Create("Session")->AddComponent<GameState>();
        }
        // The truck's cab (a kinematic body) stands in its own loading box, 4 m a side, 1 m up.
        engine::GameObject* object = Object("Truck", {0, 0, 0});
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        truckBody = object->AddComponent<engine::Rigidbody>();
        truckBody->SetIsKinematic(true);
        auto* box = engine::GameObject::Create("Box", object->transform());
        box->transform()->SetLocalPosition({0, 1, 0});
        auto* bounds = box->AddComponent<engine::BoxCollider>();
        bounds->SetIsTrigger(true);
        bounds->SetSize({4, 2, 4});
        bounds->SetCenter({0, 10, 0});  // not applied
        truck = object->AddComponent<GarbageTruck>();
        truck->_bounds = bounds;
        object->SetActive(true);
    }

    engine::Rigidbody* Bag(const char* name, engine::Vector3 position) {
        auto* bag = Box(name, position, {0.4f, 0.4f, 0.4f});
        return Body(bag, 10, false);
    }

    void Win() {
        Steps(1);
        session->SceneCompleted.Raise();
    }

    GameState* session = nullptr;
    GarbageTruck* truck = nullptr;
    engine::Rigidbody* truckBody = nullptr;
};

TEST_F(GarbageTruckTest, AtTheWinTheTruckTakesTheHeroAndTheBodiesInItsBoxButNotItself) {
    auto* heroObject = Object("Hero", {1, 0.5f, 1});
    heroObject->SetTag("Player");
    heroObject->AddComponent<engine::CapsuleCollider>();
    engine::Rigidbody* heroBody = Body(heroObject->GetComponent<engine::Collider>(), 1, false);
    auto* hero = heroObject->AddComponent<RidingHero>();
    hero->animator = Object("HeroModel", {1, 0, 1})->transform();
    engine::Rigidbody* bag = Bag("Bag", {-1, 0.5f, -1});
    // A second collider of the same bag: it is taken once.
    auto* handle = engine::GameObject::Create("Handle", bag->transform());
    handle->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    engine::Rigidbody* outside = Bag("Outside", {5, 0.5f, 0});
    auto* crate = Box("Crate", {-1, 0.5f, 1}, {0.4f, 0.4f, 0.4f});  // static: no body to take

    Win();
    Steps(10);  // 0.2 s
    EXPECT_EQ(heroObject->transform()->parent(), nullptr) << "it waits a quarter of a second";
    engine::LogCapture log;
    Steps(5);
    for (engine::Rigidbody* taken : {heroBody, bag}) {
        SCOPED_TRACE(taken->gameObject()->name());
        EXPECT_EQ(taken->transform()->parent(), truck->transform());
        EXPECT_TRUE(taken->isKinematic());
        EXPECT_FALSE(taken->detectCollisions());
    }
    EXPECT_EQ(hero->animator->parent(), truck->transform()) << "the hero's visible body rides along";
    EXPECT_EQ(handle->transform()->parent(), bag->transform());
    EXPECT_EQ(outside->transform()->parent(), nullptr);
    EXPECT_FALSE(outside->isKinematic());
    EXPECT_EQ(crate->transform()->parent(), nullptr);
    EXPECT_EQ(truck->transform()->parent(), nullptr);
    EXPECT_TRUE(truckBody->detectCollisions()) << "the truck's own body is not part of its load";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    Steps(110);
    EXPECT_NEAR(truck->transform()->position().x, 10, 1e-3f) << "10 m to its right";
    EXPECT_NEAR(heroObject->transform()->position().x, 11, 1e-3f);
    EXPECT_NEAR(hero->animator->position().x, 11, 1e-3f);
}

TEST_F(GarbageTruckTest, TheLoadingBoxTurnsWithItsObjectAndTheTruckDrivesToItsOwnRight) {
    // 6 m along the truck, 2 m across; turned a quarter, the truck's length lies along z.
    truck->_bounds->SetSize({6, 2, 2});
    truck->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::Rigidbody* along = Bag("Along", {0, 0.5f, 2.5f});
    engine::Rigidbody* across = Bag("Across", {2.5f, 0.5f, 0});
    Win();
    Steps(120);
    EXPECT_EQ(along->transform()->parent(), truck->transform());
    EXPECT_EQ(across->transform()->parent(), nullptr);
    engine::Vector3 right = truck->transform()->right();
    EXPECT_NEAR(truck->transform()->position().x, right.x * 10, 1e-3f);
    EXPECT_NEAR(truck->transform()->position().z, right.z * 10, 1e-3f);
}

TEST_F(GarbageTruckTest, ATruckPlacedFromATemplateTakesWhatIsInItsOwnBox) {
    engine::GameObject* copy =
        engine::Instantiate(*truck->gameObject(), engine::Vector3{20, 0, 0}, engine::Quaternion::identity());
    auto* placed = copy->GetComponent<GarbageTruck>();
    ASSERT_NE(placed, nullptr) << "the truck of a template is copied with it";
    ASSERT_EQ(placed->_bounds->transform()->parent(), copy->transform()) << "its own loading box";
    engine::Rigidbody* bag = Bag("Bag", {19, 0.5f, -1});
    Win();
    Steps(120);
    EXPECT_EQ(bag->transform()->parent(), copy->transform());
    EXPECT_NEAR(copy->transform()->position().x, 30, 1e-3f);
}

}  // namespace
