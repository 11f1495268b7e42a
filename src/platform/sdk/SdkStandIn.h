#pragma once
// The in-process back end behind the publisher SDK's facades (ZeloKit, ZeloKitAdsHelper,
// ZeloKitInternal::PlatformManager). Initialisation completes a few frames after ZeloKit::init,
// online or not; the remote configuration comes from a local file; advertisements end as
// configured after a number of frames; analytics go to AnalyticsLog. Everything runs on the main
// thread, driven by the current engine's input phase, and callbacks arrive there.
//
// The executable and tests configure it through the statics below. Its state is a service of the
// current engine: each engine starts with an SDK that was never started, and what is pending when
// the engine goes (advertisements on screen) goes with it, uncalled.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdPlacements.h"
#include "platform/sdk/TrackedCall.h"
#include "platform/sdk/ZeloKitConfig.h"
#include "platform/sdk/ZeloKitGameConfig.h"

namespace engine {

class SdkStandIn {
public:
    static constexpr int DefaultInitializationFrames = 3;

    // Configuration, taken when initialisation completes. A file wins over a text; neither
    // means every default.
    static void SetRemoteConfigFile(std::filesystem::path file);
    static void SetRemoteConfigText(std::string text);
    static void SetInitializationFrames(int frames);

    // Advertisements. The remote file's "ads" object is applied when initialisation completes;
    // these change the same table at any time.
    static void SetAdDefault(AdKind kind, AdBehaviour behaviour);
    static void SetAdPlacement(const std::string& placement, AdPlacementOverride change);
    static void SetAdShowFrames(int frames);
    static bool IsShowingAd();

    // What the game sent and asked for.
    static const std::vector<TrackedCall>& TrackedCalls();
    static void ClearTrackedCalls();
    static int RatePromptsShown();
    // The configuration ZeloKit::init was given; none before it.
    static const ZeloKitConfig* StartedWith();

    // Back to an SDK that was never started or configured.
    static void Reset();

    // Behind the facades.
    static void Init(ZeloKitConfig config);
    static bool IsInitialized();
    static ZeloKitGameConfig* GameConfig();
    static void Track(TrackedCall tracked);
    static void ShowRatePrompt();
    static const std::string* LocalizedMessage(const std::string& key);
    static std::string NativeLanguage();
    static bool IsAdAvailable(AdKind kind, const std::string& placement);
    // `done` gets whether the advertisement completed; it is called exactly once, at once when the
    // show is refused, otherwise from a later frame.
    static void ShowAd(AdKind kind, const std::string& placement, std::function<void(bool completed)> done);
};

}  // namespace engine
