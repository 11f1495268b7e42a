#pragma once
// Picks the interface font for the device's language (fonts are resource names), lets the remote
// texts force the default font, and writes "plus" values with the sign on the right for Arabic.
// One lives in a loaded scene; it sets itself up when it is created or first asked.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SystemLanguage.h"
#include "platform/json/Members.h"

class LocalizationHelper : public engine::Behaviour {
public:
    // The remote message whose text "-" forces the default font.
    static constexpr const char* IsTranslatedKey = "enable_font_flag";

    // Set in the scene: the candidate fonts; the first is the default font.
    std::string _englishFamilyFont;
    std::string _cyrillicFont;
    std::string _chineseFont;
    std::string _japaneseFont;
    std::string _koreanFont;
    std::string _hindiFont;
    std::string _arabicFont;

    // The cached instance, or the first one among the loaded scene objects; null when there is none.
    static LocalizationHelper* Instance();

    // Without an instance: the device's language, no font, nothing forced.
    static engine::SystemLanguage SystemLanguage();
    static std::string CurrentFont();
    static std::string DefaultFont();
    static bool IsDefaultFontForced();
    static bool IsHieroglyphLanguage();
    static bool IsArabicStyle();
    static bool HasLocalizedMessage(const std::string& key);
    static std::string GetLocalizedString(const std::string& key,
                                          const std::vector<std::string>& values = {});

    // "+5", or "5+" in the Arabic style; the number in the general format ("1.5", "1E+07").
    static std::string GetPlusString(float value);
    // "+5%", or "٪5+" in the Arabic style.
    static std::string GetPlusPercentString(float value);

    void Awake() override;

    static void Describe(engine::json::Members<LocalizationHelper>& m);

private:
    void SetUp();

    static engine::Ref<LocalizationHelper> _instance;
    bool _isInited = false;
    std::string _currentFont;
    bool _forcedDefaultFont = false;
    bool _hieroglyphLanguage = false;
    engine::SystemLanguage _systemLanguage = engine::SystemLanguage::Unknown;
};
