/*
 * Checks how objects are copied and re-parented, and which conventions the rotation math follows.
 * Instantiate is tried on a live object, whose inner references must lead into the copy, and on a
 * template from BuildPrefab, which stays asleep while its copies wake. The parenting test covers
 * both the form that keeps the world pose and the one that keeps the local pose.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace engine;

namespace {

// The three references cover the cases a copy must tell apart: the child and the component itself
// are copied along, while the outside object is not. The count shows whether and how often an
// instance has woken.
class Holder : public Behaviour {
public:
    Ref<GameObject> child;
    Ref<Holder> self;
    Ref<GameObject> outside;
    int value = 0;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    Engine engine;
};

TEST_F(InstantiateTest, CopiesChildrenAndComponentsAndPointsInnerRefsIntoTheCopy) {
    auto* outside = GameObject::Create("outside");
    auto* original = GameObject::Create("box");
    original->transform()->SetLocalPosition({1, 2, 3});
    original->SetTag("Player");
    auto* child = GameObject::Create("lid", original->transform());
    auto* holder = original->AddComponent<Holder>();
    holder->child = child;
    holder->self = holder;
    holder->outside = outside;
    holder->value = 7;

    auto* parent = GameObject::Create("shelf");
    parent->transform()->SetPosition({10, 0, 0});
    // The local position {1, 2, 3} is kept under the new parent, so the shelf at x = 10 puts the
    // copy at {11, 2, 3}.
    auto* copy = Instantiate(*original, parent->transform());
    auto* copiedHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copy->name(), "box(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copiedHolder->value, 7);
    // Fields are copied as they are, then the copy wakes on its own.
    EXPECT_EQ(copiedHolder->awakeCount, holder->awakeCount + 1);
    // References into the copied tree lead to the copy's own parts; the one to the outside object
    // stays as it was.
    EXPECT_EQ(copiedHolder->self.get(), copiedHolder);
    EXPECT_EQ(copiedHolder->child.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copiedHolder->outside.get(), outside);
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
    EXPECT_TRUE(Approximately(copy->transform()->position(), {11, 2, 3}));
    // Redirecting the copy's references must not write to the original.
    EXPECT_EQ(holder->child.get(), child);
}

TEST_F(InstantiateTest, TemplatesStayAsleepAndCopiesWake) {
    auto* prefab = engine.BuildPrefab([] {
        auto* root = GameObject::Create("coin");
        root->AddComponent<Holder>();
        return root;
    });
    EXPECT_EQ(prefab->GetComponent<Holder>()->awakeCount, 0);
    auto* copy = Instantiate(*prefab);
    EXPECT_EQ(copy->GetComponent<Holder>()->awakeCount, 1);
    EXPECT_EQ(prefab->GetComponent<Holder>()->awakeCount, 0);
    // The search passes over the sleeping template. It has to run before the next copy is made,
    // while only one awake Holder exists.
    EXPECT_EQ(FindObjectOfType<Holder>(), copy->GetComponent<Holder>());
    // Copying by component clones the whole object it sits on and returns the matching component
    // of the copy.
    auto* typed = Instantiate(*prefab->GetComponent<Holder>());
    EXPECT_EQ(typed->gameObject()->name(), "coin(Clone)");
}

TEST_F(InstantiateTest, ReparentingKeepsOrResetsTheWorldPose) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* object = GameObject::Create("object");
    object->transform()->SetPosition({1, 1, 1});
    // To keep the world pose, the local values absorb the parent's: the local scale becomes 0.5
    // under a scale of 2.
    object->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(Approximately(object->transform()->position(), {1, 1, 1}));
    EXPECT_TRUE(Approximately(object->transform()->lossyScale(), {1, 1, 1}));
    // Detaching keeps the world pose by default, which brings the local position back to {1, 1, 1}
    // for the next call.
    object->transform()->SetParent(nullptr);
    // The quarter turn takes z to x and x to -z, so the scaled {2, 2, 2} becomes {2, 2, -2} before
    // the parent's 5 is added to x.
    object->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(Approximately(object->transform()->localPosition(), {1, 1, 1}));
    // Local (1,1,1) scaled by 2, turned 90 degrees about y, moved by (5,0,0).
    EXPECT_TRUE(Approximately(object->transform()->position(), {7, 2, -2}));
    EXPECT_TRUE(Approximately(object->transform()->InverseTransformPoint(object->transform()->position()),
                              {0, 0, 0}));
    LogCapture log;
    // The object already hangs under this parent, so the call would close a loop; it is answered
    // with one logged error.
    parent->transform()->SetParent(object->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(MathTest, RotationsHaveTheEngineMeanings) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Approximately(yaw * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::right()), yaw));
    Vector3 euler = Quaternion::Euler(30, 45, 60).eulerAngles();
    EXPECT_TRUE(Approximately(euler, {30, 45, 60}, 1e-3f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw), 90.0f, 1e-3f);
    EXPECT_TRUE(
        Approximately(Quaternion::Slerp(Quaternion::identity(), yaw, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::up()), 90.0f, 1e-4f);
    // The short way across the wrap at 360, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
}

}  // namespace
