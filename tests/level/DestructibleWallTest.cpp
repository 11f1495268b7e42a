// Breakable walls: which contacts break a piece, how a break cracks and breaks the pieces around it,
// what a broken piece leaves behind, and the one sound and one reaction of the bystanders per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryingScene.h"
#include "level/DestructibleObject.h"
#include "level/DestructionManager.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/Log.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/physics/Collision.h"
#include "platform/vibration/VibrationBridge.h"
#include "services/AudioScene.h"
#include "support/FakeNpc.h"

namespace {

using carrying::CarryingScene;
using carrying::FakeHero;
using State = DestructibleObject::State;

// Keeps the reactions in the order they arrive, so a test can check both how many there were and
// of which kind.
class CountingNpc : public FakeNpc {
public:
    void ShowReaction(Reaction reaction, ReactionType type) override {
        reactions.push_back({reaction, type});
    }
    std::vector<std::pair<Reaction, ReactionType>> reactions;
};

class DestructibleWallTest : public CarryingScene {
protected:
    void SetUp() override {
        CarryingScene::SetUp();
        testing_audio::BuildDirector();
        testing_audio::BuildHaptics()->SetActive(true);
        testing_audio::BuildPlayer()->gameObject()->SetActive(true);
        BuildExplosions();
        // The three meshes have the same shape and differ only in name, and the name is what Look
        // reads to tell whole from cracked.
        whole = engine::Meshes::Build("Piece", {{"Cube", {}, {1, 1, 0.2f}}});
        leftCracks = engine::Meshes::Build("PieceLeftCracks", {{"Cube", {}, {1, 1, 0.2f}}});
        rightCracks = engine::Meshes::Build("PieceRightCracks", {{"Cube", {}, {1, 1, 0.2f}}});
        wall = engine::GameObject::Create("Wall");
    }

    // A static piece of the wall with one mesh filter and its crack meshes.
    DestructibleObject* Piece(const std::string& name, engine::Vector3 position) {
        // The pieces hang under the common wall object, where the debris of a broken piece is
        // later looked for.
        engine::GameObject* object = Object(name, position);
        object->transform()->SetParent(wall->transform());
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0.2f});
        auto* view = engine::GameObject::Create("View", object->transform());
        auto* filter = view->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(whole);
        auto* piece = object->AddComponent<DestructibleObject>();
        // The crack lists run parallel to the filters: entry 0 of either list is the replacement
        // for the mesh of filter 0.
        piece->_meshFilters = {filter};
        piece->_meshLeftCracks = {leftCracks};
        piece->_meshRightCracks = {rightCracks};
        return piece;
    }
    // Links one way only, so a test that wants two pieces to affect each other has to link both.
    static void Link(DestructibleObject* piece, std::vector<DestructibleObject*> neighbours) {
        for (DestructibleObject* neighbour : neighbours) piece->_neighbours.emplace_back(neighbour);
    }
    static std::string Look(const DestructibleObject* piece) {
        // The state is asked first, because a broken piece counts as broken whatever mesh its
        // filter still holds.
        if (piece->GetState() == State::CompletlyDestructed) return "broken";
        return piece->_meshFilters[0]->sharedMesh()->name;
    }

    // A contact as physics reports it to the piece: the other side's collider and this side's impulse.
    static engine::Collision Contact(engine::Collider* other, engine::Vector3 impulse) {
        engine::Collision collision(other, other->attachedRigidbody());
        collision.impulse = impulse;
        return collision;
    }

    // Not part of SetUp, because one test needs a scene that has no manager.
    DestructionManager* Manager() {
        return engine::GameObject::Create("Destruction")->AddComponent<DestructionManager>();
    }

    static int Explosions() {
        int count = 0;
        // Type 0 is the only template the factory gets. An effect lives 1 s, so the count has to
        // be taken soon after the break.
        for (Vfx* vfx : engine::FindObjectsOfType<Vfx>()) count += vfx->TypeIndex() == 0 ? 1 : 0;
        return count;
    }

    engine::MeshPtr whole, leftCracks, rightCracks;
    engine::GameObject* wall = nullptr;

private:
    void BuildExplosions() {
        auto* factory = engine::GameObject::Create("VfxFactory")->AddComponent<VfxFactory>();
        engine::GameObject* root = engine.BuildPrefab([] {
            auto* vfx = engine::GameObject::Create("Explosion")->AddComponent<Vfx>();
            vfx->_lifetime = 1;
            return vfx->gameObject();
        });
        factory->SetTemplates({root->GetComponent<Vfx>()});
    }
};

// Each row calls OnCollisionEnter directly with a made-up impulse, so the limit can be tested to
// the fraction: 1000 leaves the piece whole and 1000.5 breaks it.
TEST_F(DestructibleWallTest, OnlyAnObjectNobodyHoldsHittingHarderThanTheLimitBreaksAPiece) {
    Manager();
    FakeHero* hero = Holder<FakeHero>("Hero", {0, 0.5f, 20});
    struct Case {
        const char* name;
        float impulse;
        bool held;
        bool portable;
        bool kinematic;
        bool breaks;
        bool bounces;
    };
    const Case cases[] = {
        {"exactly the limit", 1000, false, true, false, false, false},
        {"just above it", 1000.5f, false, true, false, true, true},
        {"held, whatever the impulse", 5000, true, true, false, false, false},
        {"a body that is not carryable", 5000, false, false, false, false, false},
        {"kinematic, it keeps its velocity", 5000, false, true, true, true, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pieces stand 20 apart, so the box of one row is nowhere near the piece of another.
        x += 20;
        DestructibleObject* piece = Piece(c.name, {x, 0, 0});
        // The object, of mass 2, flies at the wall along -z; the piece is pushed along -z.
        engine::Vector3 at = piece->transform()->position() + engine::Vector3(0, 0, 1);
        engine::Collider* other = nullptr;
        if (c.portable) {
            PortableObject* box = Portable(std::string(c.name) + " box", at);
            if (c.held) hero->TakePortableObject(box);
            other = box->GetComponent<engine::Collider>();
        } else {
            other = Box(std::string(c.name) + " box", at, {0.4f, 0.4f, 0.4f});
            Body(other, 2, false);
        }
        engine::Rigidbody* body = other->attachedRigidbody();
        // Both branches end with mass 2, which the expected bounce divides by.
        body->SetMass(2);
        body->SetIsKinematic(c.kinematic);
        body->SetVelocity({0, 0, -3});
        // Read back from the body rather than assumed to be -3, so the kinematic row compares with
        // what such a body really reports.
        engine::Vector3 before = body->velocity();
        piece->OnCollisionEnter(Contact(other, {0, 0, -c.impulse}));
        EXPECT_EQ(piece->GetState(), c.breaks ? State::CompletlyDestructed : State::Normal);
        EXPECT_EQ(piece->gameObject()->activeSelf(), !c.breaks);
        // Back at half the speed the impulse implies for its mass.
        EXPECT_EQ(body->velocity(), c.bounces ? engine::Vector3(0, 0, c.impulse / 2 * 0.5f) : before);
    }

    // A static collider has no body to judge.
    DestructibleObject* piece = Piece("Last", {200, 0, 0});
    // The impulse is five times the limit, so only the missing body can be what keeps the piece
    // whole.
    piece->OnCollisionEnter(Contact(Box("Crate", {200, 0, 1}), {0, 0, -5000}));
    EXPECT_EQ(piece->GetState(), State::Normal);
}

// P is hit; its neighbours Q and R both border S, and S borders T. A direct hit breaks P and, one by
// one, its neighbours; a neighbour's breaking cracks a piece on the side it came from, and a second
// blow breaks it.
TEST_F(DestructibleWallTest, AHitBreaksThePieceAndItsNeighboursAndBreakingCracksTheNextRing) {
    Manager();
    DestructibleObject* p = Piece("P", {0, 0, 0});
    DestructibleObject* q = Piece("Q", {-1, 1, 0});
    DestructibleObject* r = Piece("R", {1, 1, 0});
    DestructibleObject* s = Piece("S", {0, 2, 0});
    DestructibleObject* t = Piece("T", {0, 3, 0});
    Link(p, {q, r});
    Link(q, {p, s});
    Link(r, {p, s});
    // S borders both Q and R and so takes two blows, while T borders S alone and takes just one.
    Link(s, {q, r, t});
    Link(t, {s});
    // Turned a quarter about z, T's local +x points down at S.
    t->transform()->SetRotation(engine::Quaternion::Euler(0, 0, -90));
    std::vector<std::string> sLooks;
    PortableObject* box = Portable("Trolley", {0, 0, 1});
    auto* shard = engine::GameObject::Create("Shard", p->transform());
    // The template is switched off, so finding its copy active shows that breaking the piece
    // switched it on.
    shard->SetActive(false);
    // The null entry checks that a gap in the list is skipped and leaves no debris of its own.
    p->_meshCenterCracks = {engine::Ref<engine::GameObject>(shard), nullptr};
    // A turn other than zero, so that the rotation check on the debris cannot pass by default.
    p->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));

    p->OnCollisionEnter(Contact(box->GetComponent<engine::Collider>(), {0, 0, -1500}));

    EXPECT_EQ(Look(p), "broken");
    EXPECT_EQ(Look(q), "broken");
    EXPECT_EQ(Look(r), "broken");
    EXPECT_EQ(Look(s), "broken") << "cracked by Q, broken by R";
    EXPECT_EQ(Look(t), "PieceLeftCracks") << "cracked by S, which lies on its local +x side";
    EXPECT_EQ(t->GetState(), State::PartialyDestructed);
    // P, Q, R and S leave one explosion each; T is only cracked and adds none.
    EXPECT_EQ(Explosions(), 4);

    // The debris lies where P stood, under P's parent, awake.
    std::vector<engine::GameObject*> debris;
    // The copy has to be a child of the wall: the broken piece is switched off, and a copy below
    // it would be hidden too.
    for (engine::Transform* child : wall->transform()->children()) {
        if (child->gameObject()->name() == "Shard(Clone)") debris.push_back(child->gameObject());
    }
    // An assert rather than an expect, since the checks below index the first entry.
    ASSERT_EQ(debris.size(), 1u);
    EXPECT_TRUE(debris[0]->activeSelf());
    EXPECT_EQ(debris[0]->transform()->position(), p->transform()->position());
    EXPECT_EQ(debris[0]->transform()->rotation(), p->transform()->rotation());

    // A broken piece takes no more blows.
    p->Destruct(nullptr);
    // Both kinds of blow are tried, one without a sender and one from a neighbour, and the
    // explosion count must stay at 4.
    p->Destruct(q);
    EXPECT_EQ(Explosions(), 4);
}

// The side follows the sign of the sender's x in the piece's own frame: above zero gives the left
// cracks, anything else the right. Turned by 180 degrees, a sender at world +x lies at local -x
// and gives right; one straight above has x = 0 and also gives right.
TEST_F(DestructibleWallTest, ACrackShowsOnTheSideTheBlowCameFromInThePiecesOwnFrame) {
    struct Case {
        const char* name;
        engine::Vector3 sender;
        float turnY;
        std::string look;
    };
    const Case cases[] = {
        {"from +x", {1, 0, 0}, 0, "PieceLeftCracks"},
        {"from -x", {-1, 0, 0}, 0, "PieceRightCracks"},
        {"from +x, turned round", {1, 0, 0}, 180, "PieceRightCracks"},
        {"straight above", {0, 1, 0}, 0, "PieceRightCracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestructibleObject* piece = Piece("Piece", {});
        piece->transform()->SetRotation(engine::Quaternion::Euler(0, c.turnY, 0));
        DestructibleObject* sender = Piece("Sender", c.sender);
        piece->_meshLeftCracks.push_back(nullptr);  // longer than the filters: the extra one is unused
        // A first blow from another piece only cracks, so this test can do without a destruction
        // manager.
        piece->Destruct(sender);
        EXPECT_EQ(Look(piece), c.look);
        engine::Destroy(piece->gameObject());
        engine::Destroy(sender->gameObject());
    }
    // A filter without a crack mesh keeps its mesh.
    DestructibleObject* plain = Piece("Plain", {});
    // The sender at -x selects the right-hand list, which is the one holding the null entry.
    plain->_meshRightCracks = {nullptr};
    plain->Destruct(Piece("Sender", {-1, 0, 0}));
    EXPECT_EQ(Look(plain), "Piece");
}

TEST_F(DestructibleWallTest, PiecesBreakingInOneFrameGiveOneSoundAndOneReaction) {
    DestructionManager* manager = Manager();
    auto* npc = engine::GameObject::Create("Bystander")->AddComponent<CountingNpc>();
    manager->AddNPC(npc);
    DestructibleObject* left = Piece("Left", {-5, 0, 0});
    DestructibleObject* right = Piece("Right", {5, 0, 0});
    // One frame lets the new objects settle in before the records are cleared, so that only the
    // break is counted.
    Frames(1);
    engine::HeadlessAudio::Clear();
    engine::VibrationBridge::ClearCalls();

    left->Destruct(nullptr);
    // The pieces are not linked and no frame passes between the two calls, so they are two
    // separate breaks that must share one sound and one reaction.
    right->Destruct(nullptr);
    Frames(8);
    EXPECT_EQ(engine::HeadlessAudio::CountOf("Sounds/WallBreaking"), 1);
    // Two impacts would have left six calls.
    EXPECT_EQ(engine::VibrationBridge::Calls().size(), 3u) << "one triple impact";
    ASSERT_EQ(npc->reactions.size(), 1u);
    EXPECT_EQ(npc->reactions[0].first, NPCServices::Reaction::Negative);
    EXPECT_EQ(npc->reactions[0].second, NPCServices::ReactionType::Destruction);
}

TEST_F(DestructibleWallTest, WithoutADestructionManagerABreakingPieceSaysSoAndStillBreaks) {
    DestructibleObject* piece = Piece("Piece", {});
    engine::LogCapture log;
    piece->Destruct(nullptr);
    EXPECT_EQ(piece->GetState(), State::CompletlyDestructed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no destruction manager"), 1);
    // Frames run on after the break, so whatever follows it also has to manage without a manager.
    Frames(2);
}

// Here the contact and its impulse come from the physics steps instead of being made up by the
// test.
TEST_F(DestructibleWallTest, AHeavyBoxThrownAtTheWallBreaksThePieceAndBouncesBack) {
    Manager();
    DestructibleObject* piece = Piece("Piece", {0, 1, 0});
    piece->transform()->SetRotation(engine::Quaternion::identity());
    PortableObject* trolley = Portable("Trolley", {0, 1, 3});
    trolley->Rigidbody()->SetMass(200);
    // Mass 200 at speed 12 carries a momentum of 2400, so merely stopping the box takes an impulse
    // well above the limit of 1000.
    trolley->Rigidbody()->SetVelocity({0, 0, -12});
    // Stops at the step in which the piece breaks, so the velocity is read fresh from the bounce;
    // the cap of 50 steps ends the loop if nothing ever hits.
    for (int i = 0; i < 50 && piece->GetState() == State::Normal; ++i) Steps(1);
    EXPECT_EQ(piece->GetState(), State::CompletlyDestructed);
    EXPECT_GT(trolley->Rigidbody()->velocity().z, 0.0f) << "it comes back the way it flew";
}

}  // namespace
