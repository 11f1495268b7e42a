/*
 * Passes the language question on to SdkStandIn, which holds the answer.
 */
#include "platform/sdk/PlatformManager.h"

#include "platform/sdk/SdkStandIn.h"

namespace engine::ZeloKitInternal {

std::string PlatformManager::getNativeSystemLanguage() {
    return SdkStandIn::NativeLanguage();
}

}  // namespace engine::ZeloKitInternal
