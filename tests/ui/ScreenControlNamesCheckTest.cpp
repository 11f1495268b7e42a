/*
 * Checks ControlNameForField against a table: a leading underscore is dropped and the next letter
 * capitalised, while a field lacking the underscore or a name gives an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/ScreenControlNamesCheck.h"

TEST(ScreenControlNamesCheckTest, AControlIsNamedAfterItsFieldWithoutTheUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"_buttonMusic", "ButtonMusic"}, {"_button", "Button"}, {"_nextDayButton", "NextDayButton"},
        {"_HomeButton", "HomeButton"},   {"onClick", ""},       {"_", ""},
    };
    for (const auto& [field, name] : cases) EXPECT_EQ(ControlNameForField(field), name) << field;
}
