// The interface layout pass: a text's rectangle follows its content through a content size fitter, and
// a horizontal layout group places its children in a row inside its padding, at the sizes the fitters
// gave them in the same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/json/Node.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

using Fit = ContentSizeFitter::FitMode;

// Counts the resize notifications its object receives, so a test can tell one settled resize from
// several or from none.
class DimensionsWatcher : public Behaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        canvas = CreateCanvas("canvas", 0);
    }

    // A text with a fitter on both axes, 40 units high per line.
    Text* FittedText(Transform* parent) {
        RectTransform* rect = CreateRect("Text", parent);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(Fit::PreferredSize);
        fitter->SetVerticalFit(Fit::PreferredSize);
        return text;
    }

    // The cast is unchecked, so the component must sit on an object whose transform is a
    // RectTransform, as CreateRect's objects do.
    static RectTransform* RectOf(Component* component) {
        return static_cast<RectTransform*>(component->transform());
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, ATextsRectangleFollowsItsContentOnTheAxesThatFit) {
    struct Case {
        std::string text;
        Fit horizontal;
        Fit vertical;
        bool textEnabled;
        Vector2 size;
    };
    // Width is the longest line's letters times 20: "Find the box" has 12, giving 240, and "lines
    // here" has 10, giving 200 by two lines of 40. An unconstrained axis keeps the 100 it started
    // with. Empty or disabled text asks for no room, so the rectangle shrinks to 0 by 0.
    const Case cases[] = {
        {"Find the box", Fit::PreferredSize, Fit::PreferredSize, true, {240, 40}},
        {"Two\nlines here", Fit::PreferredSize, Fit::PreferredSize, true, {200, 80}},
        {"abc", Fit::PreferredSize, Fit::Unconstrained, true, {60, 100}},
        {"abc", Fit::Unconstrained, Fit::PreferredSize, true, {100, 40}},
        {"", Fit::PreferredSize, Fit::PreferredSize, true, {0, 0}},
        {"abc", Fit::PreferredSize, Fit::PreferredSize, false, {0, 0}},
    };
    Text* text = FittedText(canvas->transform());
    auto* fitter = text->GetComponent<ContentSizeFitter>();
    auto* watcher = text->gameObject()->AddComponent<DimensionsWatcher>();
    for (const Case& c : cases) {
        // One text object serves the whole table, so each case starts from 100 by 100 again. The
        // counter is cleared after this resize so that the fitter's alone is counted.
        RectOf(text)->SetSizeDelta({100, 100});
        watcher->changes = 0;
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        text->SetEnabled(c.textEnabled);
        text->SetText(c.text);
        Frames(engine);
        EXPECT_EQ(RectOf(text)->rect().size(), c.size) << c.text;
        // Both axes may change in one pass, as from 100 by 100 to 240 by 40, and the object still
        // hears of it once.
        EXPECT_EQ(watcher->changes, c.size == Vector2(100, 100) ? 0 : 1) << c.text;
        Frames(engine);
        EXPECT_EQ(watcher->changes, c.size == Vector2(100, 100) ? 0 : 1) << "no resize without a change";
    }

    // Stretched across a 500 wide parent, the text still ends as wide as its content.
    RectTransform* parent = CreateRect("Parent", canvas->transform(), {500, 300});
    Text* stretched = FittedText(parent);
    // With anchors at opposite corners the size is the parent's plus the size delta, so 100 by 40
    // inside 500 by 300 needs a delta of (-400, -260). Writing the content size straight into the
    // delta would give 600 by 340.
    RectOf(stretched)->SetAnchorMin({0, 0});
    RectOf(stretched)->SetAnchorMax({1, 1});
    stretched->SetText("Hello");
    Frames(engine);
    EXPECT_EQ(RectOf(stretched)->rect().size(), Vector2(100, 40));
}

TEST_F(LayoutTest, AHorizontalGroupLaysOutItsActiveChildrenInARowInsideItsPadding) {
    RectTransform* area = CreateRect("Row", canvas->transform(), {400, 200});
    auto* group = area->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    RectTransform* first = CreateRect("First", area, {100, 50});
    // Counting this child would widen the row by its 70 and one more gap of 5.
    RectTransform* hidden = CreateRect("Hidden", area, {70, 70}, {11, 12});
    hidden->gameObject()->SetActive(false);
    RectTransform* second = CreateRect("Second", area, {60, 80});
    second->SetPivot({0, 1});

    struct Case {
        TextAnchor alignment;
        Vector2 first;
        Vector2 second;  // its pivot is its upper-left corner
    };
    // Inside the padding the area is 370 by 130 from (-190, -60); the row is 165 wide.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-140, 45}, {-85, 70}},
        {TextAnchor::MiddleCenter, {-37.5f, 5}, {17.5f, 45}},
        {TextAnchor::LowerRight, {65, -35}, {120, 20}},
    };
    // MiddleCenter worked through: 370 - 165 leaves 205 free, half of it on the left, so the row
    // starts at -190 + 102.5 = -87.5. First's centre is 50 further, at -37.5, and Second's left
    // edge 105 further, at 17.5. The middle height is -60 + 65 = 5, so Second, 80 high and held by
    // its top edge, sits at 45.
    for (const Case& c : cases) {
        group->SetChildAlignment(c.alignment);
        Frames(engine);
        EXPECT_EQ(first->anchoredPosition(), c.first) << static_cast<int>(c.alignment);
        EXPECT_EQ(second->anchoredPosition(), c.second) << static_cast<int>(c.alignment);
        EXPECT_EQ(hidden->anchoredPosition(), Vector2(11, 12)) << "an inactive child keeps its place";
    }
}

TEST_F(LayoutTest, AGroupPlacesItsChildrenAtTheSizesTheirTextsTakeInTheSameFrame) {
    // The group is listed before the text's fitter: the pass still sizes before it places.
    RectTransform* area = CreateRect("Row", canvas->transform(), {600, 100});
    // With the pivot on the left edge local x starts at 0, so the expected positions are plain
    // sums of widths.
    area->SetPivot({0, 0.5f});
    area->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::MiddleLeft);
    Text* label = FittedText(area);
    RectTransform* icon = CreateRect("Icon", area, {50, 50});
    label->SetText("Hi");
    Frames(engine);
    // "Hi" is 40 wide, so its centre is at 20 and the 50 wide icon's at 40 + 25 = 65. Eleven
    // letters then take 220, which moves the centres to 110 and 245; the previous frame's width
    // would leave the icon at 65.
    EXPECT_EQ(RectOf(label)->localPosition(), Vector3(20, 0, 0));
    EXPECT_EQ(icon->localPosition(), Vector3(65, 0, 0));
    label->SetText("Hello there");
    Frames(engine);
    EXPECT_EQ(RectOf(label)->localPosition(), Vector3(110, 0, 0));
    EXPECT_EQ(icon->localPosition(), Vector3(245, 0, 0));
}

TEST_F(LayoutTest, ScenesSetTheFittersAndTheGroupsFields) {
    GameObject* object = CreateRect("Bubble", canvas->transform())->gameObject();
    struct Placed {
        const char* type;
        const char* fields;
    };
    for (Placed placed :
         {Placed{"ContentSizeFitter", R"({"_horizontalFit": 1, "_verticalFit": 0})"},
          Placed{"HorizontalLayoutGroup",
                 R"({"_padding": {"left": 36, "right": 24, "top": 2, "bottom": 4}, "_spacing": 8,
                     "_childAlignment": 3})"}}) {
        // The type is found by name, added to the object, and its JSON fields are read through its
        // description. An unknown name ends the test before the null type is used.
        const ComponentType* type = ComponentRegistry::Find(placed.type);
        ASSERT_NE(type, nullptr) << placed.type;
        Component* component = type->add(*object);
        json::Node fields;
        std::string error;
        ASSERT_TRUE(json::Parse(placed.fields, fields, error)) << error;
        json::Reader reader;
        ASSERT_TRUE(type->description->Read(fields, component, reader)) << reader.Error();
    }
    auto* fitter = object->GetComponent<ContentSizeFitter>();
    // Enums are read from numbers, so their numeric values are part of the scene format: fit 1 is
    // PreferredSize, 0 is Unconstrained and alignment 3 is MiddleLeft.
    EXPECT_EQ(fitter->horizontalFit(), Fit::PreferredSize);
    EXPECT_EQ(fitter->verticalFit(), Fit::Unconstrained);
    auto* group = object->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(group->padding().left, 36);
    EXPECT_EQ(group->padding().horizontal(), 60);
    EXPECT_EQ(group->padding().vertical(), 6);
    EXPECT_EQ(group->spacing(), 8);
    EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleLeft);
}

}  // namespace
