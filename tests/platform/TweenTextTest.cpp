// Texts typed letter by letter: what a player reads at each moment of the typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenText.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

class TweenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        label = GameObject::Create("Label")->AddComponent<Text>();
    }
    // Frames of a quarter second: exact in binary, so times land on their marks.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.25f);
    }
    Engine engine;
    Text* label = nullptr;
};

TEST_F(TweenTextTest, TypesLetterByLetter) {
    struct Case {
        const char* name;
        std::string from, to;
        Ease ease;
        std::vector<std::string> quarters;  // what shows after each quarter of a second
    };
    const Case cases[] = {
        {"from empty", "", "Hello", Ease::Linear, {"H", "Hel", "Hell", "Hello"}},
        // Each letter of the new text takes the place of an old one; the old rest goes at the end.
        {"over a longer text", "abcdef", "XY", Ease::Linear, {"XYcdef", "XYdef", "XYf", "XY"}},
        {"over a shorter text", "ab", "WXYZ", Ease::Linear, {"Wb", "WX", "WXY", "WXYZ"}},
        // Two-byte letters are never cut in half.
        {"in UTF-8",
         "",
         "h\xC3\xA9\xC3\xA9!",
         Ease::Linear,
         {"h", "h\xC3\xA9", "h\xC3\xA9\xC3\xA9", "h\xC3\xA9\xC3\xA9!"}},
        // Nothing is read as markup.
        {"plain", "", "<b>", Ease::Linear, {"<", "<b", "<b", "<b>"}},
        {"default ease", "", "abcd", kDefaultEase, {"ab", "abc", "abcd", "abcd"}},
        // An overshooting ease goes no further than the whole text, nor below none of it.
        {"overshoot", "", "abcd", Ease::OutBack, {"abc", "abcd", "abcd", "abcd"}},
        {"undershoot", "", "abcd", Ease::InBack, {"", "", "a", "abcd"}},
    };
    for (const Case& c : cases) {
        label->SetText(c.from);
        Tween typing = DOText(label, c.to, 1.0f);
        if (c.ease != kDefaultEase) typing.SetEase(c.ease);
        for (std::size_t i = 0; i < c.quarters.size(); ++i) {
            Frames(1);
            EXPECT_EQ(label->text(), c.quarters[i]) << c.name << " after " << (i + 1) * 0.25 << " s";
        }
        EXPECT_FALSE(typing.IsActive()) << c.name;
    }
}

TEST_F(TweenTextTest, DiesWithItsTextAndCanBeKilledByIt) {
    DOText(label, "Hello", 1.0f);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(label), 1);
    Frames(4);
    EXPECT_EQ(label->text(), "He") << "killed where it was";

    DOText(label, "Bye", 1.0f);
    Frames(1);
    Destroy(label->gameObject());
    Frames(4);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    EXPECT_FALSE(DOText(static_cast<Text*>(nullptr), "x", 1.0f));
}

}  // namespace
