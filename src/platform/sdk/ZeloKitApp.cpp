#include "platform/sdk/ZeloKitApp.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/json/Json.h"
#include "platform/sdk/ZeloKit.h"

namespace engine {

void ZeloKitApp::init(const std::filesystem::path& contentFolder) {
    // Only the keys are settings: the ad unit ids stay empty and the SDK speaks English.
    ZeloKitConfig config;
    std::filesystem::path file = contentFolder / SettingsFile;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The reader's message is left out on purpose: it could quote the keys.
    if (!in.is_open()) {
        Log::Error("The SDK settings " + file.string() + " cannot be opened; the SDK starts without keys");
    } else if (!json::Read(text, config)) {
        Log::Error("The SDK settings " + file.string() + " are not valid; the SDK starts without keys");
    }
    ZeloKit::init(std::move(config));
}

}  // namespace engine
