/*
 * Runs the SDK as countdowns over frames: Init stores the configuration and subscribes to the
 * input phase, and OnFrame counts down first to CompleteInitialization and later to the end of the
 * advertisement on screen. The statics share one State, held by the current engine. Until
 * initialisation completes there are no remote settings or messages and ShowAd reports failure at
 * once, while tracking and changes to the advertisement table already work.
 */
#include "platform/sdk/SdkStandIn.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/RemoteConfiguration.h"

namespace engine {
namespace {

constexpr const char* DefaultNativeLanguage = "en";

// The advertisement on screen. Its outcome and length are fixed when it starts, so later changes
// to the table do not touch it.
struct Show {
    bool completes;
    int framesLeft;
    std::function<void(bool)> done;
};

struct State {
    std::optional<std::filesystem::path> remoteFile;
    std::optional<std::string> remoteText;
    int initializationFrames = SdkStandIn::DefaultInitializationFrames;

    // Also marks the SDK as started: Init ignores a second call once this holds a value.
    std::optional<ZeloKitConfig> config;
    int framesUntilReady = 0;
    bool initialized = false;
    ZeloKitGameConfig gameConfig;
    std::unordered_map<std::string, std::string> messages;
    std::string nativeLanguage = DefaultNativeLanguage;

    AdPlacements ads;
    std::optional<Show> showing;
    AnalyticsLog analytics;
    int ratePrompts = 0;

    Subscription framePhase;
};

// Looked up through the current engine on each call, so no SDK state is held in a static variable
// here.
State& S() {
    return Engine::Current().Service<State>();
}

// The length test is needed as well, since all_of is true for an empty text.
bool AllOf(const std::string& text, std::size_t length, bool (*allowed)(char)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}

// The keys are checked for their shape only; their values never reach the log.
void CheckKeys(const ZeloKitConfig& config) {
    // A key of the wrong shape only causes a warning; Init goes on with it.
    if (!AllOf(config.appKey, 7, [](char c) { return c >= 'a' && c <= 'z'; })) {
        Log::Warning("The SDK's app key is not 7 lower-case letters; check the SDK settings");
    }
    if (!AllOf(config.attributionKey, 32,
               [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); })) {
        Log::Warning(
            "The SDK's attribution key is not 32 upper-case letters and digits; check the SDK settings");
    }
}

void CompleteInitialization() {
    State& s = S();
    // A file that cannot be used does not fall back to the text: Load then returns the defaults.
    RemoteConfiguration remote = s.remoteFile   ? RemoteConfiguration::Load(*s.remoteFile)
                                 : s.remoteText ? RemoteConfiguration::Parse(*s.remoteText, "text")
                                                : RemoteConfiguration::Defaults();
    s.gameConfig = std::move(remote.gameConfig);
    s.messages = std::move(remote.localizedMessages);
    s.nativeLanguage = remote.nativeLanguage.value_or(DefaultNativeLanguage);
    // Merged into a table that may already hold values from the SetAd calls: the parts named
    // remotely win, the others stay.
    if (remote.ads) s.ads.Apply(*remote.ads);
    // Raised once the remote values are in place, because GameConfig, LocalizedMessage and
    // IsAdAvailable start answering from them here.
    s.initialized = true;
    Log::Info(std::string("The publisher SDK is ready, ") +
              (remote.served ? "with the remote configuration served" : "with every default"));
    s.analytics.Append({"sessionStarted", "", {}});
}

void OnFrame() {
    State& s = S();
    // With 3 frames the counter goes 2, 1, 0 and the third call completes. Afterwards the first
    // test stops the counting.
    if (!s.initialized && --s.framesUntilReady <= 0) CompleteInitialization();
    if (s.showing && --s.showing->framesLeft <= 0) {
        // Taken out first: the callback may start the next advertisement.
        Show show = std::move(*s.showing);
        s.showing.reset();
        // `show` is a local, so the callback stays alive even if it starts another advertisement
        // and fills `showing` again.
        if (show.done) show.done(show.completes);
    }
}

}  // namespace

void SdkStandIn::SetRemoteConfigFile(std::filesystem::path file) {
    S().remoteFile = std::move(file);
}

void SdkStandIn::SetRemoteConfigText(std::string text) {
    S().remoteText = std::move(text);
}

void SdkStandIn::SetInitializationFrames(int frames) {
    // Zero and negative counts become 1, so completion waits for a frame and never happens inside
    // Init. Init copies the number, so a change after it does not affect a countdown under way.
    S().initializationFrames = std::max(frames, 1);
}

void SdkStandIn::SetAdDefault(AdKind kind, AdBehaviour behaviour) {
    S().ads.SetDefault(kind, behaviour);
}

void SdkStandIn::SetAdPlacement(const std::string& placement, AdPlacementOverride change) {
    S().ads.SetPlacement(placement, change);
}

void SdkStandIn::SetAdShowFrames(int frames) {
    S().ads.SetShowFrames(frames);
}

bool SdkStandIn::IsShowingAd() {
    return S().showing.has_value();
}

const std::vector<TrackedCall>& SdkStandIn::TrackedCalls() {
    return S().analytics.Calls();
}

void SdkStandIn::ClearTrackedCalls() {
    S().analytics.Clear();
}

int SdkStandIn::RatePromptsShown() {
    return S().ratePrompts;
}

const ZeloKitConfig* SdkStandIn::StartedWith() {
    return S().config ? &*S().config : nullptr;
}

void SdkStandIn::Reset() {
    // Moved out and dropped last, so that nothing of the old state is reached while it goes.
    State old = std::exchange(S(), State{});
}

void SdkStandIn::Init(ZeloKitConfig config) {
    State& s = S();
    if (s.config) {
        Log::Warning("The publisher SDK was started twice; the second start is ignored");
        return;
    }
    CheckKeys(config);
    s.config = std::move(config);
    s.framesUntilReady = s.initializationFrames;
    s.framePhase = Engine::Current().Phase(FramePhase::Input).Subscribe([] { OnFrame(); });
}

bool SdkStandIn::IsInitialized() {
    return S().initialized;
}

// The pointer leads into the state itself, so a caller that writes through it changes the settings
// everyone sees.
ZeloKitGameConfig* SdkStandIn::GameConfig() {
    return S().initialized ? &S().gameConfig : nullptr;
}

void SdkStandIn::Track(TrackedCall tracked) {
    S().analytics.Append(std::move(tracked));
}

void SdkStandIn::ShowRatePrompt() {
    ++S().ratePrompts;
    Log::Info("The rate prompt is shown");
}

// Null means either that initialisation is not complete or that the key is unknown; the caller
// cannot tell which.
const std::string* SdkStandIn::LocalizedMessage(const std::string& key) {
    if (!S().initialized) return nullptr;
    auto it = S().messages.find(key);
    return it == S().messages.end() ? nullptr : &it->second;
}

// Before initialisation completes, or when the remote configuration names no language, this is
// "en".
std::string SdkStandIn::NativeLanguage() {
    return S().nativeLanguage;
}

bool SdkStandIn::IsAdAvailable(AdKind kind, const std::string& placement) {
    return S().initialized && S().ads.For(kind, placement).available;
}

void SdkStandIn::ShowAd(AdKind kind, const std::string& placement, std::function<void(bool)> done) {
    State& s = S();
    // Tested before the check for one on screen, so an unavailable placement is turned down
    // without a log line.
    if (!IsAdAvailable(kind, placement)) {
        if (done) done(false);
        return;
    }
    if (s.showing) {
        Log::Warning("The advertisement for " + placement + " is refused: another one is on screen");
        if (done) done(false);
        return;
    }
    bool completes = s.ads.For(kind, placement).outcome == AdOutcome::Completed;
    // The callback is kept here until OnFrame has counted the frames down.
    s.showing = Show{completes, s.ads.ShowFrames(), std::move(done)};
}

}  // namespace engine
