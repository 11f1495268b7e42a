/*
 * Answers questions about the furniture from one list of handles that the parts fill as they wake.
 * HousePartByType filters that list by set, and the lookups, the preview and the button position
 * build on it, while UpdateProducts walks the whole list. Registration order decides which part
 * counts as the first of its set.
 */
#include "home/HousePartsHandler.h"

#include <algorithm>
#include <string>

#include "home/HousePart.h"
#include "home/ProductSetSelectButton.h"
#include "home/ProductSetSelectButtonFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/json/EnumNames.h"

namespace {

// A value without a name is written as its number, so the log still identifies the set.
std::string SetName(HousePartSetType setType) {
    auto name = engine::json::EnumToName(setType);
    return name ? std::string(*name) : std::to_string(static_cast<int>(setType));
}

}  // namespace

// Nothing stops a part from being added twice; it would then be listed twice, and RemoveProduct
// would drop both entries.
void HousePartsHandler::AddProduct(HousePart* product) {
    if (product) _paidProducts.emplace_back(product);
}

void HousePartsHandler::RemoveProduct(HousePart* product) {
    std::erase_if(_paidProducts, [product](const engine::Ref<HousePart>& part) { return part == product; });
}

std::vector<HousePart*> HousePartsHandler::HousePartByType(HousePartSetType setType) const {
    std::vector<HousePart*> parts;
    for (const auto& part : _paidProducts) {
        // The handle is tested first because SetType needs a living part.
        if (part && part->SetType() == setType) parts.push_back(part.get());
    }
    return parts;
}

HousePart* HousePartsHandler::GetActiveHousePart(HousePartSetType housePartSetType) const {
    for (HousePart* part : HousePartByType(housePartSetType)) {
        if (part->IsActive()) return part;
    }
    return nullptr;
}

engine::GameObject* HousePartsHandler::GetHousePart(HousePartSetType housePartSetType) const {
    if (HousePart* active = GetActiveHousePart(housePartSetType)) return active->gameObject();
    std::vector<HousePart*> parts = HousePartByType(housePartSetType);
    if (parts.empty()) {
        engine::Log::Error("The house has no part of the set " + SetName(housePartSetType) + ".");
        return nullptr;
    }
    return parts.front()->Placeholder();
}

void HousePartsHandler::PreviewProductsInSet(HousePartSetType setType,
                                             const std::set<std::string>& previewProductsIDs) {
    // Ids from other sets have no effect, and an empty list hides every part of the set.
    for (HousePart* part : HousePartByType(setType)) part->Preview(previewProductsIDs.contains(part->Id()));
}

void HousePartsHandler::UpdateProducts() {
    for (const auto& part : _paidProducts) {
        if (part) part->UpdateState();
    }
}

engine::Vector3 HousePartsHandler::GetProductPosition(HousePartSetType setType) const {
    engine::Log::Info("Type - " + SetName(setType));
    std::vector<HousePart*> parts = HousePartByType(setType);
    return parts.empty() ? engine::Vector3::zero() : parts.front()->BubblePosition();
}

ProductSetSelectButton* HousePartsHandler::Create(HousePartSetType setType, RoomType roomType,
                                                  engine::Transform* parent,
                                                  std::function<void(HousePartSetType)> callback) {
    ProductSetSelectButtonFactory* factory = ProductSetSelectButtonFactory::Instance();
    if (!factory) {
        engine::Log::Error("A product-set button was asked for, but the scene has no button pool.");
        return nullptr;
    }
    ProductSetSelectButton* button = factory->Create(parent);
    // A set without parts still gets its button, set up at the zero position. When the factory
    // gives no button, the callback is dropped and null is returned.
    if (button) button->Initialize(setType, roomType, GetProductPosition(setType), std::move(callback));
    return button;
}
