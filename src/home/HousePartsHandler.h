#pragma once
// The registry of the home scene's house parts: finds them by set, previews variants for the variant
// panel, brings back the saved selection and makes the floating product-set buttons. A plain object
// owned by the home scene's HomeHandler; parts it no longer finds alive are skipped.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "foundation/RoomType.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HousePart;
class ProductSetSelectButton;

class HousePartsHandler {
public:
    void AddProduct(HousePart* product);
    void RemoveProduct(HousePart* product);

    // Every registered part of the set, in registration order.
    std::vector<HousePart*> HousePartByType(HousePartSetType setType) const;
    // The first part of the set that is the selected variant; null when none is.
    HousePart* GetActiveHousePart(HousePartSetType housePartSetType) const;
    // The object of the set's selected part; else the placeholder of its first part, which may be
    // null. Null, logged, for a set without parts.
    engine::GameObject* GetHousePart(HousePartSetType housePartSetType) const;
    // Shows the parts whose ids are listed and hides the other parts of the set and its placeholder.
    void PreviewProductsInSet(HousePartSetType setType, const std::set<std::string>& previewProductsIDs);
    // Every part shows the saved selection again, in registration order.
    void UpdateProducts();
    // The bubble position of the set's first part, selected or not; zero for a set without parts.
    engine::Vector3 GetProductPosition(HousePartSetType setType) const;
    // A product-set button from the scene's pool under `parent`, set up over the set's furniture; null
    // (logged) when the scene has no button pool.
    ProductSetSelectButton* Create(HousePartSetType setType, RoomType roomType, engine::Transform* parent,
                                   std::function<void(HousePartSetType)> callback);

private:
    std::vector<engine::Ref<HousePart>> _paidProducts;
};
