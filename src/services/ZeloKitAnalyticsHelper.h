#pragma once
// The purchase event "item": what the player got, of which category, how many of that category
// so far, and where it came from.
#include <string>

#include "platform/sdk/ZeloKitItemSource.h"

class ZeloKitAnalyticsHelper {
public:
    static void TrackItem(const std::string& itemId, const std::string& itemCategory, int totalAmount,
                          engine::ZeloKitItemSource source);
};
