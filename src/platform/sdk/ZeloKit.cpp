/*
 * Gives the game its static SDK calls and passes them on to SdkStandIn, keeping no state here. The
 * analytics methods each pack their arguments into a TrackedCall, in parameter order, and hand it
 * to a single Track entry point. Remote texts take a different path: the message is looked up by
 * key, and its placeholders are then filled in locally by Substitute.
 */
#include "platform/sdk/ZeloKit.h"

#include <utility>

#include "platform/sdk/SdkStandIn.h"

namespace engine {
namespace {

// Placeholders stop at {4}; a higher digit is treated as ordinary text even when a value for it
// was passed.
constexpr std::size_t MaxValues = 5;

// Scans the text once and appends to a separate result, so a value that itself contains "{1}" is
// inserted literally and not expanded again. With the single value "3", "Level {0} of {7}" becomes
// "Level 3 of {7}".
std::string Substitute(const std::string& text, const std::vector<std::string>& values) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            auto index = static_cast<std::size_t>(text[i + 1] - '0');
            if (index < MaxValues && index < values.size()) {
                result += values[index];
                // Skips the digit and the closing brace; the loop's own increment moves past the
                // opening one.
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace

void ZeloKit::init(ZeloKitConfig config) {
    SdkStandIn::Init(std::move(config));
}

bool ZeloKit::isInitialized() {
    return SdkStandIn::IsInitialized();
}

ZeloKitGameConfig* ZeloKit::gameConfig() {
    return SdkStandIn::GameConfig();
}

void ZeloKit::trackLevelStarted(int level) {
    SdkStandIn::Track({"trackLevelStarted", "", {level}});
}

void ZeloKit::trackLevelCompleted(int level, int score) {
    SdkStandIn::Track({"trackLevelCompleted", "", {level, score}});
}

// Argument is a variant, so an int here is recorded as a number while the string overload records
// text; 5 and "5" compare as different calls.
void ZeloKit::trackEvent(const std::string& name, int value) {
    SdkStandIn::Track({"trackEvent", name, {value}});
}

void ZeloKit::trackEvent(const std::string& name, const std::string& value) {
    SdkStandIn::Track({"trackEvent", name, {value}});
}

void ZeloKit::trackEvent(const std::string& name, const std::string& value1, const std::string& value2) {
    SdkStandIn::Track({"trackEvent", name, {value1, value2}});
}

void ZeloKit::trackEvent(const std::string& name, int value1, int value2, const std::string& value3) {
    SdkStandIn::Track({"trackEvent", name, {value1, value2, value3}});
}

void ZeloKit::trackEvent(const std::string& name, int value1, int value2, const std::string& value3,
                         const std::string& value4) {
    SdkStandIn::Track({"trackEvent", name, {value1, value2, value3, value4}});
}

void ZeloKit::trackSoftIncome(int amount, int total, const std::string& place) {
    SdkStandIn::Track({"trackSoftIncome", "", {amount, total, place}});
}

void ZeloKit::trackSoftOutcome(int amount, int total, const std::string& place) {
    SdkStandIn::Track({"trackSoftOutcome", "", {amount, total, place}});
}

void ZeloKit::showCustomRateAppPopup() {
    SdkStandIn::ShowRatePrompt();
}

void ZeloKit::hideBanner() {
    // The stand-in never shows a banner, so there is nothing to hide.
}

bool ZeloKit::hasLocalizedMessage(const std::string& key) {
    return SdkStandIn::LocalizedMessage(key) != nullptr;
}

std::string ZeloKit::getLocalizedString(const std::string& key, const std::vector<std::string>& values) {
    const std::string* text = SdkStandIn::LocalizedMessage(key);
    return text ? Substitute(*text, values) : key;
}

}  // namespace engine
