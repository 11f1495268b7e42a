#pragma once
// One purchasable variant of a furnishing slot, standing in the home scene as its own object. Only
// the variant selected for its set in the saved progress is shown; while the set has no selection
// its placeholder stands in the slot. A variant bought and selected during the visit puffs once, the
// first time it is shown.
//
// A part registers with the home handler when it is created, so it must start active in the scene
// and hides itself.
#include <optional>
#include <string>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HousePart : public engine::Behaviour {
public:
    // Set in the scene. The paid product id of this variant.
    std::string _id;
    // Optional: what stands in the slot while no variant of the set is selected.
    engine::Ref<engine::GameObject> _placeholder;
    // Where the set's floating button and the room-point particles start.
    engine::Ref<engine::Transform> _bubbleAnchor;
    // Where the purchase puff plays.
    engine::Ref<engine::Transform> _puffAnchor;

    const std::string& Id() const { return _id; }
    engine::Transform* BubbleAnchor() const { return _bubbleAnchor.get(); }
    // The bubble anchor's world position, the part's own when it has none.
    engine::Vector3 BubblePosition() const;
    engine::GameObject* Placeholder() const { return _placeholder.get(); }
    // The product is the selected variant of its set.
    bool IsActive() const;
    // The set of the part's paid product; None (logged) when the settings have no such product.
    HousePartSetType SetType() const;

    // Shows exactly the selected variant, puffs a newly paid one once, and shows the placeholder while
    // the set has no selection.
    void UpdateState();
    // The variant panel's look at a candidate: shows or hides this part; hides the placeholder.
    void Preview(bool active);
    // An absent object changes nothing.
    void ReplacePlaceholder(engine::GameObject* newPlaceholder);

    void Awake() override;

    static void Describe(engine::json::Members<HousePart>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // The product was already paid when the part last looked.
    bool _isProductPurchased = false;
    // Looked up once: the id is editor data, and a missing product is logged only once.
    mutable std::optional<HousePartSetType> _setType;
};
