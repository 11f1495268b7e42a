// Feeds arbitrary bytes to the settings as the remote override, over the authored asset. The
// override must never crash; one that is refused changes nothing (the settings write the same
// text as before), and one that is taken leaves settings that pass the override's checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "foundation/GameSettings.h"
#include "platform/json/Json.h"

namespace {

const GameSettings* authored = nullptr;
std::string authoredText;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietGameWithContent();
    authored = &GameSettings::Instance();
    authoredText = engine::json::Write(*authored);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameSettings settings = *authored;
    if (!settings.ApplyRemoteOverride(text)) {
        if (engine::json::Write(settings) != authoredText) __builtin_trap();
    } else if (!settings.ValidateOverride(*authored)) {
        __builtin_trap();
    }
    return 0;
}
