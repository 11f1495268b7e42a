#pragma once
// A level scene for carrying: the take registry, a stick and a HUD whose take buttons record what
// they are told, a hint arrow pool, holders (the hero among them) and boxes with a body, a collider
// and a "Mesh" child. Frames are 0.125 s, so that hold and block times fall on whole frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/HUDManagerServices.h"
#include "level/HintArrow.h"
#include "level/HintArrowFactory.h"
#include "level/HintArrowRig.h"
#include "level/InteractionElementsHandlerServices.h"
#include "level/InteractionSettings.h"
#include "level/ObjectsInteractionsHandler.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "level/PortableObjectReciever.h"
#include "platform/Engine.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "support/FakeHUD.h"
#include "support/FakeHero.h"
#include "support/FakeStick.h"
#include "support/InterfaceTestKit.h"
#include "support/PhysicsScene.h"

namespace carrying {

constexpr float kFrame = 0.125f;

// The HUD's take buttons, kept as a list of what each id was last told.
class FakeElements : public engine::Behaviour, public InteractionElementsHandlerServices {
public:
    struct Element {
        int id = 0;
        bool shown = false;
        bool bouncing = false;
        bool completed = false;
        float progress = 0;
        engine::Vector3 position;
    };

    void CreateElement(int id, const InteractionSettings&) override {
        if (Find(id)) return;
        Element element;
        element.id = id;
        elements.push_back(element);
    }
    void ShowElement(int id, bool) override {
        if (Element* element = Find(id)) element->shown = true;
    }
    void HideElement(int id, bool) override {
        std::erase_if(elements, [id](const Element& element) { return element.id == id; });
    }
    void SetElementBouncingActive(int id, bool bouncing) override {
        if (Element* element = Find(id)) element->bouncing = bouncing;
    }
    void SetInteractionElementPosition(int id, engine::Vector3 worldPosition) override {
        if (Element* element = Find(id)) element->position = worldPosition;
    }
    void SetInteractionCompleted(int id, bool completed) override {
        if (Element* element = Find(id)) element->completed = completed;
    }
    void SetInteractionProgress(int id, float progress) override {
        if (Element* element = Find(id)) element->progress = progress;
    }

    Element* Find(int id) {
        for (Element& element : elements) {
            if (element.id == id) return &element;
        }
        return nullptr;
    }
    std::vector<Element> elements;
};

// Where a held object is: "hand of X", "joint to X", "kinematic" or "free".
inline std::string Attachment(const PortableObject* object) {
    engine::Transform* parent = object->transform()->parent();
    if (parent && parent->gameObject()->name() == "Hand")
        return "hand of " + parent->parent()->gameObject()->name();
    for (auto* joint : object->GetComponents<engine::FixedJoint>()) {
        if (joint->IsDestroyRequested()) continue;
        return "joint to " +
               (joint->connectedBody() ? joint->connectedBody()->gameObject()->name() : std::string("world"));
    }
    return object->Rigidbody()->isKinematic() ? "kinematic" : "free";
}
inline std::string NameOf(const engine::Component* component) {
    return component ? component->gameObject()->name() : "-";
}

// The hero as far as the level's objects see it.
using FakeHero = FakeHeroOf<>;

class CarryingScene : public test::PhysicsScene {
protected:
    void SetUp() override {
        test::PhysicsScene::SetUp();
        registry = engine::GameObject::Create("Interactions")->AddComponent<ObjectsInteractionsHandler>();
        stick = engine::GameObject::Create("Joystick")->AddComponent<FakeStick>();
        auto* hudObject = engine::GameObject::Create("HUD");
        elements = hudObject->AddComponent<FakeElements>();
        hudObject->AddComponent<FakeHUD>()->elements = elements;
        arrowFactory = testing_support::BuildHintArrowFactory(engine);
        mesh = engine::Meshes::Build("TestBox", {{"Cube", {}, {0.4f, 0.4f, 0.4f}}});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(kFrame);
    }

    // A free box with its body, box collider and a "Mesh" child drawn as its highlight.
    template <class T = PortableObject>
    T* Portable(const std::string& name, engine::Vector3 position = {0, 0.2f, 0},
                const std::function<void(PortableObject&)>& authored = {}) {
        engine::GameObject* object = Object(name, position);
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* view = engine::GameObject::Create("Mesh", object->transform());
        view->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        T* portable = object->AddComponent<T>();
        if (authored) authored(*portable);
        object->SetActive(true);
        return portable;
    }

    // A holder with a kinematic body of its own, at `position`.
    template <class T = PortableObjectReciever>
    T* Holder(const std::string& name, engine::Vector3 position = {0, 0.5f, 1}) {
        engine::GameObject* object = Object(name, position);
        object->AddComponent<engine::CapsuleCollider>();
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return object->AddComponent<T>();
    }

    int ActiveArrows() const {
        int count = 0;
        for (engine::Transform* child : arrowFactory->transform()->children()) {
            if (child->gameObject()->activeSelf()) ++count;
        }
        return count;
    }

    ObjectsInteractionsHandler* registry = nullptr;
    FakeStick* stick = nullptr;
    FakeElements* elements = nullptr;
    HintArrowFactory* arrowFactory = nullptr;
    engine::MeshPtr mesh;
};

}  // namespace carrying
