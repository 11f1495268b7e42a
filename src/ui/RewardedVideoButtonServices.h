#pragma once
// What the HUD uses of the rewarded-video button that offers the skip of a day: it names the
// advertisement placement and hears whether the video was watched. The button itself belongs to the
// reward screens and derives from this class.
#include <string>

#include "platform/Event.h"

class RewardedVideoButtonServices {
public:
    virtual ~RewardedVideoButtonServices() = default;

    // Raised when the video has ended or was not shown: the button, and whether it was watched to
    // the end.
    engine::Event<RewardedVideoButtonServices*, bool> AdImpressionComplete;

    virtual void SetPlacement(const std::string& value) = 0;
};
