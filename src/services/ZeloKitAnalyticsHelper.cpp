/*
 * Sends one gained item to the SDK as a tracked event, with the amount and the source as numbers
 * and the id and category as text.
 */
#include "services/ZeloKitAnalyticsHelper.h"

#include "platform/sdk/ZeloKit.h"

void ZeloKitAnalyticsHelper::TrackItem(const std::string& itemId, const std::string& itemCategory,
                                       int totalAmount, engine::ZeloKitItemSource source) {
    engine::ZeloKit::trackEvent("item", totalAmount, static_cast<int>(source), itemId, itemCategory);
}
