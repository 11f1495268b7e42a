#pragma once
// The SDK's view of the device.
#include <string>

namespace engine::ZeloKitInternal {

class PlatformManager {
public:
    // The device's language code as the platform spells it ("en", "hi", ...); it also names
    // languages the engine has no value for.
    static std::string getNativeSystemLanguage();
};

}  // namespace engine::ZeloKitInternal
