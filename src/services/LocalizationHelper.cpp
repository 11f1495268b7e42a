/*
 * Chooses one font for the device language, once, and answers static questions about language,
 * font and number style from that choice. Both Awake and Instance lead to SetUp, whichever comes
 * first, and a flag makes later calls return at once. The static methods go through Instance and
 * have a fallback for when no helper exists. Message lookups bypass the component and go straight
 * to the SDK.
 */
#include "services/LocalizationHelper.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/sdk/PlatformManager.h"
#include "platform/sdk/ZeloKit.h"

HOUSEDAYS_COMPONENT(LocalizationHelper);

engine::Ref<LocalizationHelper> LocalizationHelper::_instance;

namespace {

// The general number format: up to seven significant digits, no trailing zeros, exponent form for
// very large and very small numbers.
std::string GeneralNumber(float value) {
    // Handled by hand because printf's G format would write NAN and INF in capitals.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // 12.5 gives "12.5", and 0.1f gives "0.1" because the float's error lies beyond the seventh
    // digit. From 10000000 on, and below 0.0001, the exponent form appears: 10000000 gives
    // "1E+07".
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

}  // namespace

void LocalizationHelper::Describe(engine::json::Members<LocalizationHelper>& m) {
    m.Field("_englishFamilyFont", &LocalizationHelper::_englishFamilyFont)
        .Field("_cyrillicFont", &LocalizationHelper::_cyrillicFont)
        .Field("_chineseFont", &LocalizationHelper::_chineseFont)
        .Field("_japaneseFont", &LocalizationHelper::_japaneseFont)
        .Field("_koreanFont", &LocalizationHelper::_koreanFont)
        .Field("_hindiFont", &LocalizationHelper::_hindiFont)
        .Field("_arabicFont", &LocalizationHelper::_arabicFont);
}

LocalizationHelper* LocalizationHelper::Instance() {
    // Found before it was created (woken), it sets itself up now; the set-up runs once.
    LocalizationHelper* helper = engine::CachedInstance(_instance);
    // Needed on every call, as a caller may ask before Awake has run; after the first time it
    // returns immediately.
    if (helper) helper->SetUp();
    return helper;
}

void LocalizationHelper::Awake() {
    SetUp();
}

void LocalizationHelper::SetUp() {
    // The fonts are chosen only once, so a language change during the run has no effect on them.
    if (_isInited) return;
    _systemLanguage = engine::Application::systemLanguage();
    _isInited = true;

    // A message of "-" under this key forces the English-family font whatever the device language
    // is. The language stored above stays as it is, so SystemLanguage() can still report Arabic
    // while the font is the default one. If the key has no message, the choice by language below
    // applies.
    if (engine::ZeloKit::hasLocalizedMessage(IsTranslatedKey) &&
        engine::ZeloKit::getLocalizedString(IsTranslatedKey) == "-") {
        _currentFont = _englishFamilyFont;
        _forcedDefaultFont = true;
        return;
    }

    using engine::SystemLanguage;
    _forcedDefaultFont = false;
    switch (_systemLanguage) {
        case SystemLanguage::Arabic:
            _currentFont = _arabicFont;
            break;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            _currentFont = _chineseFont;
            // This flag is set for Chinese, Japanese, Korean and Hindi, but not for Arabic or
            // Russian, which only change the font.
            _hieroglyphLanguage = true;
            break;
        case SystemLanguage::Japanese:
            _currentFont = _japaneseFont;
            _hieroglyphLanguage = true;
            break;
        case SystemLanguage::Korean:
            _currentFont = _koreanFont;
            _hieroglyphLanguage = true;
            break;
        case SystemLanguage::Russian:
            _currentFont = _cyrillicFont;
            break;
        case SystemLanguage::Unknown:
            // The engine has no value for Hindi; the SDK's language code tells it apart.
            if (engine::ZeloKitInternal::PlatformManager::getNativeSystemLanguage() == "hi") {
                _currentFont = _hindiFont;
                _hieroglyphLanguage = true;
            } else {
                _currentFont = _englishFamilyFont;
            }
            break;
        default:
            // Languages without a case of their own share the English-family font, but this does
            // not count as forced.
            _currentFont = _englishFamilyFont;
            break;
    }
}

engine::SystemLanguage LocalizationHelper::SystemLanguage() {
    LocalizationHelper* helper = Instance();
    // Without a helper the engine is asked directly, so callers still get the real language.
    return helper ? helper->_systemLanguage : engine::Application::systemLanguage();
}

std::string LocalizationHelper::CurrentFont() {
    LocalizationHelper* helper = Instance();
    // An empty name means that there is no helper or that the chosen font field is empty.
    return helper ? helper->_currentFont : std::string();
}

std::string LocalizationHelper::DefaultFont() {
    LocalizationHelper* helper = Instance();
    return helper ? helper->_englishFamilyFont : std::string();
}

bool LocalizationHelper::IsDefaultFontForced() {
    LocalizationHelper* helper = Instance();
    return helper && helper->_forcedDefaultFont;
}

bool LocalizationHelper::IsHieroglyphLanguage() {
    LocalizationHelper* helper = Instance();
    return helper && helper->_hieroglyphLanguage;
}

bool LocalizationHelper::IsArabicStyle() {
    // Arabic text that fell back to the default font is laid out the usual way. Without a helper
    // nothing is forced, so the device language alone decides.
    return SystemLanguage() == engine::SystemLanguage::Arabic && !IsDefaultFontForced();
}

bool LocalizationHelper::HasLocalizedMessage(const std::string& key) {
    return engine::ZeloKit::hasLocalizedMessage(key);
}

std::string LocalizationHelper::GetLocalizedString(const std::string& key,
                                                   const std::vector<std::string>& values) {
    return engine::ZeloKit::getLocalizedString(key, values);
}

std::string LocalizationHelper::GetPlusString(float value) {
    std::string number = GeneralNumber(value);
    // 5 becomes "+5", or "5+" in Arabic style.
    return IsArabicStyle() ? number + "+" : "+" + number;
}

std::string LocalizationHelper::GetPlusPercentString(float value) {
    std::string number = GeneralNumber(value);
    // The value is already in percent and is not multiplied: 12.5 becomes "+12.5%". In Arabic
    // style the order is reversed and the Arabic percent sign, U+066A, comes first in the string,
    // then the number, then the plus.
    return IsArabicStyle() ? "\u066A" + number + "+" : "+" + number + "%";
}
