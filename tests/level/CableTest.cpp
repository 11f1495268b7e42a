// The cable level's plug and sockets: what a socket takes, the cable held at its length while the
// plug is carried, and the plug sliding home along its cable when put down, at any frame rate and
// whatever its height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/Plug.h"
#include "level/Socket.h"
#include "platform/rope/Rope.h"

namespace {

using namespace carrying;
using engine::Vector3;
using Lashline::AnchoringMode;

float FloorDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A home socket at the origin holding the plug on its cable, and the hero nearby, who holds what he
// carries kinematically where the test puts it (the test walks the plug as his hands would).
class CableTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        home = MakeSocket("Home", {0, 0.5f, 0});
        plug = Portable<Plug>("Plug", {0, 0.5f, 0}, [](PortableObject& object) {
            object.gameObject()->SetTag("Plug");
            object._handHeld = true;
        });
        plug->_socket = home;
        plug->_returnForce = 1;
        wire = Object("Cable", {})->AddComponent<Lashline::Rope>();
        wire->_frontEnd = home->gameObject();
        wire->_backEnd = plug->gameObject();
        // Far enough off a corner for the plug's own box to pass it.
        wire->_wrapDistance = 0.35f;
        plug->_wire = wire;
        hero = Holder<FakeHero>("Hero", {0, 0.5f, -6});
        hero->_kinematicJoint = true;
        home->TakePortableObject(plug);
        home->Connected.Add([this] { ++connected; });
        home->Disconnected.Add([this] { ++disconnected; });
        Frames(1);
    }

    // A socket with a trigger of the given tag; it holds what it takes kinematically at its anchor.
    Socket* MakeSocket(const std::string& name, Vector3 position, const std::string& tag = "Plug") {
        engine::GameObject* object = Object(name, position);
        object->SetTag(tag);
        auto* trigger = object->AddComponent<engine::BoxCollider>();
        trigger->SetSize({0.6f, 0.6f, 0.6f});
        trigger->SetIsTrigger(true);
        auto* socket = object->AddComponent<Socket>();
        socket->_kinematicJoint = true;
        socket->_achor = object->transform();
        return socket;
    }

    // Carries the plug through `points`, 0.05 a physics step, as the hero's hands would; a cable held
    // at its length keeps it back.
    void CarryThrough(const std::vector<Vector3>& points) {
        for (Vector3 target : points) {
            for (int step = 0; step < 400; ++step) {
                Vector3 at = plug->transform()->position();
                Vector3 toward = target - at;
                float length = toward.magnitude();
                if (length < 1e-4f) break;
                plug->transform()->SetPosition(at + toward * (std::min(length, 0.05f) / length));
                Steps(1);
            }
        }
    }

    // Game seconds at `frameTime` a frame until the home socket has the plug back; -1 when it never does.
    float SecondsUntilHome(float frameTime, float limit = 10) {
        for (float elapsed = 0; elapsed < limit; elapsed += frameTime) {
            if (home->TakenObject() == plug) return elapsed;
            engine.Tick(frameTime);
        }
        return -1;
    }

    Socket* home = nullptr;
    Plug* plug = nullptr;
    Lashline::Rope* wire = nullptr;
    FakeHero* hero = nullptr;
    int connected = 0;
    int disconnected = 0;
};

TEST_F(CableTest, TakenFromHomeTheSocketHearsNoDisconnectionAndAPutDownPlugSlidesHomeAtAnyFrameRate) {
    struct Case {
        const char* name;
        float frameTime;
        float height;
        bool aroundTheBox;
    };
    // Above or below the socket's trigger only the slide's own arrival test brings the plug in: it
    // once measured height too and never ended, and at 10 fps it stepped over home and back for ever.
    const Case cases[] = {
        {"60 fps, straight", 1.0f / 60, 0.5f, false},  {"10 fps, straight", 0.1f, 0.5f, false},
        {"10 fps, a unit higher", 0.1f, 1.5f, false},  {"60 fps, a unit lower", 1.0f / 60, -0.5f, false},
        {"8 fps, a unit higher", kFrame, 1.5f, false}, {"60 fps, around a box", 1.0f / 60, 0.5f, true},
        {"10 fps, around a box", 0.1f, 0.5f, true},
    };
    engine::BoxCollider* box = Box("Box", {2, 1, 1.5f}, {1, 2, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settled before the take: a collider switched on in the step of a take out of the home
        // socket's trigger makes the trigger see the plug come in again.
        box->gameObject()->SetActive(c.aroundTheBox);
        Steps(1);
        hero->TakePortableObject(plug);
        EXPECT_EQ(home->TakenObject(), nullptr);
        EXPECT_EQ(disconnected, 0);

        plug->transform()->SetPosition({0, c.height, 0});
        CarryThrough({{0, c.height, 3}, {4, c.height, 3}, {4, c.height, 0}});
        EXPECT_EQ(wire->WrapPointCount() > 0, c.aroundTheBox);
        int before = connected;
        hero->DropPortableObject();
        float seconds = SecondsUntilHome(c.frameTime);
        EXPECT_GE(seconds, 0) << "the plug never got home; it is at " << plug->transform()->position().x
                              << ", " << plug->transform()->position().z;
        EXPECT_EQ(connected, before + 1);
        EXPECT_EQ(Attachment(plug), "kinematic");
        EXPECT_LT(FloorDistance(plug->transform()->position(), home->transform()->position()), 0.1f);
        EXPECT_EQ(wire->WrapPointCount(), 0);
    }
    EXPECT_EQ(disconnected, 0);
}

TEST_F(CableTest, WithoutAReturnForceAPutDownPlugStaysWhereItFell) {
    plug->_returnForce = 0;
    hero->TakePortableObject(plug);
    CarryThrough({{3, 0.5f, 0}});
    hero->DropPortableObject();
    Frames(16);
    EXPECT_EQ(plug->Owner(), nullptr);
    EXPECT_NEAR(plug->transform()->position().x, 3, 1e-3f);
}

TEST_F(CableTest, AHolderThatWatchesCablesHoldsTheCableAtItsLengthAndPuttingThePlugDownFreesIt) {
    plug->_returnForce = 0;
    plug->_maxLenght = 3;
    // A holder that does not watch cables lets it pay out to any length.
    hero->TakePortableObject(plug);
    CarryThrough({{5, 0.5f, 0}});
    EXPECT_EQ(wire->AnchoringMode(), AnchoringMode::None);
    EXPECT_NEAR(wire->GetRopeLength(), 5, 1e-3f);
    hero->DropPortableObject();
    plug->transform()->SetPosition({0, 0.5f, 0});
    Steps(1);

    hero->_update = true;
    hero->TakePortableObject(plug);
    CarryThrough({{5, 0.5f, 0}});
    EXPECT_EQ(wire->AnchoringMode(), AnchoringMode::ByFrontEnd);
    // Anchored the first frame beyond the limit, at the length reached then.
    EXPECT_GT(wire->InitialLength(), 3);
    EXPECT_LT(wire->InitialLength(), 3.5f);
    EXPECT_LT(plug->transform()->position().x, 3.5f);

    hero->DropPortableObject();
    EXPECT_EQ(wire->AnchoringMode(), AnchoringMode::None);
    plug->transform()->SetPosition({6, 0.5f, 0});
    Steps(2);
    EXPECT_NEAR(wire->GetRopeLength(), 6, 1e-3f) << "the cable pays out again";
}

TEST_F(CableTest, ASocketTakesAFreePlugOfItsTagThrownInButNeverOneAnotherSocketHolds) {
    // Lying in the trigger of a socket beside its home, the plug stays at home.
    Socket* beside = MakeSocket("Beside", {0.3f, 0.5f, 0});
    Frames(4);
    EXPECT_EQ(plug->Owner(), home);
    EXPECT_EQ(beside->TakenObject(), nullptr);

    // Thrown from the hero's hands through a socket of another tag into one of its own.
    Socket* other = MakeSocket("Other", {1.5f, 0.5f, -2}, "Untagged");
    Socket* target = MakeSocket("Target", {3, 0.5f, -2});
    int targetConnected = 0;
    target->Connected.Add([&] { ++targetConnected; });
    plug->_returnForce = 0;
    hero->TakePortableObject(plug);
    CarryThrough({{0, 0.5f, -2}});
    hero->DropPortableObject();
    plug->Rigidbody()->SetVelocity({6, 0, 0});
    Frames(8);
    EXPECT_EQ(other->TakenObject(), nullptr);
    EXPECT_EQ(target->TakenObject(), plug);
    EXPECT_EQ(plug->Owner(), target);
    EXPECT_EQ(targetConnected, 1);
    EXPECT_EQ(disconnected, 0);
}

}  // namespace
