/*
 * Pins down the results of small helpers for numbers, lists, strings, time spans, colours,
 * vectors, rectangles, versions and scene objects, above all at their edges. Much of it is tables
 * of input and expected output, so a new case is often just a new row. Helpers that draw random
 * numbers are checked by seeding engine::Random, calling them, seeding again and repeating the
 * draws by hand, which makes the number and order of draws part of the contract. The scene object
 * helpers run in a fixture with a live engine and two scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/BaseExtensions.h"
#include "foundation/extensions/Color32Extensions.h"
#include "foundation/extensions/ColorExtensions.h"
#include "foundation/extensions/EngineObjectExtensions.h"
#include "foundation/extensions/ExtensionMethods.h"
#include "foundation/extensions/NumericExtensions.h"
#include "foundation/extensions/RectExtensions.h"
#include "foundation/extensions/SphereGizmo.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "foundation/extensions/VectorExtensions.h"
#include "platform/Log.h"
#include "platform/Random.h"

using namespace Tolvar::Extensions;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(ExtensionsTest, ClampTestsTheLowerBoundFirst) {
    struct Case {
        int value, min, max, expected;
    };
    // With min 5 and max 2, the value 3 is below min and gives 5, although it is also above max;
    // testing the upper bound first would give 2.
    for (auto c : std::vector<Case>{{5, 0, 10, 5},
                                    {-1, 0, 10, 0},
                                    {11, 0, 10, 10},
                                    // min above max: below min gives min, everything else max
                                    {1, 5, 2, 5},
                                    {3, 5, 2, 5},
                                    {5, 5, 2, 2},
                                    {9, 5, 2, 2}}) {
        EXPECT_EQ(NumericExtensions::Clamp(c.value, c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
    }
    EXPECT_EQ(VectorExtensions::Clamp(Vector3(-2, 0.5f, 7), 0, 1), Vector3(0, 0.5f, 1));
    // Each component is clamped on its own by the same rule. With min 3 and max 1, the 4 is not
    // below 3 but above 1 and gives 1, and the -4 gives 3.
    EXPECT_EQ(VectorExtensions::Clamp(Vector2(4, -4), 3, 1), Vector2(1, 3));
}

TEST(ExtensionsTest, CutDropsDecimalsTowardsZero) {
    struct Case {
        float value;
        int tail;
        float expected;
    };
    // tail is the number of decimals kept, and a negative one cuts whole digits: 1234.5 with -2
    // becomes 12.345, then 12, then 1200. Rounding down instead of towards zero would turn -1.999
    // into -2.
    for (auto c : std::vector<Case>{{1.999f, 2, 1.99f},
                                    {-1.999f, 2, -1.99f},
                                    {1.999f, 0, 1.0f},
                                    {-0.5f, 0, 0.0f},
                                    {12.3456f, 3, 12.345f},
                                    {1234.5f, -2, 1200.0f}}) {
        EXPECT_FLOAT_EQ(NumericExtensions::Cut(c.value, c.tail), c.expected) << c.value << " to " << c.tail;
    }
}

TEST(ExtensionsTest, ParityAndMapping) {
    for (int value : {-4, -1, 0, 1, 6, 7}) {
        // In C++ -1 % 2 is -1, so a test for oddness that compares with 1 misses negative numbers;
        // comparing with 0 works for both signs.
        bool even = value % 2 == 0;
        EXPECT_EQ(NumericExtensions::IsEven(value), even) << value;
        EXPECT_EQ(NumericExtensions::IsOdd(value), !even) << value;
    }
    EXPECT_FLOAT_EQ(NumericExtensions::Map(5, 0, 10, 100, 200), 150);
    // 20 lies at twice the length of the source range, so the result is 100 + 2 * 100.
    EXPECT_FLOAT_EQ(NumericExtensions::Map(20, 0, 10, 100, 200), 300);  // not clamped
    // The target range may run downwards; the start of the source still maps to its first bound,
    // 1.
    EXPECT_FLOAT_EQ(NumericExtensions::Map(0, 0, 10, 1, -1), 1);
}

TEST(ExtensionsTest, InsertExclusiveClampsItsIndex) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    // The index is limited to 0 up to the size: -3 inserts at the front, 8 at the end, and 3, the
    // size itself, is a valid place to append.
    for (const auto& c :
         std::vector<Case>{{-3, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {8, {1, 2, 3, 9}}}) {
        std::vector<int> list{1, 2, 3};
        EXPECT_TRUE(ArrayExtensions::InsertExclusive(list, c.index, 9));
        EXPECT_EQ(list, c.expected) << c.index;
    }
    std::vector<int> list{1, 2, 3};
    // Returns false and leaves the list alone when the value is already in it, whatever the index.
    EXPECT_FALSE(ArrayExtensions::InsertExclusive(list, 0, 2));
    EXPECT_FALSE(ArrayExtensions::AddExclusive(list, 3));
    EXPECT_TRUE(ArrayExtensions::AddExclusive(list, 4));
    // At this point the list is {1, 2, 3, 4}, so 4 and 1 are passed over and only 5 and 6 are
    // appended, in the order given.
    ArrayExtensions::AddRangeExclusive(list, {4, 5, 1, 6});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ArrayExtensions::GetIndexOf(list, 5), 4);
    EXPECT_EQ(ArrayExtensions::GetIndexOf(list, 42), -1);
}

TEST(ExtensionsTest, InitAndFillTakeAValueOrAFunction) {
    std::vector<int> list{7, 7, 7, 7, 7};
    // The old contents are dropped and the length becomes the count: five sevens turn into two
    // fours.
    EXPECT_EQ(ArrayExtensions::InitWith(list, 4, 2), (std::vector<int>{4, 4}));
    int next = 0;
    // A function without a parameter is called once per element, from first to last; one that
    // takes an int, as in the next check, receives the element's index.
    EXPECT_EQ(ArrayExtensions::InitWith(
                  list, [&next] { return ++next; }, 3),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayExtensions::InitWith(
                  list, [](int i) { return i * 10; }, 3),
              (std::vector<int>{0, 10, 20}));
    // A function is never stored as the value it converts to.
    std::vector<bool> flags;
    // A lambda without captures converts to a function pointer and that to bool as true, so
    // picking the value form by mistake would give {true, true}.
    EXPECT_EQ(ArrayExtensions::InitWith(
                  flags, [] { return false; }, 2),
              (std::vector<bool>{false, false}));

    std::vector<int> array(3);
    // FillWith, unlike InitWith, takes no count and keeps the length; Clear likewise sets the
    // elements to zero and leaves the three places in place.
    EXPECT_EQ(ArrayExtensions::FillWith(array, [](int i) { return i + 1; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayExtensions::Clear(array), (std::vector<int>{0, 0, 0}));

    // [x][y]: y runs in the outer loop, x in the inner one.
    std::vector<std::vector<int>> grid(2, std::vector<int>(3));
    int order = 0;
    ArrayExtensions::FillWith(grid, [&] { return order++; });
    // The counter makes the order visible: y = 0 gives 0 to x = 0 and 1 to x = 1, y = 1 gives 2
    // and 3, and y = 2 gives 4 and 5. Read by x, that is {0, 2, 4} and {1, 3, 5}.
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{0, 2, 4}, {1, 3, 5}}));
    ArrayExtensions::FillWith(grid, [](int x, int y) { return x * 10 + y; });
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{0, 1, 2}, {10, 11, 12}}));
    ArrayExtensions::FillWith(grid, 8);
    EXPECT_EQ(grid, (std::vector<std::vector<int>>(2, std::vector<int>(3, 8))));
}

TEST(ExtensionsTest, ForEachStopsWhenThePredicateSaysSoAndSkipsEmptyFunctions) {
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> seen;
    // Returning true ends the loop after the current element, so the 2 is still seen but 3 and 4
    // are not.
    ArrayExtensions::ForEach(list, [&seen](int& value) {
        seen.push_back(value);
        return value == 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    ArrayExtensions::ForEach(list, [&seen](int& value) { seen.push_back(value); });
    EXPECT_EQ(seen, list);
    // Calling an empty std::function throws std::bad_function_call, so both forms have to check
    // for one before the loop.
    ArrayExtensions::ForEach(list, std::function<bool(int&)>{});
    ArrayExtensions::ForEach(list, std::function<void(int&)>{});
}

TEST(ExtensionsTest, RandomPicksUseTheSharedGenerator) {
    std::vector<int> empty;
    // Starts at a value that is neither a valid result nor -1, so the check below shows that the
    // call really wrote to it.
    int index = 5;
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(empty), 0);
    EXPECT_EQ(ArrayExtensions::GetRandom(empty, &index), 0);
    EXPECT_EQ(index, -1);

    std::vector<int> list{10, 20, 30, 40};
    engine::Random::InitState(21);
    int picked = ArrayExtensions::GetRandom(list, &index);
    engine::Random::InitState(21);
    // The upper end of Range is exclusive, so (0, 4) can yield each of the four indices but not 4
    // itself.
    EXPECT_EQ(index, engine::Random::Range(0, 4));
    EXPECT_EQ(picked, list[static_cast<std::size_t>(index)]);

    // Here the second argument is a count, not a pointer to an index. Asking for nine out of four
    // gives each element once; sorting removes the random order before comparing.
    std::vector<int> all = ArrayExtensions::GetRandom(list, 9);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    EXPECT_EQ(ArrayExtensions::GetRandom(list, 2).size(), 2u);

    // Shuffle: for n from the count down to 2, swap item n-1 with item Range(0, n).
    std::vector<int> shuffled{0, 1, 2, 3, 4, 5};
    std::vector<int> expected = shuffled;
    engine::Random::InitState(4);
    ArrayExtensions::Shuffle(shuffled);
    engine::Random::InitState(4);
    // Repeats the shuffle draw by draw. The index may equal n - 1, which leaves the item where it
    // is. The loop has to run downwards from the count, since each draw depends on n and on the
    // draws before it.
    for (int n = 6; n > 1; --n)
        std::swap(expected[static_cast<std::size_t>(engine::Random::Range(0, n))],
                  expected[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(shuffled, expected);
}

TEST(ExtensionsTest, SwapNeedsTwoDifferentIndicesInTheList) {
    std::vector<int> list{1, 2, 3};
    ExtensionMethods::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // The same index twice, one below the list and one just past its end: each pair leaves the
    // list as the first swap made it.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 1}, {-1, 0}, {0, 3}}) {
        ExtensionMethods::Swap(list, a, b);
        EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    }
}

TEST(ExtensionsTest, RemoveLastPathComponentIgnoresASeparatorAtTheStart) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A trailing separator belongs to the last component, so "a/b/" loses "b/" whole and gives "a"
    // like "a/b" does. When the only separator is at position 0, as in "/a", nothing is left.
    for (auto c : std::vector<Case>{{"a/b", "a"},
                                    {"a/b/", "a"},
                                    {"/a", ""},
                                    {"a", ""},
                                    {"/", ""},
                                    {"", ""},
                                    {"ab", ""},
                                    {"a/b/c", "a/b"},
                                    {"3dItems/hat/", "3dItems"}}) {
        EXPECT_EQ(StringExtensions::RemoveLastPathComponent(c.text), c.expected) << c.text;
    }
}

TEST(ExtensionsTest, ParsingFallsBackToTheDefault) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        int asUShort;
    };
    // The whole text has to be a number that fits the type; only spaces around it are tolerated.
    // 70000 fits an int but exceeds 65535, so the unsigned short falls back to 99, as it does for
    // -7. 99999999999 is too large for an int but fine as a float.
    for (auto c : std::vector<Case>{{"42", 42, 42.0f, 42},
                                    {" -7 ", -7, -7.0f, 99},
                                    {"+3", 3, 3.0f, 3},
                                    {"2.5", -1, 2.5f, 99},
                                    {"", -1, -1.0f, 99},
                                    {"12abc", -1, -1.0f, 99},
                                    {"70000", 70000, 70000.0f, 99},
                                    {"99999999999", -1, 99999999999.0f, 99},
                                    {"+-1", -1, -1.0f, 99}}) {
        EXPECT_EQ(StringExtensions::ParseInt(c.text, -1), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(StringExtensions::ParseFloat(c.text, -1.0f), c.asFloat) << c.text;
        EXPECT_EQ(StringExtensions::ParseUShort(c.text, 99), c.asUShort) << c.text;
    }
    EXPECT_EQ(StringExtensions::Reverse("abc"), "cba");
    // The two bytes C3 A9 are one letter in UTF-8 and have to stay in order; reversing byte by
    // byte would leave invalid text. Take care when editing the literal: a hex escape runs on over
    // following hex digits, and it ends here only because h and ! are not any.
    EXPECT_EQ(StringExtensions::Reverse("h\xC3\xA9!"), "!\xC3\xA9h");
    EXPECT_EQ(StringExtensions::Reverse(""), "");
}

TEST(ExtensionsTest, TimeSpansReadAsClockTexts) {
    using namespace std::chrono;
    struct Case {
        nanoseconds span;
        const char* hhmmss;
        const char* hhmm;
        const char* mmss;
    };
    // The leading unit is not wrapped: 27 hours stay 27, and in mmss hours are counted as minutes,
    // so 27 hours and 61 seconds give 27 * 60 + 1 = 1621 minutes and 1 second. Fractions of a
    // second are dropped, and a negative span reads as zero.
    for (auto c : std::vector<Case>{{seconds(0), "00:00:00", "00:00", "00:00"},
                                    {seconds(-5), "00:00:00", "00:00", "00:00"},
                                    {milliseconds(500), "00:00:00", "00:00", "00:00"},
                                    {seconds(59), "00:00:59", "00:00", "00:59"},
                                    {hours(1) + minutes(2) + seconds(3), "01:02:03", "01:02", "62:03"},
                                    {hours(27) + seconds(61), "27:01:01", "27:01", "1621:01"},
                                    {hours(123), "123:00:00", "123:00", "7380:00"}}) {
        EXPECT_EQ(TimeSpanExtensions::ToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToHHMM(c.span), c.hhmm);
        EXPECT_EQ(TimeSpanExtensions::ToMMSS(c.span), c.mmss);
    }
}

TEST(ExtensionsTest, ColoursConvertToBytesTextAndBack) {
    EXPECT_EQ(Color32Extensions::ToHex(Color32(255, 128, 0, 255)), "#FF8000FF");
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80; cutting it off would give 7F.
    EXPECT_EQ(ColorExtensions::ToHex(Color(1, 0.5f, 0, 1)), "#FF8000FF");
    // Channels are limited to 0 to 1 first, so 2 becomes FF and -1 becomes 00; 0.2 * 255 is 51,
    // hex 33.
    EXPECT_EQ(ColorExtensions::ToHex(Color(2, -1, 0.2f, 0)), "#FF003300");
    std::uint32_t packed = Color32Extensions::ToUInt(Color32(0x12, 0x34, 0x56, 0x78));
    // Alpha takes the highest byte, followed by red, green and blue, which differs from the order
    // in the text form, where alpha comes last.
    EXPECT_EQ(packed, 0x78123456u);
    EXPECT_EQ(Color32Extensions::ToColor32(packed), Color32(0x12, 0x34, 0x56, 0x78));

    EXPECT_EQ(ColorExtensions::SetA(Color(1, 0.5f, 0.25f, 1), 0.3f), Color(1, 0.5f, 0.25f, 0.3f));
    EXPECT_EQ(ColorExtensions::Set(Color::white(), 0, 0, 0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(Color32Extensions::SetG(Color32(1, 2, 3, 4), 9), Color32(1, 9, 3, 4));
    // Shift adds to red, green and blue and limits each to 1; alpha stays at 0.4.
    EXPECT_EQ(ColorExtensions::Shift(Color(0.9f, 0.5f, 0.0f, 0.4f), 0.2f), Color(1.0f, 0.7f, 0.2f, 0.4f));
    EXPECT_EQ(ColorExtensions::Shift(Color(0.1f, 0.5f, 1.0f, 1), -0.3f).r, 0.0f);
    // The byte form must stop at 255: 250 + 10 in a byte would otherwise wrap round to 4.
    EXPECT_EQ(Color32Extensions::Shift(Color32(250, 10, 0, 7), 10), Color32(255, 20, 10, 7));
}

TEST(ExtensionsTest, HueSaturationAndBrightnessOfKnownColours) {
    struct Case {
        Color color;
        float hue, saturation, brightness;
    };
    // These are the values of the HSL model. Brightness is the mean of the largest and smallest
    // channel: (0.2 + 0.1) / 2 = 0.15. Saturation there is their difference over their sum, 0.1 /
    // 0.3; above a brightness of 0.5 the divisor is 2 minus the sum, 0.1 / 0.3 again for the last
    // row. Grey has no difference, and its hue and saturation are 0.
    for (auto c : std::vector<Case>{{Color(1, 0, 0), 0, 1, 0.5f},
                                    {Color(0, 1, 0), 120, 1, 0.5f},
                                    {Color(0, 0, 1), 240, 1, 0.5f},
                                    {Color(1, 0, 1), 300, 1, 0.5f},
                                    {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
                                    {Color(1, 0.5f, 0), 30, 1, 0.5f},
                                    {Color(0.75f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                                    {Color(0.2f, 0.1f, 0.1f), 0, 1.0f / 3.0f, 0.15f},
                                    {Color(0.9f, 0.9f, 0.8f), 60, 1.0f / 3.0f, 0.85f}}) {
        EXPECT_NEAR(ColorExtensions::GetHue(c.color), c.hue, 1e-3f);
        EXPECT_NEAR(ColorExtensions::GetSaturation(c.color), c.saturation, 1e-4f);
        EXPECT_NEAR(ColorExtensions::GetBrightness(c.color), c.brightness, 1e-4f);
    }
    EXPECT_NEAR(Color32Extensions::GetHue(Color32(0, 255, 255, 255)), 180, 1e-3f);
    EXPECT_NEAR(Color32Extensions::GetSaturation(Color32(255, 0, 0, 255)), 1, 1e-4f);
    EXPECT_NEAR(Color32Extensions::GetBrightness(Color32(255, 0, 0, 255)), 0.5f, 1e-4f);
}

TEST(ExtensionsTest, RandomColoursAreOpaque) {
    // A fixed seed makes the fifty colours the same in every run, so a failure can be repeated.
    engine::Random::InitState(2);
    for (int i = 0; i < 50; ++i) {
        Color color = ColorExtensions::RandomColor();
        EXPECT_EQ(color.a, 1.0f);
        EXPECT_TRUE(color.r >= 0 && color.r <= 1 && color.g >= 0 && color.g <= 1 && color.b >= 0 &&
                    color.b <= 1);
        EXPECT_EQ(Color32Extensions::RandomColor().a, 255);
    }
}

TEST(ExtensionsTest, VectorHelpers) {
    EXPECT_EQ(VectorExtensions::Translate(Vector3(1, 2, 3), 1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(VectorExtensions::Translate(Vector3(1, 2, 3), Vector2(1, 1)), Vector3(2, 3, 3));
    // A Vector2 counts as having z = 0, so the z offset of 5 becomes the result's z.
    EXPECT_EQ(VectorExtensions::Translate(Vector2(1, 2), 1.0f, 1.0f, 5.0f), Vector3(2, 3, 5));
    EXPECT_EQ(VectorExtensions::Translate(Vector2(1, 2), Vector2(1, 1)), Vector2(2, 3));
    EXPECT_EQ(VectorExtensions::TranslateZ(Vector3(1, 2, 3), 2), Vector3(1, 2, 5));
    EXPECT_EQ(VectorExtensions::FlipY(Vector3(1, 2, 3)), Vector3(1, -2, 3));
    EXPECT_EQ(VectorExtensions::FlipX(Vector2(1, 2)), Vector2(-1, 2));
    EXPECT_EQ(VectorExtensions::AddZ(Vector2(1, 2), 7), Vector3(1, 2, 7));
    EXPECT_EQ(VectorExtensions::SetY(Vector2(1, 2), 7), Vector2(1, 7));
    // The dot product 6 over the squared length 4 gives 1.5, and 1.5 * (2, 0) is (3, 0). The next
    // check uses an axis of length 0, where that division is impossible and the result is zero.
    EXPECT_EQ(VectorExtensions::Project(Vector2(3, 4), Vector2(2, 0)), Vector2(3, 0));
    EXPECT_EQ(VectorExtensions::Project(Vector2(3, 4), Vector2(0, 0)), Vector2(0, 0));
    EXPECT_FLOAT_EQ(VectorExtensions::Volume(Vector3(2, 3, 4)), 24);
    EXPECT_FLOAT_EQ(VectorExtensions::Area(Vector2(2, 3)), 6);

    // The line ends at a and b: points that would fall before or beyond it, here x = -5 and x =
    // 15, give the nearer end point.
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine(Vector3(-5, 3, 0), a, b), a);
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine(Vector3(15, 3, 0), a, b), b);
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine(Vector3(4, 3, 0), a, b), Vector3(4, 0, 0));

    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}}), Vector3(1, 2, 3));
    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector2>{{1, 1}, {3, 5}}), Vector2(2, 3));
    // An empty list gives zero instead of a division by a count of 0.
    EXPECT_EQ(VectorExtensions::Average(std::vector<Vector3>{}), Vector3::zero());
}

TEST(ExtensionsTest, PointInConvexPolygonOfEitherWinding) {
    std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    // The first list goes round the square counterclockwise in x and y, this one clockwise. Each
    // point is tested against both and must get the same answer.
    std::vector<Vector3> reversed(square.rbegin(), square.rend());
    struct Case {
        Vector3 point;
        bool inside;
    };
    for (auto c : std::vector<Case>{{{2, 2, 0}, true},
                                    {{2, 2, 9}, true},  // z is not looked at
                                    {{5, 2, 0}, false},
                                    {{-1, -1, 0}, false},
                                    {{4, 2, 0}, true},     // on an edge
                                    {{8, 0, 0}, true}}) {  // on an edge's line: exactly 0 counts as inside
        EXPECT_EQ(VectorExtensions::IsInPolygon(c.point, square), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(VectorExtensions::IsInPolygon(c.point, reversed), c.inside)
            << c.point.x << "," << c.point.y;
    }
}

TEST(ExtensionsTest, RectanglesScaleAboutTheirCentreOrAPivot) {
    engine::Rect rect(0, 0, 4, 2);
    // Without a pivot the centre (2, 1) stays in place: the size doubles to 8 by 4, so the corner
    // moves to 2 - 4 = -2 and 1 - 2 = -1.
    EXPECT_EQ(RectExtensions::ScaleSizeBy(rect, 2), engine::Rect(-2, -1, 8, 4));
    EXPECT_EQ(RectExtensions::ScaleSizeBy(rect, 0.5f, Vector2(0, 0)), engine::Rect(0, 0, 2, 1));
    // The pivot is a point in the same space as the rectangle, not relative to its corner. Seen
    // from the origin, the corner (2, 2) moves out to (4, 4) while the size doubles.
    EXPECT_EQ(RectExtensions::ScaleSizeBy(engine::Rect(2, 2, 2, 2), 2, Vector2(0, 0)),
              engine::Rect(4, 4, 4, 4));
}

TEST(ExtensionsTest, VersionsAndEnumerationValues) {
    EXPECT_EQ(BaseExtensions::ToVersion("1.2"), (Version{1, 2, -1, -1}));
    EXPECT_EQ(BaseExtensions::ToVersion("1.20.3.4"), (Version{1, 20, 3, 4}));
    // A part that is not given is stored as -1, which sorts before an explicit 0.
    EXPECT_LT(*BaseExtensions::ToVersion("1.2"), *BaseExtensions::ToVersion("1.2.0"));
    // Parts compare as numbers, 9 before 10; compared as texts, "1.10" would come first.
    EXPECT_LT(*BaseExtensions::ToVersion("1.9.9"), *BaseExtensions::ToVersion("1.10"));
    engine::LogCapture log;
    // A version has two to four parts, each a plain number without sign or space. The seven texts
    // here break that in different ways, and each one logs exactly one error.
    for (const char* bad : {"1", "1.2.3.4.5", "1..2", "a.b", "1.-2", "", "1.2 "}) {
        EXPECT_FALSE(BaseExtensions::ToVersion(bad).has_value()) << bad;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7);
}

// The declaration order 5, -1, 2 is not sorted, so returning the values as declared would fail the
// test below.
enum class Shade { Dark = 5, Light = -1, Mid = 2 };

}  // namespace

// C++ cannot list the values of an enumeration by itself, so a type used with GetEnumValues
// supplies them through this specialisation. It has to stand outside the unnamed namespace, in a
// scope that encloses Tolvar::Extensions, which is why that namespace is closed and opened again
// around it.
template <>
struct Tolvar::Extensions::EnumValueList<Shade> {
    static constexpr Shade values[] = {Shade::Dark, Shade::Light, Shade::Mid};
};

namespace {

TEST(ExtensionsTest, EnumerationValuesComeInAscendingOrder) {
    EXPECT_EQ(BaseExtensions::GetEnumValues<Shade>(),
              (std::vector<Shade>{Shade::Light, Shade::Mid, Shade::Dark}));
}

class Marker : public engine::Behaviour {};

// "Level" is built with a single root object, inactive and carrying a Marker, but loaded only by
// the test that needs it. "Main" is kept in a member so that a test can still ask about it after
// loading the other scene.
class EngineObjectExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterBuilder("Main", [](engine::Scene) {});
        engine::SceneManager::RegisterBuilder("Level", [](engine::Scene) {
            auto* hidden = engine::GameObject::Create("hidden");
            hidden->SetActive(false);
            hidden->AddComponent<Marker>();
        });
        main = engine::SceneManager::LoadScene("Main");
    }
    engine::Engine engine;
    engine::Scene main;
};

TEST_F(EngineObjectExtensionsTest, RootComponentPrefersActiveOnesOfThatScene) {
    engine::Scene level = engine::SceneManager::LoadScene("Level");
    auto* hidden = level.GetRootGameObjects()[0]->GetComponent<Marker>();
    // With no active candidate, the component on the inactive root is still found.
    EXPECT_EQ(EngineObjectExtensions::GetRootComponent<Marker>(level), hidden);
    EXPECT_EQ(EngineObjectExtensions::GetRootComponent<Marker>(main), nullptr);
    engine::GameObject::Create("elsewhere")->AddComponent<Marker>();  // active, but in the main scene
    // New objects go to the active scene, so the next one lands in the level. It comes after the
    // hidden one there, and must be preferred although it is not the first root.
    engine::SceneManager::SetActiveScene(level);
    auto* active = engine::GameObject::Create("active")->AddComponent<Marker>();
    EXPECT_EQ(EngineObjectExtensions::GetRootComponent<Marker>(level), active);
    // A default Scene refers to no loaded scene and has to give null.
    EXPECT_EQ(EngineObjectExtensions::GetRootComponent<Marker>(engine::Scene()), nullptr);
}

TEST_F(EngineObjectExtensionsTest, DuplicatesSitRightAfterTheirSource) {
    auto* parent = engine::GameObject::Create("parent");
    auto* first = engine::GameObject::Create("first", parent->transform());
    auto* last = engine::GameObject::Create("last", parent->transform());
    auto* marker = first->AddComponent<Marker>();
    // Set before the copy is made, so that the copy can be seen to carry the local position along.
    first->transform()->SetLocalPosition({1, 2, 3});
    Marker* copy = EngineObjectExtensions::Duplicate(marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 1);
    // The source keeps index 0 and the copy takes 1, which pushes the last child from 1 to 2; a
    // copy simply added at the end would leave it at 1.
    EXPECT_EQ(last->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));

    // The second argument is the z to keep; x and y go to 0 and the scale to one.
    EngineObjectExtensions::Reset(copy->transform(), 5);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(copy->transform()->localScale(), Vector3::one());

    EngineObjectExtensions::SetLayerRecursively(parent, 7);
    for (auto* object : {parent, first, last, copy->gameObject()}) EXPECT_EQ(object->layer(), 7);
    // Null is accepted and does nothing.
    EngineObjectExtensions::SetLayerRecursively(nullptr, 7);

    EXPECT_EQ(EngineObjectExtensions::GetRequiredComponent<Marker>(first), marker);
    // The object had no Marker, so the call adds one; the count below shows that there is exactly
    // one afterwards.
    EXPECT_NE(EngineObjectExtensions::GetRequiredComponent<Marker>(last), nullptr);
    EXPECT_EQ(last->GetComponents<Marker>().size(), 1u);
}

TEST_F(EngineObjectExtensionsTest, LoadedTemplatesAreCopiedUnderTheParent) {
    // The path is bound to a function that builds the template, and the caller gets a component on
    // a copy placed under the given parent.
    engine::Resources::Register("Markers/One", [] {
        auto* root = engine::GameObject::Create("one");
        root->AddComponent<Marker>();
        return root;
    });
    auto* parent = engine::GameObject::Create("parent");
    Marker* copy = EngineObjectExtensions::Instantiate<Marker>("Markers/One", parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // Created after the successful load, so it counts only what the two failing ones write. An
    // unknown path and one that begins with ".." both give null and an error.
    engine::LogCapture log;
    EXPECT_EQ(EngineObjectExtensions::Instantiate<Marker>("Markers/None", nullptr), nullptr);
    EXPECT_EQ(EngineObjectExtensions::Instantiate<Marker>("../One", nullptr), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(EngineObjectExtensionsTest, SphereMarkersRemoveThemselves) {
    auto* object = engine::GameObject::Create("marker");
    auto* gizmo = object->AddComponent<SphereGizmo>();
    EXPECT_FLOAT_EQ(gizmo->Size(), 0.1f);
    EXPECT_EQ(gizmo->Color(), Color(1, 0, 1, 1));
    // A Ref turns false once its component is destroyed. The raw gizmo pointer must not be used
    // after the Tick, which is why the check goes through this.
    engine::Ref<SphereGizmo> ref(gizmo);
    engine.Tick(0.02f);
    EXPECT_FALSE(ref);
    // Only the marker component goes; the object that carried it stays and can still be asked.
    EXPECT_TRUE(object->GetComponents<SphereGizmo>().empty());
}

}  // namespace
