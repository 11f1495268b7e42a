#pragma once
// A small home to walk in: a 20 x 20 floor with a wall from z -8 to 4 along x 2 that walks from one
// side to the other must go round, an island at z 30 that nothing reaches, the navigation mesh of
// them all and the home's navigation controller. Furniture on its own layer is not part of the mesh.
#include <string>
#include <vector>

#include "characters/NavMeshCharacterAgent.h"
#include "characters/NavigationController.h"
#include "platform/navigation/NavMeshSurface.h"
#include "support/FakeNavigationAgent.h"
#include "support/PhysicsScene.h"

namespace test {

class HomeNavigationScene : public PhysicsScene {
protected:
    static constexpr int kFurnitureLayer = 9;

    void SetUp() override {
        PhysicsScene::SetUp();
        auto* house = engine::GameObject::Create("House");
        Slab("Floor", house, {0, -0.1f, 0}, {20, 0.2f, 20});
        Slab("Wall", house, {2, 1, -2}, {0.4f, 2, 12});
        Slab("Island", house, {0, -0.1f, 30}, {4, 0.2f, 4});
        house->AddComponent<engine::NavMeshSurface>()->SetLayerMask(~(1u << kFurnitureLayer));
        controller =
            Object("NavigationController", {})->AddComponent<Home::Navigation::NavigationController>();
    }

    static engine::GameObject* Slab(const std::string& name, engine::GameObject* parent,
                                    engine::Vector3 center, engine::Vector3 size) {
        engine::BoxCollider* box = Box(name, center, size);
        box->transform()->SetParent(parent->transform());
        return box->gameObject();
    }

    // Someone standing at `position` with a walker, walking at `defaultVelocity` when asked no speed.
    static FakeNavigationAgent* MakeWalker(engine::Vector3 position, float defaultVelocity = 5) {
        engine::GameObject* object = Object("Walker", position);
        auto* agent = object->AddComponent<FakeNavigationAgent>();
        agent->_defaultVelocity = defaultVelocity;
        object->AddComponent<Home::Navigation::NavMeshCharacterAgent>();
        return agent;
    }
    static Home::Navigation::NavMeshCharacterAgent* WalkerOf(FakeNavigationAgent* agent) {
        return agent->GetComponent<Home::Navigation::NavMeshCharacterAgent>();
    }
    static engine::Vector3 PositionOf(FakeNavigationAgent* agent) { return agent->transform()->position(); }

    static float Length(const std::vector<engine::Vector3>& corners) {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            length += engine::Vector3::Distance(corners[i - 1], corners[i]);
        }
        return length;
    }

    // Frames of `frame` seconds until the walker stands; -1 when it still walks after `limit` frames.
    int FramesUntilStanding(Home::Navigation::NavMeshCharacterAgent* walker, float frame,
                            int limit = 100000) {
        for (int frames = 0; frames < limit; ++frames) {
            if (!walker->IsMoving()) return frames;
            engine.Tick(frame);
        }
        return -1;
    }

    Home::Navigation::NavigationController* controller = nullptr;
};

}  // namespace test
