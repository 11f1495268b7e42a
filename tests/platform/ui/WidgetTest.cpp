/*
 * Drives the widgets with simulated touches and direct calls, and checks their state, what they
 * show and the events they raise. The fixture supplies an event system and a 1000 by 1000 screen,
 * so a widget placed at the canvas's centre is hit at (500, 500). Listeners append to local
 * vectors, and comparing a whole vector also catches an event too many. One test loads widgets
 * from a scene file instead, and the later ones cover colour conversion, text measuring and
 * material copies.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/render/Shader.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace testing_support;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1000, 1000);
        GameObject::Create("events")->AddComponent<EventSystem>();
        canvas = CreateCanvas("canvas", 0);
    }
    // The Image gives the widget a graphic for the pointer to hit; T is then added to the same
    // object. The default 200 by 100 spans x 400 to 600 and y 450 to 550 on the screen.
    template <class T>
    T* CreateWidget(const char* name, Vector2 size = {200, 100}) {
        RectTransform* rect = CreateRect(name, canvas->transform(), size);
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->AddComponent<T>();
    }
    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ToggleFlipsOnTapAndShowsItsCheckMark) {
    auto* toggle = CreateWidget<Toggle>("toggle");
    auto* check = CreateRect("check", toggle->transform())->gameObject()->AddComponent<Image>();
    // The check mark lies over the tapped point, so it is kept out of hit tests and the tap lands
    // on the toggle's own image.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });

    Tap(engine, {500, 500});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    toggle->SetInteractable(false);
    Tap(engine, {500, 500});
    // One event for four attempts: the first tap turns the toggle off from its initial on, while
    // the unchanged set, the silent set and the tap on a non-interactable toggle report nothing.
    EXPECT_EQ(values, std::vector<bool>{false});
}

TEST_F(WidgetTest, SliderFollowsThePointerAtOnceAndKeepsItsRange) {
    auto* slider = CreateWidget<Slider>("slider");  // x 400..600 on the screen
    RectTransform* fill = CreateRect("fill", slider->transform());
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    Input::InjectTouchDown(0, {460, 500});
    Frames(engine);
    Input::InjectTouchMove(0, {556, 500});  // no drag threshold for a slider
    Frames(engine);
    Input::InjectTouchMove(0, {900, 500});
    Frames(engine);
    Input::InjectTouchUp(0);
    Frames(engine);
    // The pointer's place along 400 to 600 is scaled to 0 to 10 and rounded: 460 gives 3, 556
    // gives 7.8 and so 8, and 900 is past the end and held at 10. Lifting the finger adds no
    // event.
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.0f);
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 2);  // whole numbers round half to even, as everywhere in the engine
    // A quarter of 10 is 2.5, which rounds to 2, so the fill covers 0.2 of the width. Running
    // right to left it is anchored at the right edge, and its left anchor moves to 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.8f);
}

TEST_F(WidgetTest, DropdownShowsTheChosenOptionInItsCaption) {
    auto* dropdown = CreateWidget<Dropdown>("dropdown");
    auto* caption = CreateRect("caption", dropdown->transform())->gameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"Level 1", "Level 2", "Level 3"});
    EXPECT_EQ(caption->text(), "Level 1");
    std::vector<int> chosen;
    dropdown->onValueChanged.Add([&](int index) { chosen.push_back(index); });

    Tap(engine, {500, 500});
    EXPECT_TRUE(dropdown->IsExpanded());
    // An index past the end is held to the last option, and the event carries that index, 2,
    // rather than 7. Choosing also closes the list, which is why the later Choose(0) has no
    // effect.
    dropdown->Choose(7);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "Level 3");
    dropdown->Choose(0);  // closed: nothing
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(WidgetTest, InputFieldKeepsWhatItsContentTypeAllows) {
    auto* field = CreateWidget<InputField>("field");
    auto* shown = CreateRect("text", field->transform())->gameObject()->AddComponent<Text>();
    field->SetTextComponent(shown);
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed, kept;
    };
    // A limit of 0 means no limit. For integers a minus sign is kept in first place alone, so
    // "-12a3-" becomes "-123"; for decimals the second point is dropped, so "1.5.2x" becomes
    // "1.52".
    for (const Case& c : std::vector<Case>{{InputField::ContentType::Standard, 0, "Bob's day", "Bob's day"},
                                           {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123"},
                                           {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
                                           {InputField::ContentType::IntegerNumber, 3, "98765", "987"}}) {
        // The type and limit are set before the text because SetText filters by the rules in force
        // at that moment.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(shown->text(), c.kept);
    }
    Tap(engine, {500, 500});
    EXPECT_TRUE(field->isFocused());
    // Disabling a focused field ends the edit and reports its text. The single entry also shows
    // that the SetText calls above did not count as finished edits.
    field->SetEnabled(false);
    EXPECT_EQ(ended, std::vector<std::string>{"987"});
}

TEST_F(WidgetTest, ColorPickerReportsEveryChangeFromItsSlidersOrFromCode) {
    auto* picker =
        CreateRect("picker", canvas->transform(), {200, 300})->gameObject()->AddComponent<ColorPicker>();
    auto slider = [&](const char* name, float y) {
        RectTransform* rect = CreateRect(name, picker->transform(), {200, 100});
        rect->SetAnchoredPosition({0, y});
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->AddComponent<Slider>();
    };
    Slider* hue = slider("hue", 100);  // the screen's y 600, x 400..600
    Slider* saturation = slider("saturation", 0);
    Slider* value = slider("value", -100);
    value->SetMaxValue(255);  // a slider's own range maps onto 0..1
    auto* swatch = CreateRect("swatch", picker->transform())->gameObject()->AddComponent<Image>();
    // Connecting the sliders moves them to the picker's current colour, so white, whose value is
    // 1, puts this one at 255. Its range has to be set before this call for that to hold.
    picker->SetSliders(hue, saturation, value);
    picker->SetSwatch(swatch);
    EXPECT_EQ(picker->CurrentColor(), Color::white());
    EXPECT_FLOAT_EQ(value->value(), 255);
    std::vector<Color> colors;
    std::vector<float> hues;
    // The listeners are added after the setup, so the counts below start with SetHSV.
    picker->onValueChanged.Add([&](Color c) { colors.push_back(c); });
    picker->onHSVChanged.Add([&](float h, float, float) { hues.push_back(h); });

    // Three components are set in one call, yet one report follows; the tap adds the second. The
    // size is asserted first because colors[1] is read next.
    picker->SetHSV(0, 1, 1);
    Tap(engine, {500, 600});  // the middle of the hue slider: cyan
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], Color::red());
    EXPECT_NEAR(colors[1].r, 0, 1e-5);
    EXPECT_NEAR(colors[1].g, 1, 1e-5);
    EXPECT_NEAR(colors[1].b, 1, 1e-5);
    EXPECT_EQ(swatch->color(), colors[1]);
    EXPECT_EQ(hues, (std::vector<float>{0, 0.5f}));
    // The largest channel gives value 0.5, and the spread of 0.25 over it gives saturation 0.5.
    // Green and blue are equal, so the hue stays at red's 0. The value slider shows 0.5 * 255 =
    // 127.5.
    picker->SetColor({0.5f, 0.25f, 0.25f});
    EXPECT_FLOAT_EQ(picker->hue(), 0);
    EXPECT_FLOAT_EQ(picker->saturation(), 0.5f);
    EXPECT_FLOAT_EQ(value->value(), 127.5f);
    picker->SetColor({0.5f, 0.25f, 0.25f});  // no change, no report
    EXPECT_EQ(colors.size(), 3u);
}

TEST_F(WidgetTest, ThePickerTheFieldAndTheDropdownComeFromASceneFileWithinTheirRules) {
    TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    // The temporary stream closes at the end of this statement, so the file is completely written
    // before the library is mounted. References such as "Picker/Value" name objects that come
    // later in the file, so they have to be resolved after those objects exist.
    std::ofstream(content.Path() / "scenes" / "Panel.json") << R"({"objects": [
        {"name": "Picker", "rect": {"sizeDelta": [200, 200]},
         "components": [{"type": "ColorPicker", "fields": {"_hue": 0.5, "_saturation": 2, "_value": 1,
                                                            "_valueSlider": "Picker/Value", "_swatch": "Picker/Swatch"}}],
         "children": [{"name": "Value", "rect": {}, "components": [{"type": "Slider"}]},
                      {"name": "Swatch", "rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Number", "rect": {},
         "components": [{"type": "InputField", "fields": {"_text": "12a3", "_contentType": 1, "_textComponent": "Number/Text"}}],
         "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
        {"name": "Names", "rect": {},
         "components": [{"type": "Dropdown", "fields": {"_options": [{"text": "Kitchen"}, {"text": "Office"}],
                                                        "_value": 5, "_captionText": "Names"}},
                        {"type": "Text"}]}]})";
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    SceneManager::LoadScene("Panel");
    auto* picker = FindObjectOfType<ColorPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->CurrentColor(), Color(0, 1, 1)) << "the saturation is kept to 1";
    // The picker has no Image of its own and its Value child has just a Slider, so the Image found
    // is the swatch.
    EXPECT_EQ(picker->GetComponentInChildren<Image>()->color(), Color(0, 1, 1));
    auto* field = FindObjectOfType<InputField>();
    // The letter is dropped although "_text" comes before "_contentType" in the file, so the
    // filter must not depend on the order of the fields.
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->textComponent()->text(), "123");
    auto* names = FindObjectOfType<Dropdown>();
    // The stored 5 is held to the last of the two options. The caption is a Text on the dropdown's
    // own object, listed after the dropdown.
    EXPECT_EQ(names->value(), 1);
    EXPECT_EQ(names->captionText()->text(), "Office");
}

// Hue runs from 0 to 1 around the wheel, a sixth per step from one pure or mixed colour to the
// next: yellow is 1/6 and blue 4/6. For (1, 0, 0.5) the raw hue is -0.5 / 6, which wraps round to
// 11/12. Grey and black have no hue, and report 0 for both hue and saturation.
TEST(ColorTest, HueSaturationValueRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    for (const Case& c : std::vector<Case>{{Color::red(), 0, 1, 1},
                                           {{1, 1, 0}, 1.0f / 6, 1, 1},
                                           {Color::blue(), 4.0f / 6, 1, 1},
                                           {{1, 0, 0.5f}, 11.0f / 12, 1, 1},
                                           {Color::gray(), 0, 0, 0.5f},
                                           {Color::black(), 0, 0, 0}}) {
        // The -1 start values lie outside the valid range, so a component left unwritten would
        // fail the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(v, c.v, 1e-6);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-6);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-6);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-6);
    }
    EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red());  // the wheel closes
}

TEST_F(WidgetTest, TextMeasuresCodePointsAndLines) {
    auto* text = CreateRect("text", canvas->transform())->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    EXPECT_EQ(text->preferredHeight(), 0);
    text->SetText("DAY 12\nGut gemacht! \xc3\xa4\xc3\xb6");
    // The second line is the longer, with 15 code points at half the font size each. Its last two
    // letters take two bytes apiece in UTF-8, so counting bytes would give 17.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 15 * 10.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
}

TEST_F(WidgetTest, ARichTextMeasuresOnlyTheLettersOutsideItsStyleTags) {
    auto* text = CreateRect("text", canvas->transform())->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    const std::string typed = "ab<color=#FFFCF1>c</color>";
    text->SetText(typed);
    // The 26 letters are "ab", 15 for the opening tag, "c" and 8 for the closing tag.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 26 * 10.0f) << "plain text reads the tags as letters";
    text->SetRichText(true);
    EXPECT_EQ(text->visibleText(), "abc");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 3 * 10.0f);
    // A lone "<", an empty "<>", a colour tag without a value and a tag that never closes stay
    // visible. Closing tags are removed on their own, without a matching opening one: "</color>"
    // goes although its "<color=>" stays.
    text->SetText("<b>1 < 2</b>, <i>3<></i> <size=40>4</size> <color=>5</color> <color=red");
    EXPECT_EQ(text->visibleText(), "1 < 2, 3<> 4 <color=>5 <color=red") << "only whole style tags are markup";
    // The typed string keeps its markup; stripping affects just what is shown and measured.
    EXPECT_EQ(text->text(), "<b>1 < 2</b>, <i>3<></i> <size=40>4</size> <color=>5</color> <color=red");
}

TEST_F(WidgetTest, AMaterialCopyIsAnInstanceOfItsOwn) {
    auto shared = std::make_shared<Material>("Shadow");
    shared->DeclareFloat("_Fade", 0);
    auto* image = CreateRect("shadow", canvas->transform())->gameObject()->AddComponent<Image>();
    image->SetMaterial(shared);
    // Copying the Material object, not the pointer, gives the image its own property values, so
    // setting the fade to 1 below leaves the shared material at 0.
    image->SetMaterial(std::make_shared<Material>(*image->material()));
    int fade = Shader::PropertyToID("_Fade");
    image->material()->SetFloat(fade, 1);
    EXPECT_FLOAT_EQ(shared->GetFloat(fade), 0);
    EXPECT_TRUE(image->material()->HasProperty(fade));
    EXPECT_FALSE(image->material()->HasProperty("_Other"));
    EXPECT_EQ(Shader::PropertyName(fade), "_Fade");
    // The fill amount is a fraction, so 1.5 is held to 1.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

}  // namespace
