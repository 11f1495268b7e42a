#pragma once
// The start-up hook of the publisher SDK: run once at application load, before any scene.
#include <filesystem>

namespace engine {

class ZeloKitApp {
public:
    static constexpr const char* SettingsFile = "settings/sdk.json";

    // Builds the SDK's configuration from the content folder's SDK settings and starts the SDK.
    // Settings that cannot be read are reported (never their values) and the SDK starts without
    // keys, as it would offline.
    static void init(const std::filesystem::path& contentFolder);
};

}  // namespace engine
