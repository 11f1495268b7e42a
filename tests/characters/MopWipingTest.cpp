// The game's hero, mop and bucket as authored: walking through a puddle on the paint layer leaves it
// wet, carrying the mop through it wipes the water away and the paint camera measures less green; the
// carried bucket pours water onto the paint layer.
#include <gtest/gtest.h>

#include <vector>

#include "characters/NPCScene.h"
#include "level/PaintCamera.h"
#include "level/PaintVfx.h"
#include "level/WaterContainer.h"
#include "platform/LayerMask.h"
#include "platform/Resources.h"
#include "platform/render/PaintBrush.h"
#include "support/PaintCameraRig.h"

namespace {

using engine::Vector3;
using engine::Vector4;

class MopWipingTest : public test::NPCScene {
protected:
    // A camera 10 over the origin that draws the paint layer of the floor within 4 of it.
    PaintCamera* MakePaintCamera() {
        PaintCamera* paint = test::MakePaintCamera({0, 10, 0}, 4, engine::LayerMask::GetMask({"Paint"}));
        paint->StateUpdated.Add([this](Vector4 percent) { coverage.push_back(percent); });
        return paint;
    }
    // Water laid once, as a level's puddle is.
    static void Puddle(Vector3 position, float radius) {
        engine::GameObject* object = Object("Puddle", position);
        object->SetLayer(engine::LayerMask::NameToLayer("Paint"));
        auto* brush = object->AddComponent<engine::PaintBrush>();
        brush->_radius = radius;
        brush->_value = engine::Color32(0, 255, 0, 0);
        brush->_onlyFirstFrame = true;
    }
    template <class T>
    static T* Place(const char* prefab, Vector3 position) {
        T* original = engine::Resources::Load<T>(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return nullptr;
        T* placed = engine::Instantiate(*original);
        placed->transform()->SetPosition(position);
        return placed;
    }
    // Walks the hero along `direction` for `seconds`, waiting for every summation it starts.
    void Walk(PlayerCharacter* hero, PaintCamera* paint, Vector3 direction, float seconds) {
        hero->_direction = direction;
        for (int i = 0; i < static_cast<int>(seconds / test::kStep + 0.5f); ++i) {
            Steps(1);
            paint->Calculation()->CalculationTask().Wait();
        }
        hero->_direction = {};
    }

    std::vector<Vector4> coverage;
};

TEST_F(MopWipingTest, TheHeroWipesAStampedPuddleOnlyWhileCarryingTheMop) {
    PaintCamera* paint = MakePaintCamera();
    Puddle({0, 0, 0.5f}, 1.5f);
    PlayerCharacter* hero = nullptr;
    {
        // Without the take registry and the gameplay camera the hero says what it misses.
        engine::LogCapture quiet;
        hero = Place<PlayerCharacter>("Characters/Hero", {0, 0, -3});
    }
    ASSERT_NE(hero, nullptr);
    auto* mop = Place<PropsPortableObject>("Props/Mop", {3, 0, -3});
    ASSERT_NE(mop, nullptr);
    EXPECT_EQ(mop->gameObject()->tag(), "Mop");
    EXPECT_EQ(mop->TopAnimationType(), BaseCharacterTopAnimationType::Cleaning);
    EXPECT_EQ(mop->CharacterCustomCollider(), PlayerCharacterCustomCollider::Mop);
    engine::Transform* brush = hero->transform()->Find("MopBrush");
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->gameObject()->layer(), engine::LayerMask::NameToLayer("Paint"));

    // The puddle is laid in the level's first second, which reports nothing.
    Walk(hero, paint, {}, 1.2f);
    ASSERT_TRUE(coverage.empty());
    EXPECT_GT(paint->Calculation()->MaxCalculationResult().y, 0);

    // Empty-handed the hero walks through the water and leaves it as it was.
    Walk(hero, paint, {0, 0, 1}, 1.2f);
    EXPECT_GT(hero->transform()->position().z, 2) << "the hero crossed the puddle";
    EXPECT_TRUE(coverage.empty());

    // With the mop it wipes its way back.
    hero->TakePortableObject(mop);
    ASSERT_EQ(hero->TakenObject(), mop);
    Walk(hero, paint, {0, 0, -1}, 1.5f);
    ASSERT_FALSE(coverage.empty());
    EXPECT_LT(coverage.back().y, 60) << "most of the water is wiped";
    for (std::size_t i = 1; i < coverage.size(); ++i) EXPECT_LE(coverage[i].y, coverage[i - 1].y);

    // Put down, the mop wipes no more: the hero's walk changes nothing.
    hero->DropPortableObject();
    std::size_t reports = coverage.size();
    Walk(hero, paint, {1, 0, 0}, 0.5f);
    EXPECT_EQ(coverage.size(), reports);
}

TEST_F(MopWipingTest, TheCarriedBucketPoursWaterOntoThePaintLayerUntilAWhileAfterItIsPutDown) {
    PaintCamera* paint = MakePaintCamera();
    PlayerCharacter* hero = nullptr;
    {
        engine::LogCapture quiet;
        hero = Place<PlayerCharacter>("Characters/Hero", {0, 0, -1});
    }
    ASSERT_NE(hero, nullptr);
    auto* bucket = Place<WaterContainer>("Props/Bucket", {1, 0, -1});
    ASSERT_NE(bucket, nullptr);
    ASSERT_NE(bucket->_water, nullptr) << "the stream is copied with the bucket";
    EXPECT_EQ(bucket->_water->gameObject()->layer(), engine::LayerMask::NameToLayer("Paint"));
    Walk(hero, paint, {}, 0.5f);
    EXPECT_FALSE(bucket->IsPouring());
    EXPECT_EQ(paint->Calculation()->MaxCalculationResult().y, 0);

    hero->TakePortableObject(bucket->GetComponent<PortableObject>());
    EXPECT_TRUE(bucket->IsPouring());
    Walk(hero, paint, {}, 1);
    EXPECT_GT(paint->Calculation()->MaxCalculationResult().y, 0) << "the stream wets the floor";

    hero->DropPortableObject();
    Walk(hero, paint, {}, 1.9f);
    EXPECT_TRUE(bucket->IsPouring()) << "it goes on pouring for 2 s";
    Walk(hero, paint, {}, 0.2f);
    EXPECT_FALSE(bucket->IsPouring());
}

}  // namespace
