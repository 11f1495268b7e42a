// The frying pan: a sizzling effect over each food lying in it, following it, and gone when the food
// leaves, is destroyed or is switched off in the pan.
#include <gtest/gtest.h>

#include <string>

#include "CarryingScene.h"
#include "level/ColorObjectTrigger.h"
#include "level/FryingComponent.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/Log.h"

namespace {

using carrying::CarryingScene;

// Builds a pan with a box trigger, a colour filter and a flame anchor, next to a factory holding
// one effect template. The tests put a food into the trigger by setting its position and letting a
// frame pass, then ask the pan which effect belongs to that food and how many effects it holds.
// Each way of leaving the pan is checked through the effect object itself: switched off when it
// was given back, destroyed when it died with the pan.
class FryingPanTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        factory = engine::GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        // The factory takes the Vfx on the built root as its template. Its type index of 1 is the
        // number by which Create(1) asks for it further down.
        engine::GameObject* root = engine.BuildPrefab([] {
            auto* vfx = engine::GameObject::Create("Sizzle")->AddComponent<Vfx>();
            vfx->SetTypeIndex(1);
            vfx->_lifetime = 1;  // the pan's effects are not timed, whatever the template says
            return vfx->gameObject();
        });
        factory->SetTemplates({root->GetComponent<Vfx>()});

        engine::GameObject* object = Object("Pan", {0, 0.2f, 0});
        // The pan stays switched off while its components are added and their fields filled, and
        // goes on only once the colours and the anchor are set.
        object->SetActive(false);
        // A box two units wide around the pan: foods at x = 0.5 and -0.5 lie inside it, one at x =
        // 10 well outside.
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
        object->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        object->AddComponent<ColorObjectTrigger>()->_supportedObjects = {ObjectColor::Steak};
        anchor = engine::GameObject::Create("Flames", object->transform());
        pan = object->AddComponent<FryingComponent>();
        pan->_vfxAnchor = anchor->transform();
        object->SetActive(true);
    }

    // A food of the pan's colour, away from the pan until moved in.
    PortableObject* Steak(const std::string& name, ObjectColor color = ObjectColor::Steak) {
        // The colour is set in the callback handed to Portable, and is captured by value because
        // the lambda takes it from this call's parameter.
        return Portable(name, {10, 0.2f, 0}, [color](PortableObject& food) { food._color = color; });
    }
    // The frame after the move lets the pan notice that the food came, moved or left, so a test
    // can check the result right after this returns.
    void MoveTo(PortableObject* food, engine::Vector3 position) {
        food->transform()->SetPosition(position);
        Frames(1);
    }
    // A food without an effect gives null, which counts as not shown. Only the effect's own switch
    // is read, not that of its parents.
    static bool Shown(Vfx* vfx) { return vfx && vfx->gameObject()->activeSelf(); }

    VfxFactory* factory = nullptr;
    FryingComponent* pan = nullptr;
    engine::GameObject* anchor = nullptr;
};

TEST_F(FryingPanTest, AFoodInThePanSizzlesWhereItLiesUntilItLeavesAndAgainWhenItComesBack) {
    PortableObject* steak = Steak("Steak");
    PortableObject* fish = Steak("Fish", ObjectColor::Fish);
    Frames(1);
    MoveTo(steak, {0.5f, 0.2f, 0});
    MoveTo(fish, {-0.5f, 0.2f, 0});
    Vfx* sizzle = pan->EffectOf(steak->gameObject());
    ASSERT_NE(sizzle, nullptr);
    EXPECT_EQ(pan->EffectCount(), 1) << "only the pan's colours sizzle";
    EXPECT_EQ(sizzle->transform()->parent(), anchor->transform());
    EXPECT_EQ(sizzle->transform()->position(), steak->transform()->position());

    MoveTo(steak, {-0.3f, 0.2f, 0.4f});
    // The wait is there to outlast the lifetime of 1 set on the template.
    Frames(200);
    EXPECT_TRUE(Shown(sizzle)) << "untimed";
    EXPECT_EQ(sizzle->transform()->position(), steak->transform()->position()) << "it follows the food";

    MoveTo(steak, {10, 0.2f, 0});
    EXPECT_FALSE(Shown(sizzle)) << "given back on leaving";
    EXPECT_EQ(pan->EffectCount(), 0);

    MoveTo(steak, {0, 0.2f, 0});
    // The effect is asked for anew, since the factory is free to hand out another one than the
    // first time.
    Vfx* again = pan->EffectOf(steak->gameObject());
    EXPECT_TRUE(Shown(again)) << "back in the pan, it sizzles again";
    EXPECT_EQ(again->transform()->position(), steak->transform()->position());

    // Only the component is destroyed. The pan's object and the anchor live on, so the effect has
    // to be switched off by the component as it goes.
    engine::Destroy(pan);
    Frames(1);
    EXPECT_FALSE(Shown(again)) << "a pan that goes gives its effects back";
}

// None of these raises an exit, yet the food no longer lies in the pan.
TEST_F(FryingPanTest, AFoodDestroyedOrSwitchedOffInThePanLosesItsEffect) {
    // The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*gone)(PortableObject&);
    };
    const Case cases[] = {
        {"destroyed", [](PortableObject& food) { engine::Destroy(food.gameObject()); }},
        {"switched off", [](PortableObject& food) { food.gameObject()->SetActive(false); }},
        {"under a parent switched off",
         [](PortableObject& food) {
             auto* tray = engine::GameObject::Create("Tray");
             // The food's own switch stays on here; it is inactive only through its parent, so
             // looking at the food's own switch alone would miss this case.
             food.transform()->SetParent(tray->transform());
             tray->SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortableObject* steak = Steak(c.name);
        // A second food stays in the pan to show that only the effect of the lost food goes.
        PortableObject* other = Steak(std::string(c.name) + " stays");
        MoveTo(steak, {0.5f, 0.2f, 0});
        MoveTo(other, {-0.5f, 0.2f, 0});
        Vfx* sizzle = pan->EffectOf(steak->gameObject());
        Vfx* stays = pan->EffectOf(other->gameObject());
        ASSERT_TRUE(Shown(sizzle));
        engine::LogCapture log;
        c.gone(*steak);
        Frames(2);  // a destroyed object goes at the end of its frame
        EXPECT_FALSE(Shown(sizzle));
        EXPECT_TRUE(Shown(stays));
        EXPECT_EQ(pan->EffectCount(), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // Without this the food that stayed would still be in the pan in the next case, and the
        // count of 1 would become 2.
        engine::Destroy(other->gameObject());
        Frames(1);
    }
}

// Given back while the pan's tree dies, the effect would move under the factory half destroyed and
// stay there for good.
TEST_F(FryingPanTest, APanDestroyedWithItsEffectsBelowItTakesThemAlong) {
    PortableObject* steak = Steak("Steak");
    MoveTo(steak, {0, 0.2f, 0});
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<Vfx> sizzle(pan->EffectOf(steak->gameObject()));
    ASSERT_EQ(sizzle->transform()->parent(), anchor->transform());
    // Counted while the effect hangs below the anchor, so an effect moved back to the factory
    // would raise the number by one.
    int pooled = factory->transform()->childCount();
    engine::LogCapture log;
    engine::Destroy(pan->gameObject());
    Frames(1);
    EXPECT_FALSE(sizzle);
    EXPECT_EQ(factory->transform()->childCount(), pooled);
    ASSERT_NE(factory->Create(1), nullptr) << "the factory makes a fresh one";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FryingPanTest, WithoutAnEffectFactoryAFoodInThePanIsLoggedAndNothingBreaks) {
    engine::Destroy(factory->gameObject());
    // The factory has to be gone before the food arrives, and destruction takes effect at the end
    // of the frame.
    Frames(1);
    engine::LogCapture log;
    MoveTo(Steak("Steak"), {0, 0.2f, 0});
    EXPECT_EQ(pan->EffectCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no effect factory"), 1);
}

}  // namespace
