/*
 * Checks how the localization helper picks a font and a sign style from the device language and
 * the remote config. Each test sets the language and serves the config first, then creates the
 * helper, and reads the result through static functions that answer for the current instance. The
 * device language is global, so it is set back to English after each test.
 */
#include "services/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Time.h"
#include "support/SdkFixture.h"

namespace {

using engine::SystemLanguage;

class LocalizationHelperTest : public testing_support::SdkFixture {
protected:
    // The language is reset before the base fixture takes the SDK down. It is static and would
    // otherwise carry over into the next test.
    void TearDown() override {
        engine::Application::SetSystemLanguage(SystemLanguage::English);
        SdkFixture::TearDown();
    }
    // A helper whose fonts are set before it wakes, as a scene sets them.
    static LocalizationHelper* Create() {
        auto* object = engine::GameObject::Create("Localization");
        // A component added to an inactive object does not wake yet, which leaves time to fill in
        // the fonts. Activating the object afterwards wakes the helper with all of them in place.
        object->SetActive(false);
        auto* helper = object->AddComponent<LocalizationHelper>();
        helper->_englishFamilyFont = "Fonts/Latin";
        helper->_cyrillicFont = "Fonts/Cyrillic";
        helper->_chineseFont = "Fonts/Chinese";
        helper->_japaneseFont = "Fonts/Japanese";
        helper->_koreanFont = "Fonts/Korean";
        helper->_hindiFont = "Fonts/Hindi";
        helper->_arabicFont = "Fonts/Arabic";
        object->SetActive(true);
        return helper;
    }
};

// The device language decides first, and the remote native language counts only when the device
// reports Unknown. So "hi" gives the Latin font on an English device but the Hindi font on an
// Unknown one, while "bn" falls back to Latin.
TEST_F(LocalizationHelperTest, FontFollowsTheDeviceLanguage) {
    struct Case {
        SystemLanguage language;
        const char* nativeLanguage;
        const char* font;
        // True for Chinese, Japanese and Korean, and also for the Hindi row, so it covers more
        // than the word suggests.
        bool hieroglyph;
    };
    // Ukrainian expects the Latin font and not the Cyrillic one, unlike Russian.
    std::vector<Case> cases{
        {SystemLanguage::Arabic, "ar", "Fonts/Arabic", false},
        {SystemLanguage::Chinese, "zh", "Fonts/Chinese", true},
        {SystemLanguage::ChineseSimplified, "zh", "Fonts/Chinese", true},
        {SystemLanguage::ChineseTraditional, "zh", "Fonts/Chinese", true},
        {SystemLanguage::Japanese, "ja", "Fonts/Japanese", true},
        {SystemLanguage::Korean, "ko", "Fonts/Korean", true},
        {SystemLanguage::Russian, "ru", "Fonts/Cyrillic", false},
        {SystemLanguage::Ukrainian, "uk", "Fonts/Latin", false},
        {SystemLanguage::English, "hi", "Fonts/Latin", false},
        {SystemLanguage::Unknown, "hi", "Fonts/Hindi", true},
        {SystemLanguage::Unknown, "bn", "Fonts/Latin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " for " + c.nativeLanguage);
        // Each row gets its own engine, so objects made for one language do not stay in the next
        // row's engine.
        engine::Engine device;
        engine::Application::SetSystemLanguage(c.language);
        // For "hi" the served text is {"native_language": "hi"}. It is set before init, and five
        // frames pass before the helper is created, so that the helper wakes with the config
        // already there.
        engine::SdkStandIn::SetRemoteConfigText(std::string(R"({"native_language": ")") + c.nativeLanguage +
                                                "\"}");
        engine::ZeloKit::init({});
        for (int i = 0; i < 5; ++i) device.Tick(0.02f);
        Create();
        EXPECT_EQ(LocalizationHelper::CurrentFont(), c.font);
        EXPECT_EQ(LocalizationHelper::DefaultFont(), "Fonts/Latin");
        EXPECT_EQ(LocalizationHelper::IsHieroglyphLanguage(), c.hieroglyph);
        EXPECT_EQ(LocalizationHelper::SystemLanguage(), c.language);
        EXPECT_FALSE(LocalizationHelper::IsDefaultFontForced());
        // Arabic style follows the Arabic device language here because no remote flag forces the
        // default font.
        EXPECT_EQ(LocalizationHelper::IsArabicStyle(), c.language == SystemLanguage::Arabic);
    }
}

// The flag text "-" wins over the device language: an Arabic device gets the Latin font, loses the
// Arabic style and so has the plus sign in front again.
TEST_F(LocalizationHelperTest, RemoteFlagForcesTheDefaultFontAndTheLeftHandSign) {
    engine::Application::SetSystemLanguage(SystemLanguage::Arabic);
    StartSdk(R"({"localized_messages": {"enable_font_flag": "-"}})");
    Create();
    EXPECT_TRUE(LocalizationHelper::IsDefaultFontForced());
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "Fonts/Latin");
    EXPECT_FALSE(LocalizationHelper::IsArabicStyle());
    EXPECT_EQ(LocalizationHelper::GetPlusString(5), "+5");
    EXPECT_EQ(LocalizationHelper::GetPlusPercentString(5), "+5%");
}

// Only "-" is shown to force the default. With "+" the Japanese device keeps its own font.
TEST_F(LocalizationHelperTest, OtherFlagTextsLeaveTheChoiceToTheLanguage) {
    engine::Application::SetSystemLanguage(SystemLanguage::Japanese);
    StartSdk(R"({"localized_messages": {"enable_font_flag": "+"}})");
    Create();
    EXPECT_FALSE(LocalizationHelper::IsDefaultFontForced());
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "Fonts/Japanese");
}

TEST_F(LocalizationHelperTest, PlusStringsPutTheSignAfterTheNumberInTheArabicStyle) {
    StartSdk();
    struct Case {
        float value;
        const char* plus;
        const char* percent;
    };
    // Numbers are written with up to seven significant digits and no trailing zeros, so 5 stays
    // "5" and 12345678 becomes 1.234568E+07, its last digits rounded.
    std::vector<Case> cases{
        {5, "+5", "+5%"},
        {1.5f, "+1.5", "+1.5%"},
        {0.1f, "+0.1", "+0.1%"},
        {12345678, "+1.234568E+07", "+1.234568E+07%"},
    };
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    {
        // This engine ends with the block, taking the English helper's world with it before the
        // Arabic helper is made.
        engine::Engine english;
        Create();
        for (const auto& c : cases) {
            EXPECT_EQ(LocalizationHelper::GetPlusString(c.value), c.plus);
            EXPECT_EQ(LocalizationHelper::GetPlusPercentString(c.value), c.percent);
        }
    }
    engine::Application::SetSystemLanguage(SystemLanguage::Arabic);
    Create();
    EXPECT_TRUE(LocalizationHelper::IsArabicStyle());
    EXPECT_EQ(LocalizationHelper::GetPlusString(5), "5+");
    // The escape takes exactly four hex digits, so the 5 after it is the number itself. U+066A is
    // the Arabic percent sign, which comes first in memory order, followed by the number and the
    // plus.
    EXPECT_EQ(LocalizationHelper::GetPlusPercentString(5), "\u066A5+");
    EXPECT_EQ(LocalizationHelper::GetPlusString(1.5f), "1.5+");
}

TEST_F(LocalizationHelperTest, InstanceIsFoundOnFirstUseAndRemoteTextsPassThrough) {
    StartSdk(R"({"localized_messages": {"reward": "You got {0} coins"}})");
    // With no helper in the scene the instance is null, yet the static font query can still be
    // called.
    EXPECT_EQ(LocalizationHelper::Instance(), nullptr);
    EXPECT_EQ(LocalizationHelper::CurrentFont(), "");
    LocalizationHelper* helper = Create();
    EXPECT_EQ(LocalizationHelper::Instance(), helper);
    EXPECT_TRUE(LocalizationHelper::HasLocalizedMessage("reward"));
    // The placeholder {0} is replaced by the first argument, "30".
    EXPECT_EQ(LocalizationHelper::GetLocalizedString("reward", {"30"}), "You got 30 coins");
    engine::Destroy(helper->gameObject());
    // A frame runs after the destroy so that it has taken effect before the instance is looked up
    // again.
    Frames(1);
    EXPECT_EQ(LocalizationHelper::Instance(), nullptr);
}

}  // namespace
