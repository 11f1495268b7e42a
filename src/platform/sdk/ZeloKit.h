#pragma once
// The publisher SDK as the game calls it: start-up, the remote game block, analytics, the rate
// prompt and remote texts. Main thread only. Behind it is the in-process stand-in (SdkStandIn).
#include <string>
#include <vector>

#include "platform/sdk/ZeloKitConfig.h"
#include "platform/sdk/ZeloKitGameConfig.h"

namespace engine {

class ZeloKit {
public:
    // Returns at once; the SDK initialises in the background and is ready a few frames later.
    static void init(ZeloKitConfig config);
    // Becomes true once and stays true.
    static bool isInitialized();
    // The remote game block; null until the SDK is initialised, never null afterwards.
    static ZeloKitGameConfig* gameConfig();

    static void trackLevelStarted(int level);
    static void trackLevelCompleted(int level, int score);
    static void trackEvent(const std::string& name, int value);
    static void trackEvent(const std::string& name, const std::string& value);
    static void trackEvent(const std::string& name, const std::string& value1, const std::string& value2);
    static void trackEvent(const std::string& name, int value1, int value2, const std::string& value3);
    static void trackEvent(const std::string& name, int value1, int value2, const std::string& value3,
                           const std::string& value4);
    // amount, the balance before the change, and the placement that caused it.
    static void trackSoftIncome(int amount, int total, const std::string& place);
    static void trackSoftOutcome(int amount, int total, const std::string& place);

    static void showCustomRateAppPopup();
    static void hideBanner();

    static bool hasLocalizedMessage(const std::string& key);
    // The remote text with the values in place of {0} to {4}; the key itself when there is no
    // such text. Braces are nothing special otherwise: a remote text is never a format string.
    static std::string getLocalizedString(const std::string& key,
                                          const std::vector<std::string>& values = {});
};

}  // namespace engine
