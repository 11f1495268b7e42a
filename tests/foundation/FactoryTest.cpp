/*
 * Checks how factories hand out, take back, pool and unload products, using a real engine that is
 * stepped by hand with Tick. The fixture loads an empty scene and puts one ArrowFactory in it.
 * Tests then call Create and give products back through Destroy on the product or
 * ReturnAllProducts on the factory. Whether a product was reused is judged by comparing pointers,
 * and whether it is waiting in the pool by its active flag. Real destruction completes only during
 * a Tick, so tests that expect it hold a Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/WayPointsBehaviour.h"
#include "foundation/extensions/SphereGizmo.h"
#include "foundation/factories/Factory.h"
#include "foundation/factories/FactoryManager.h"
#include "foundation/factories/FactoryProductCollection.h"
#include "foundation/factories/MultyFactory.h"
#include "foundation/factories/TypedFactory.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/tween/Tween.h"
#include "support/TempFolder.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

// Each factory class passes itself as the first template argument, which gives it an Instance() of
// its own type. Creating an ArrowFactory therefore leaves EffectFactory::Instance() null.
class Arrow : public FactoryProduct {};
class ArrowFactory : public Factory<ArrowFactory, Arrow> {};

class Effect : public TypedFactoryProduct {
public:
    // Inheriting the base description lets a scene file set fields such as _typeIndex on an
    // Effect.
    static void Describe(engine::json::Members<Effect>& m) { m.Inherit<TypedFactoryProduct>(); }
};
class EffectFactory : public TypedFactory<EffectFactory, Effect> {};

class Piece : public MultyFactoryProduct {};
class PieceFactory : public MultyFactory<PieceFactory, Piece> {};

// The names registered here are the ones the scene file in the last test gives as component types.
HOUSEDAYS_COMPONENT(Arrow);
HOUSEDAYS_COMPONENT(ArrowFactory);
HOUSEDAYS_COMPONENT(Effect);
HOUSEDAYS_COMPONENT(EffectFactory);

class FactoryTest : public ::testing::Test {
protected:
    // "Level" has a single root object, which the scene unloading test uses as a parent for
    // products. The factory is created while "Main" is the loaded scene, so unloading "Level"
    // leaves it alive.
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) { GameObject::Create("anchor"); });
        engine::SceneManager::LoadScene("Main");
        factory = GameObject::Create("factories")->AddComponent<ArrowFactory>();
        factory->SetTemplate(Template<Arrow>("arrow"));
    }

    // Builds a prefab holding one component of type T and returns that component, ready to pass to
    // SetTemplate or SetTemplates.
    template <class T>
    T* Template(const std::string& name, int typeIndex = 0) {
        GameObject* root = engine.BuildPrefab([&] {
            auto* object = GameObject::Create(name);
            object->AddComponent<T>();
            return object;
        });
        T* product = root->GetComponent<T>();
        // The branch is compiled only for typed products, because Arrow and Piece don't derive
        // from the class it needs. For them the typeIndex argument is ignored.
        if constexpr (std::is_base_of_v<TypedFactoryProduct, T>) product->SetTypeIndex(typeIndex);
        return product;
    }

    static bool Active(const engine::Component* product) { return product->gameObject()->activeSelf(); }

    // GoogleTest builds a new fixture for each test, so the engine exists before SetUp runs and
    // lasts until the test body has ended.
    engine::Engine engine;
    // A plain pointer: it dangles once a test destroys the factory's object and ticks.
    ArrowFactory* factory = nullptr;
};

TEST_F(FactoryTest, ReturnedProductsAreReusedOldestFirstWithoutNewCopies) {
    EXPECT_EQ(ArrowFactory::Instance(), factory);
    Arrow* p1 = factory->Create();
    Arrow* p2 = factory->Create();
    Arrow* p3 = factory->Create();
    // Without a parent argument, a new copy is placed under the factory itself.
    EXPECT_EQ(p1->transform()->parent(), factory->transform());
    EXPECT_EQ(p1->gameObject()->name(), "arrow(Clone)");

    factory->ReturnAllProducts();
    for (Arrow* product : {p1, p2, p3}) EXPECT_FALSE(Active(product));
    // Given back last to first, so the pool holds p3, p2, p1.
    EXPECT_EQ(factory->Create(), p3);
    EXPECT_EQ(factory->Create(), p2);
    EXPECT_TRUE(Active(p2));
    EXPECT_EQ(factory->Create(), p1);
    // The pool is empty by now, so a new copy has to be made.
    Arrow* fresh = factory->Create();
    for (Arrow* product : {p1, p2, p3}) EXPECT_NE(fresh, product);
    // Three reused products plus the fresh one make 4. Returned products stayed in place as
    // children, and reuse added none.
    EXPECT_EQ(factory->transform()->childCount(), 4);
}

// The parent passed to Create applies only to a new copy. The first product is made under shelf,
// returned, and handed out again by Create(table) while still under shelf. The next call finds the
// pool empty, so its new copy does go under table. A caller who needs a certain parent has to set
// it on a reused product.
TEST_F(FactoryTest, APooledProductKeepsItsParent) {
    auto* shelf = GameObject::Create("shelf");
    auto* table = GameObject::Create("table");
    Arrow* product = factory->Create(shelf->transform());
    EXPECT_EQ(product->transform()->parent(), shelf->transform());
    product->Destroy();
    EXPECT_EQ(factory->Create(table->transform()), product);
    EXPECT_EQ(product->transform()->parent(), shelf->transform());
    EXPECT_EQ(factory->Create(table->transform())->transform()->parent(), table->transform());
}

TEST_F(FactoryTest, ReturningTwiceOrWithoutAFactoryDoesNothingMore) {
    Arrow* product = factory->Create();
    // The one subscriber is the factory. It unsubscribes when the product comes back, so the
    // second Destroy below has nobody to notify.
    EXPECT_EQ(product->ReturnedToFactory.SubscriberCount(), 1);
    product->Destroy();
    product->Destroy();
    EXPECT_EQ(product->ReturnedToFactory.SubscriberCount(), 0);
    EXPECT_EQ(factory->Create(), product);
    // Had the second Destroy pooled the product again, this call would give the same object to two
    // users at once.
    EXPECT_NE(factory->Create(), product);  // it was pooled once only

    // Not made by a factory: nothing happens to it.
    auto* loose = GameObject::Create("loose")->AddComponent<Arrow>();
    loose->Destroy();
    loose->Unload();
    engine.Tick(0.02f);
    EXPECT_TRUE(Active(loose));
}

struct PolicyCase {
    const char* name;
    FactoryPoolType policy;
    bool returnedIsPooled;  // a returned product waits in the pool (else it is destroyed)
    bool unloadClearsPool;  // UnloadInactiveProducts destroys the pooled ones
};

class FactoryPolicyTest : public FactoryTest, public ::testing::WithParamInterface<PolicyCase> {};

// Runs once per policy with one product still in use and one given back, then unloads. The product
// in use must survive under each policy, while the fate of the returned one follows from the two
// flags of the case.
TEST_P(FactoryPolicyTest, DecidesWhatAReturnedProductBecomes) {
    const PolicyCase& c = GetParam();
    factory->SetPullType(c.policy);
    EXPECT_EQ(factory->DontUsePool(), c.policy == FactoryPoolType::Disabled);
    // Refs are needed because the returned product may really be destroyed, after which a raw
    // pointer could not be checked.
    Ref<Arrow> kept = factory->Create();
    Ref<Arrow> returned = factory->Create();
    returned->Destroy();
    factory->UnloadInactiveProducts();
    engine.Tick(0.02f);

    EXPECT_TRUE(kept);
    EXPECT_TRUE(Active(kept.get()));
    // Default gives true && !false, so the product survives. Unloadable gives true && !true, and
    // Disabled starts from false, so in both the Ref is empty after the tick.
    EXPECT_EQ(static_cast<bool>(returned), c.returnedIsPooled && !c.unloadClearsPool);
    Arrow* next = factory->Create();
    EXPECT_EQ(next == returned.get(), c.returnedIsPooled && !c.unloadClearsPool);
    EXPECT_NE(next, kept.get());
}

// The last argument turns each case's name into the suffix of its test name, so names must be
// unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Factories, FactoryPolicyTest,
                         ::testing::Values(PolicyCase{"Default", FactoryPoolType::Default, true, false},
                                           PolicyCase{"Unloadable", FactoryPoolType::Unloadable, true, true},
                                           PolicyCase{"Disabled", FactoryPoolType::Disabled, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryTest, AProductReusedManyTimesKeepsOneUnloadSubscription) {
    factory->SetPullType(FactoryPoolType::Unloadable);
    Arrow* product = factory->Create();
    // One first hand-out and five reuses make six in total. If a reuse subscribed without the
    // return having unsubscribed, the counts below would grow with each round instead of staying
    // at 1.
    for (int i = 0; i < 5; ++i) {
        product->Destroy();
        ASSERT_EQ(factory->Create(), product);
    }
    EXPECT_EQ(product->Unloaded.SubscriberCount(), 1);
    EXPECT_EQ(product->ReturnedToFactory.SubscriberCount(), 1);
    // Handed out: not listed for unloading.
    factory->UnloadInactiveProducts();
    engine.Tick(0.02f);
    ASSERT_TRUE(Active(product));

    Ref<Arrow> handle = product;
    product->Destroy();
    factory->UnloadInactiveProducts();
    // The product can still be read here, as its destruction is completed only by the Tick below.
    EXPECT_EQ(product->Unloaded.SubscriberCount(), 0);
    product->Unload();  // no one listens any more
    engine.Tick(0.02f);
    EXPECT_FALSE(handle);
    // With the pool emptied, Create falls back to copying the template.
    EXPECT_NE(factory->Create(), nullptr);
}

// One product dies while in the pool and the other while handed out, so the factory is left with
// dead entries of both kinds. Returning, unloading and creating must all pass over them, and
// Create must end up making a new copy.
TEST_F(FactoryTest, AProductThatDiedWithItsSceneIsNeverHandedOut) {
    engine::Scene level = engine::SceneManager::LoadScene("Level");
    Transform* anchor = level.GetRootGameObjects()[0]->transform();
    Ref<Arrow> pooled = factory->Create(anchor);
    Ref<Arrow> handedOut = factory->Create(anchor);
    pooled->Destroy();
    // The unload is asynchronous, so the engine is ticked before the Refs are expected to be
    // empty.
    engine::SceneManager::UnloadSceneAsync(level);
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    ASSERT_FALSE(pooled);
    ASSERT_FALSE(handedOut);

    factory->ReturnAllProducts();
    factory->UnloadInactiveProducts();
    Arrow* next = factory->Create();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->transform()->parent(), factory->transform());
    EXPECT_TRUE(Active(next));
}

TEST_F(FactoryTest, AProductAboutToBeDestroyedIsNotHandedOut) {
    Arrow* product = factory->Create();
    product->Destroy();
    // No Tick follows, so the object still exists and is merely marked for destruction. Create has
    // to notice the mark, since testing for a dead object would not be enough.
    engine::Destroy(product->gameObject());
    EXPECT_NE(factory->Create(), product);
}

TEST_F(FactoryTest, DelayedReturnsWaitGameTime) {
    // Inactive: at once.
    Arrow* sleeping = factory->Create();
    sleeping->gameObject()->SetActive(false);
    sleeping->DestroyWithDelay(0.5f);
    // No Tick has run, so a count of 0 shows that the return happened inside DestroyWithDelay
    // itself.
    EXPECT_EQ(sleeping->ReturnedToFactory.SubscriberCount(), 0);

    struct Case {
        bool realtimeForm;
        float timeScale;
        bool returnedAfterOneSecond;
    };
    // Both forms are tried at scale 1 and at scale 0. At scale 0 neither delay ever runs out, so
    // the realtime form follows scaled time as well.
    for (auto c : std::vector<Case>{{false, 1, true}, {true, 1, true}, {false, 0, false}, {true, 0, false}}) {
        engine::Time::SetTimeScale(c.timeScale);
        Arrow* product = factory->Create();
        c.realtimeForm ? product->DestroyWithRealtimeDelay(0.5f) : product->DestroyWithDelay(0.5f);
        // Four ticks make 0.4 s, just short of the 0.5 s delay. The six further ticks below bring
        // the total to 1.0 s, well past it.
        for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
        EXPECT_TRUE(Active(product)) << "realtime form " << c.realtimeForm << ", scale " << c.timeScale;
        for (int i = 0; i < 6; ++i) engine.Tick(0.1f);
        EXPECT_EQ(!Active(product), c.returnedAfterOneSecond)
            << "realtime form " << c.realtimeForm << ", scale " << c.timeScale;
        // In the cases with scale 0 the product is still out, so it is given back before the next
        // case starts.
        factory->ReturnAllProducts();
    }
}

// The product is returned early and handed out again while its 0.5 s delay would still be running.
// Ten ticks make 1.0 s, so a delay that survived the early return would take the product away from
// its new user.
TEST_F(FactoryTest, AnEarlierReturnDropsThePendingDelayedOne) {
    Arrow* product = factory->Create();
    product->DestroyWithDelay(0.5f);
    product->Destroy();
    ASSERT_EQ(factory->Create(), product);
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_TRUE(Active(product));
}

TEST_F(FactoryTest, GivingBackKillsTheProductsTweensWithoutCompletingThem) {
    float value = 0;
    int completions = 0;
    // The callback marks the new tween with a target or an id before it is returned, so both ways
    // of tying a tween to a product can be tested.
    auto tween = [&](auto tag) {
        auto made = engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f);
        made.OnComplete([&] { ++completions; });
        tag(made);
        return made;
    };
    Arrow* product = factory->Create();
    Arrow* other = factory->Create();
    auto byTarget = tween([&](engine::Tween& t) { t.SetTarget(product); });
    auto byId = tween([&](engine::Tween& t) { t.SetId(product); });
    auto unrelated = tween([&](engine::Tween& t) { t.SetTarget(other); });
    engine.Tick(0.1f);

    product->Destroy();
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(unrelated.IsPlaying());
    EXPECT_EQ(completions, 0);

    // By now `other` has one tween tied by target and one by id. Unload must kill both, just as
    // Destroy did for the first product.
    auto onLoose = tween([&](engine::Tween& t) { t.SetId(other); });
    other->Unload();
    EXPECT_FALSE(onLoose.IsActive());
    EXPECT_FALSE(unrelated.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(FactoryTest, InstanceIsTheLastCreatedFactoryAndClearsWhenItDies) {
    auto* second = GameObject::Create("second")->AddComponent<ArrowFactory>();
    EXPECT_EQ(ArrowFactory::Instance(), second);
    engine::Destroy(second->gameObject());
    engine.Tick(0.02f);
    // The fixture's factory is still alive, but Instance() does not fall back to it. It stays null
    // until another ArrowFactory is created.
    EXPECT_EQ(ArrowFactory::Instance(), nullptr);
    EXPECT_EQ(EffectFactory::Instance(), nullptr);
}

TEST_F(FactoryTest, ProductsOutlivingTheirFactoryCanStillBeGivenBack) {
    auto* elsewhere = GameObject::Create("elsewhere");
    // Placed under another object, as a child of the factory would be destroyed along with it.
    Ref<Arrow> product = factory->Create(elsewhere->transform());
    engine::Destroy(factory->gameObject());
    engine.Tick(0.02f);
    ASSERT_TRUE(product);
    product->Destroy();
    product->Unload();
    // With the factory gone nobody handles the return or the unload, so the product simply stays
    // active.
    EXPECT_TRUE(Active(product.get()));
}

// Each of the three failures logs one error and returns null: a factory without a template, a type
// index (7) that no template has, and a template list that was never set.
TEST_F(FactoryTest, MissingTemplatesAreLoggedAndGiveNoProduct) {
    engine::LogCapture log;
    auto* holder = GameObject::Create("holder");
    auto* empty = holder->AddComponent<ArrowFactory>();
    EXPECT_EQ(empty->Create(), nullptr);
    auto* effects = holder->AddComponent<EffectFactory>();
    effects->SetTemplates({Template<Effect>("smoke", 1)});
    EXPECT_EQ(effects->Create(7), nullptr);
    auto* pieces = holder->AddComponent<PieceFactory>();
    EXPECT_EQ(pieces->Create(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(FactoryTest, TypedFactoriesPickTheFirstTemplateOfATypeAndPoolAllTypesTogether) {
    auto* effects = GameObject::Create("effects")->AddComponent<EffectFactory>();
    // "smoke" and "puff" share type 1, which shows that the earlier entry in the list wins.
    effects->SetTemplates(
        {Template<Effect>("boom", 0), Template<Effect>("smoke", 1), Template<Effect>("puff", 1)});
    EXPECT_EQ(effects->ProductCount(), 3);
    Effect* smoke = effects->Create(1);
    EXPECT_EQ(smoke->gameObject()->name(), "smoke(Clone)");
    EXPECT_EQ(smoke->TypeIndex(), 1);
    Effect* boom = effects->Create(0);
    smoke->Destroy();
    boom->Destroy();
    // The pool holds smoke, boom: each type takes its own.
    EXPECT_EQ(effects->Create(0), boom);
    // Only smoke is left in the pool, and its type is 1, so a request for type 0 makes a new copy
    // and leaves smoke for the next line.
    EXPECT_NE(effects->Create(0), boom);
    EXPECT_EQ(effects->Create(1), smoke);
}

TEST_F(FactoryTest, MultyFactoriesPickTemplatesWithTheirOwnGeneratorAndPoolPerTemplate) {
    auto* pieces = GameObject::Create("pieces")->AddComponent<PieceFactory>();
    pieces->SetTemplates({Template<Piece>("a"), Template<Piece>("b"), Template<Piece>("c")});
    // This generator stays in step with the factory's only if Range is called once, with the same
    // bounds, for each Create.
    engine::Rng expected;  // the same default seed as the factory's
    std::vector<Piece*> made;
    for (int i = 0; i < 6; ++i) {
        int index = expected.Range(0, 3);
        Piece* piece = pieces->Create();
        EXPECT_EQ(piece->Index, index);
        EXPECT_EQ(piece->gameObject()->name(), std::string(1, static_cast<char>('a' + index)) + "(Clone)");
        made.push_back(piece);
    }
    for (Piece* piece : made) piece->Destroy();
    for (int i = 0; i < 6; ++i) {
        // The factory draws an index for each Create, even when a pooled product can serve it, so
        // the expected sequence simply carries on from the first loop.
        int index = expected.Range(0, 3);
        Piece* piece = pieces->Create();
        EXPECT_EQ(piece->Index, index);
        // The oldest returned product of that template comes back.
        auto first =
            std::find_if(made.begin(), made.end(), [index](Piece* p) { return p && p->Index == index; });
        // `made` is in the order of return, so the first match is the oldest one waiting. It is
        // set to null once taken. When no match is left, the factory has to make a new copy and
        // only the index is checked.
        if (first != made.end()) {
            EXPECT_EQ(piece, *first);
            *first = nullptr;
        }
    }
}

TEST_F(FactoryTest, CollectionsForgetProductsOnceTheirFactoryHasPooledThem) {
    FactoryProductCollection<Arrow> collection;
    Arrow* first = factory->Create();
    Arrow* second = factory->Create();
    collection.Add(first);
    collection.Add(second);
    // Adding the same product again is ignored, so it is listed once.
    collection.Add(first);
    EXPECT_EQ(collection.Products(), (std::vector<Arrow*>{first, second}));
    bool pooledFirst = false;
    // Subscribed after the factory, so this handler runs after the factory's own and already sees
    // the product inactive.
    first->ReturnedToFactory.Add([&](FactoryProduct*) { pooledFirst = !Active(first); });
    first->Destroy();
    EXPECT_TRUE(pooledFirst);
    EXPECT_EQ(collection.Products(), (std::vector<Arrow*>{second}));
    collection.Remove(second);
    EXPECT_EQ(second->ReturnedToFactory.SubscriberCount(), 1);  // the factory's own
    {
        // Its destructor has to drop the subscription made by Add, because `second` outlives it.
        FactoryProductCollection<Arrow> shortLived;
        shortLived.Add(second);
    }
    second->Destroy();  // the gone collection is not called
    EXPECT_FALSE(Active(second));
}

TEST_F(FactoryTest, TheManagerDrivesTheFactoriesOnItsObjectInComponentOrder) {
    engine::SceneManager::RegisterBuilder("Pools", [this](engine::Scene) {
        auto* pools = GameObject::Create("pools");
        auto* arrows = pools->AddComponent<ArrowFactory>();
        // The manager sits between the two factories, so it must find those added before it as
        // well as those added after it.
        pools->AddComponent<FactoryManager>();
        auto* effects = pools->AddComponent<EffectFactory>();
        arrows->SetTemplate(factory->Template());
        // Only the arrows are made unloadable. That is why the same unload call later destroys the
        // arrow but leaves the effect in its pool to be reused.
        arrows->SetPullType(FactoryPoolType::Unloadable);
        effects->SetTemplates({Template<Effect>("boom")});
    });
    engine::SceneManager::LoadScene("Pools");
    FactoryManager* manager = FactoryManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "pools");
    Ref<Arrow> arrow = ArrowFactory::Instance()->Create();
    Effect* effect = EffectFactory::Instance()->Create(0);
    manager->ReturnAllProducts();
    EXPECT_FALSE(Active(arrow.get()));
    EXPECT_FALSE(Active(effect));
    manager->UnloadInactiveProducts();
    engine.Tick(0.02f);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(EffectFactory::Instance()->Create(0), effect);
}

TEST_F(FactoryTest, FactoriesTheirTemplatesAndManagerComeFromSceneFiles) {
    testing_support::TempFolder content;
    // An output file stream does not create missing folders, so this comes first.
    std::filesystem::create_directories(content.Path() / "scenes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Mount and LoadScene read it. References to templates are written as object paths from
    // the scene root, such as "Arrows/Template", and a _pullType of 1 is read back below as
    // Unloadable.
    std::ofstream(content.Path() / "scenes" / "Pools.json") << R"({"objects": [
        {"name": "Arrows", "components": [{"type": "ArrowFactory",
            "fields": {"_pullType": 1, "_template": "Arrows/Template"}}, {"type": "FactoryManager"}],
         "children": [{"name": "Template", "active": false, "components": [{"type": "Arrow"}]}]},
        {"name": "Effects", "components": [{"type": "EffectFactory",
            "fields": {"_templates": ["Effects/Boom", "Effects/Smoke"]}}],
         "children": [
            {"name": "Boom", "active": false, "components": [{"type": "Effect", "fields": {"_typeIndex": 0}}]},
            {"name": "Smoke", "active": false, "components": [{"type": "Effect", "fields": {"_typeIndex": 4}}]}]},
        {"name": "Path", "components": [{"type": "WayPointsBehaviour", "fields": {"_points": [[1, 0, 2], [3, 0, 4]]}},
            {"type": "SphereGizmo", "fields": {"_size": 0.5}}]}]})";
    ASSERT_TRUE(engine::ContentLibrary::Mount(content.Path()));
    engine::SceneManager::LoadScene("Pools");

    // The factory from the scene file was created last, so it has replaced the fixture's as
    // Instance().
    ArrowFactory* arrows = ArrowFactory::Instance();
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->PullType(), FactoryPoolType::Unloadable);
    EXPECT_EQ(arrows->Template()->gameObject()->name(), "Template");
    // The templates wait inactive in the scene; what the factories hand out is active.
    Arrow* arrow = arrows->Create();
    EXPECT_TRUE(Active(arrow));
    EXPECT_FALSE(Active(arrows->Template()));
    // The argument is matched against _typeIndex, not the position in the list: Smoke is the
    // second of two templates, yet is asked for with 4.
    Effect* smoke = EffectFactory::Instance()->Create(4);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->gameObject()->name(), "Smoke(Clone)");
    EXPECT_EQ(EffectFactory::Instance()->ProductCount(), 2);

    FactoryManager::Instance()->ReturnAllProducts();
    EXPECT_FALSE(Active(arrow));
    EXPECT_TRUE(Active(smoke));  // not on the manager's object

    auto* path = engine::FindObjectOfType<WayPointsBehaviour>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Points(), (std::vector<engine::Vector3>{{1, 0, 2}, {3, 0, 4}}));
    engine.Tick(0.02f);
    // The file lists a SphereGizmo beside the way points, but none is found after a tick, so other
    // code cannot count on that component being there.
    EXPECT_EQ(engine::FindObjectOfType<SphereGizmo>(), nullptr);
}

}  // namespace
