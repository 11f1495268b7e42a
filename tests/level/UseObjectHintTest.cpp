// The hint timer of a level about one kind of object: which objects count, found once at its
// creation, and how holding them stops the reminder.
#include "CarryingScene.h"
#include "level/FireExtinguisher.h"
#include "level/InteriorPortableObject.h"
#include "level/UseObjectQuestHelper.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"

using namespace carrying;
using Type = UseObjectQuestHelper::ObjectType;

namespace {

// Makes UpdateHintState callable from a test, which can then evaluate the hint at a moment of its
// choosing instead of letting time run.
class HintProbe : public UseObjectQuestHelper {
public:
    using UseObjectQuestHelper::UpdateHintState;
};

class UseObjectHintTest : public CarryingScene {
protected:
    // The three objects exist before any helper does, because a helper looks for its objects only
    // when it is created.
    void SetUp() override {
        CarryingScene::SetUp();
        hero = Holder("Hero");
        // The cast holds because this call itself asks for an InteriorPortableObject.
        trolley = Portable<InteriorPortableObject>("Trolley", {2, 0.2f, 0}, [](PortableObject& object) {
            static_cast<InteriorPortableObject&>(object)._objectType = InteriorPortableObjectType::Trolley;
        });
        chair = Portable<InteriorPortableObject>("Chair", {4, 0.2f, 0}, [](PortableObject& object) {
            static_cast<InteriorPortableObject&>(object)._objectType = InteriorPortableObjectType::Chair;
        });
        // A plain portable without a kind, which no helper counts: it stands for "anything else"
        // in the hands.
        box = Portable("Box", {6, 0.2f, 0});
    }

    // The kind and the hero are set while the object is inactive, since the search on waking
    // depends on the kind. The name "Hint" is what the expected log message and object path refer
    // to.
    HintProbe* Helper(Type type) {
        engine::GameObject* object = Object("Hint", {});
        object->SetActive(false);
        auto* helper = object->AddComponent<HintProbe>();
        helper->_objectType = type;
        helper->_playerCharacter = hero;
        object->SetActive(true);
        return helper;
    }

    PortableObjectReciever* hero = nullptr;
    InteriorPortableObject* trolley = nullptr;
    InteriorPortableObject* chair = nullptr;
    PortableObject* box = nullptr;
};

TEST_F(UseObjectHintTest, EachKindFindsItsOwnObjectsAtCreation) {
    // The scene holds no extinguisher, so an empty list is the right result here and not an error.
    EXPECT_TRUE(Helper(Type::Extinguisher)->Objects().empty());
    const HintProbe* trolleys = Helper(Type::Trolley);
    ASSERT_EQ(trolleys->Objects().size(), 1u);
    EXPECT_EQ(trolleys->Objects()[0].get(), trolley);
    const HintProbe* chairs = Helper(Type::Chair);
    ASSERT_EQ(chairs->Objects().size(), 1u);
    EXPECT_EQ(chairs->Objects()[0].get(), chair);
    // A trolley placed later does not count.
    Portable<InteriorPortableObject>("Late", {8, 0.2f, 0}, [](PortableObject& object) {
        static_cast<InteriorPortableObject&>(object)._objectType = InteriorPortableObjectType::Trolley;
    });
    // The list was filled when the helper was made and is not searched again, so it still holds
    // one trolley of the two.
    EXPECT_EQ(trolleys->Objects().size(), 1u);
}

TEST_F(UseObjectHintTest, EmptyHandsWantTheHintACountingObjectStopsItAnythingElseLeavesIt) {
    HintProbe* helper = Helper(Type::Trolley);
    helper->UpdateHintState();
    EXPECT_TRUE(helper->IsHintActive());
    // The box is tried twice, once with the hint on and once with it off, which shows that it
    // leaves the state alone and does not set it to a fixed value.
    hero->TakePortableObject(box);
    helper->UpdateHintState();
    EXPECT_TRUE(helper->IsHintActive());
    hero->DropPortableObject();
    hero->TakePortableObject(trolley);
    helper->UpdateHintState();
    EXPECT_FALSE(helper->IsHintActive());
    // No update runs between this drop and the next take, so the empty hands are not noticed and
    // the hint stays off.
    hero->DropPortableObject();
    hero->TakePortableObject(box);
    helper->UpdateHintState();
    EXPECT_FALSE(helper->IsHintActive());
}

TEST_F(UseObjectHintTest, AHelperOfNoKindIsReportedCountsNothingAndIsRefusedByTheContentCheck) {
    // Neither value is one of the three kinds tried at the end of this test, so the cast yields a
    // helper that matches no object.
    for (int value : {0, 7}) {
        SCOPED_TRACE(value);
        engine::LogCapture log;
        HintProbe* helper = Helper(static_cast<Type>(value));
        // The capture is new in each pass, so the count of 1 is for this helper alone.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Hint: the hint names no kind of object"), 1);
        EXPECT_TRUE(helper->Objects().empty());
        // The update with a trolley in hand must get through with an empty list. The drop after it
        // leaves the hands free for the next pass.
        hero->TakePortableObject(trolley);
        helper->UpdateHintState();
        hero->DropPortableObject();

        // Found by the base's name, since the placed component is a HintProbe.
        const engine::ComponentType* type = engine::ComponentRegistry::Find("UseObjectQuestHelper");
        ASSERT_TRUE(type && type->checkPlacement);
        engine::ContentCheckReport report("scenes/Level.json", "Hint", type->name);
        type->checkPlacement(*helper, report);
        ASSERT_EQ(report.Errors().size(), 1u);
        EXPECT_EQ(report.Errors()[0].file, "scenes/Level.json");
        EXPECT_EQ(report.Errors()[0].objectPath, "Hint");
        EXPECT_EQ(report.Errors()[0].field, "UseObjectQuestHelper._objectType");
    }
    // The counterpart: each real kind passes, the extinguisher too although the scene has none, so
    // the check looks at the kind and not at the objects found.
    for (Type kind : {Type::Extinguisher, Type::Chair, Type::Trolley}) {
        HintProbe* helper = Helper(kind);
        const engine::ComponentType* type = engine::ComponentRegistry::Find("UseObjectQuestHelper");
        engine::ContentCheckReport report("scenes/Level.json", "Hint", type->name);
        type->checkPlacement(*helper, report);
        EXPECT_TRUE(report.Errors().empty());
    }
}

}  // namespace
