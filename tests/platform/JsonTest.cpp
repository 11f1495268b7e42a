/*
 * Exercises the JSON layer from outside by writing, reading and populating small sample types and
 * comparing exact text, member values and error fragments. Each record type registers its members
 * in a static Describe, and the order and marks given there decide what is written and which keys
 * take effect. Sample serves the tests of text forms, conversions and key matching; Settings,
 * filled by Authored, serves those of merging over existing values. Each test builds its own
 * objects, so none depends on what another left behind.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::OrderedMap;
using engine::OrderedSet;
using engine::json::EnumName;
using engine::json::Mark;
using engine::json::Members;
using engine::json::Scope;

// The fixed underlying type makes every 32-bit number a valid Room, which is why tests may cast 9,
// 12 or -4. The gap at 2 gives a small value without a name.
enum class Room : std::int32_t { None = 0, Bathroom = 1, Kitchen = 3 };

// The parameter serves only to pick this overload by its type. The array is static because the
// returned span merely points at it; a plain local would be gone after the return. The entry
// flagged true gives Kitchen a second name that is accepted when reading, while "Kitchen" is the
// one written.
std::span<const EnumName<Room>> EnumNames(Room) {
    static constexpr EnumName<Room> names[] = {{Room::None, "None"},
                                               {Room::Bathroom, "Bathroom"},
                                               {Room::Kitchen, "Kitchen"},
                                               {Room::Kitchen, "Cooking", true}};
    return names;
}

// Has no EnumNames, so only numbers work for it: 7 reads as B, while the text "B" is refused as a
// string.
enum class Plain : std::int32_t { A = 0, B = 7 };

struct Inner {
    std::vector<int> list;
    // Being a float, this refuses 1e39, which a double could hold. The default 0.5 is exact in
    // binary, so plain equality works on it.
    float ratio = 0.5f;

    static void Describe(Members<Inner>& m) {
        m.Field("list", &Inner::list);
        m.Field("ratio", &Inner::ratio);
    }
};

// Declared with properties between fields: the text still puts every field first.
class Sample {
public:
    int Score() const { return _score; }
    void SetScore(int value) { _score = value; }

    bool IsNew = true;
    int count = 0;
    std::int64_t big = 0;
    double ratio = 0;
    std::string name = "none";
    std::optional<std::string> maybe;
    Room room = Room::None;
    Plain plain = Plain::A;
    OrderedSet<Room> rooms;
    OrderedMap<Room, std::string> byRoom;
    OrderedMap<std::string, int> counters;
    Inner inner;
    int cache = 42;
    int _points = 0;

    static void Describe(Members<Sample>& m) {
        m.Property("IsNew", &Sample::IsNew);
        m.Field("count", &Sample::count);
        m.Field("big", &Sample::big);
        m.Field("ratio", &Sample::ratio);
        m.Field("name", &Sample::name);
        m.Field("maybe", &Sample::maybe);
        m.Property("Score", &Sample::Score, &Sample::SetScore);
        m.Field("room", &Sample::room);
        m.Field("plain", &Sample::plain);
        m.Field("rooms", &Sample::rooms);
        m.Field("byRoom", &Sample::byRoom);
        m.Field("counters", &Sample::counters);
        m.Field("inner", &Sample::inner);
        m.Field("cache", &Sample::cache, Mark::Ignored);
        // One value registered under two names, once as a field and once as a property. It is
        // written twice, and either key sets it when read.
        m.Field("_points", &Sample::_points);
        m.Property("Points", &Sample::_points);
    }

private:
    int _score = 0;
};

// Starts from a default Sample, so whatever the text leaves out shows the type's defaults. A
// failed read is recorded by a non-fatal check and the sample is returned all the same.
Sample ReadSample(const std::string& text) {
    Sample sample;
    std::string error;
    EXPECT_TRUE(engine::json::Read(text, sample, &error)) << text << ": " << error;
    return sample;
}

TEST(JsonWrite, FieldsThenPropertiesInDeclarationOrderWithTheGameForms) {
    Sample sample;
    sample.count = 3;
    sample.room = Room::Kitchen;
    sample.plain = Plain::B;
    sample.rooms.Add(Room::Kitchen);
    sample.rooms.Add(Room::None);
    sample.byRoom.Set(Room::Kitchen, "stove");
    // Enumerations used as map keys are written by name, and 9 has none, so its key becomes the
    // text "9". Used as plain values they are written as numbers, hence "room":3 beside the key
    // "Kitchen".
    sample.byRoom.Set(static_cast<Room>(9), "shed");
    sample.byRoom.Set(Room::Bathroom, "bath");
    sample.counters.Set("home", 2);
    sample.counters.Set("cloth", 1);
    sample.inner.list = {1, 2};
    // Must come out as 0.1. Printing it after widening to a double would give a tail such as
    // 0.10000000149011612.
    sample.inner.ratio = 0.1f;
    sample.SetScore(5);
    sample._points = 4;

    // Comparing the whole text pins order, spacing and number forms together: a zero double keeps
    // its fraction, an empty optional becomes null, sets and maps keep insertion order, and the
    // ignored cache is absent.
    EXPECT_EQ(engine::json::Write(sample),
              R"({"count":3,"big":0,"ratio":0.0,"name":"none","maybe":null,"room":3,"plain":7,"rooms":[3,0],)"
              R"("byRoom":{"Kitchen":"stove","9":"shed","Bathroom":"bath"},"counters":{"home":2,"cloth":1},)"
              R"("inner":{"list":[1,2],"ratio":0.1},"_points":4,"IsNew":true,"Score":5,"Points":4})");
}

TEST(JsonWrite, InvalidUtf8IsReplacedNotThrown) {
    Sample sample;
    // The literal is split because a hex escape swallows every hex digit after it; joined up, the
    // b would become part of \xfe.
    sample.name =
        "a\xff\xfe"
        "b";
    sample.maybe = "ok";
    std::string text = engine::json::Write(sample);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. The search ends after the first
    // one, so the test leaves open how many replace the two bad bytes.
    EXPECT_NE(text.find("\"name\":\"a\xEF\xBF\xBD"), std::string::npos) << text;
    EXPECT_NE(text.find("\"maybe\":\"ok\""), std::string::npos);
}

// Comparing texts covers every written member without needing an equality operator on Sample. The
// value of big lies outside the 32-bit range, and the unnamed key must survive as "-4".
TEST(JsonRead, RoundTripKeepsEveryValue) {
    Sample sample;
    sample.big = -9000000000;
    sample.maybe = "x";
    sample.rooms.Add(Room::Bathroom);
    sample.byRoom.Set(static_cast<Room>(-4), "odd");
    sample.inner.list = {7};
    std::string text = engine::json::Write(sample);
    EXPECT_EQ(engine::json::Write(ReadSample(text)), text);
}

struct Case {
    const char* text;
    bool ok;
    const char* errorFragment;
};

TEST(JsonRead, StrictConversions) {
    // Several rows sit at a limit: 2147483647 is the largest 32-bit value, and
    // 18446744073709551615 fits an unsigned 64-bit integer but not the signed one in big. 2.0
    // counts as whole, while 1.9 is refused and not cut to 1. The key "+3" fails although 3 is a
    // Room. In the last row an unknown key is skipped with everything nested in it.
    const Case cases[] = {
        {R"({"count":2147483647})", true, ""},
        {R"({"count":5000000000})", false, "count: 5000000000 is out of range for a 32-bit integer"},
        {R"({"count":-2147483649})", false, "out of range"},
        {R"({"count":1.9})", false, "count: 1.9 is not a whole number"},
        {R"({"count":2.0})", true, ""},
        {R"({"count":true})", false, "expected a whole number, found true"},
        {R"({"count":"5"})", false, "found a string"},
        {R"({"count":null})", false, "found null"},
        {R"({"big":9223372036854775807})", true, ""},
        {R"({"big":18446744073709551615})", false, "out of range for a 64-bit integer"},
        {R"({"big":1e19})", false, "out of range"},
        {R"({"ratio":1})", true, ""},
        {R"({"inner":{"ratio":1e39}})", false, "inner.ratio"},
        {R"({"IsNew":1})", false, "expected true or false"},
        {R"({"name":null})", true, ""},
        {R"({"name":5})", false, "expected a string"},
        {R"({"maybe":null,"name":"x"})", true, ""},
        {R"({"inner":null})", false, "inner: expected an object, found null"},
        {R"({"inner":{"list":[1,"x"]}})", false, "inner.list[1]: expected a whole number, found a string"},
        {R"({"rooms":{}})", false, "expected an array"},
        {R"({"room":"Attic"})", false, "\"Attic\" names no value"},
        {R"({"room":5000000000})", false, "out of range"},
        {R"({"plain":"B"})", false, "found a string"},
        {R"({"byRoom":{"Attic":"x"}})", false, "byRoom.Attic: the key \"Attic\" names no value"},
        {R"({"byRoom":{"+3":"x"}})", false, "names no value"},
        {R"({"counters":{"a":true}})", false, "counters.a"},
        {R"({"count":1)", false, "parse error"},
        {R"({"count":1} x)", false, "parse error"},
        {"", false, "parse error"},
        {R"([1,2])", false, "expected an object, found an array"},
        {R"({"nope":{"deep":[1,{"x":null}]},"count":3})", true, ""},
    };
    for (const auto& c : cases) {
        Sample sample;
        // Differs from the default 0 and from every count in the table, so a failing row that had
        // already stored its count, such as the one with text after the closing brace, would show
        // below.
        sample.count = -1;
        std::string error;
        EXPECT_EQ(engine::json::Read(c.text, sample, &error), c.ok) << c.text << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorFragment), std::string::npos) << c.text << ": " << error;
            EXPECT_EQ(sample.count, -1) << "a failed read changed the object: " << c.text;
        }
    }
}

TEST(JsonRead, NullInAStringReadsAsTheEmptyTextAndInAnOptionalAsAbsent) {
    Sample sample = ReadSample(R"({"name":null,"maybe":null,"byRoom":{"Kitchen":null}})");
    EXPECT_EQ(sample.name, "");
    EXPECT_EQ(sample.maybe, std::nullopt);
    ASSERT_NE(sample.byRoom.Find(Room::Kitchen), nullptr);
    EXPECT_EQ(*sample.byRoom.Find(Room::Kitchen), "");
}

TEST(JsonRead, KeysMatchExactlyThenIgnoringCaseAndApplyInTextOrder) {
    EXPECT_EQ(ReadSample(R"({"COUNT":4})").count, 4);
    // The exact spelling has no precedence over a later key that matches ignoring case. Each key
    // finds its member separately and is applied in turn, so 2 replaces 1.
    EXPECT_EQ(ReadSample(R"({"count":1,"Count":2})").count, 2);
    EXPECT_EQ(ReadSample(R"({"Count":2,"count":1})").count, 1);
    EXPECT_EQ(ReadSample(R"({"count":1,"count":2})").count, 2);
    // Two members over one value: the later key sets the final value, duplicates included.
    EXPECT_EQ(ReadSample(R"({"_points":1,"Points":2})")._points, 2);
    EXPECT_EQ(ReadSample(R"({"Points":1,"_points":2,"Points":3})")._points, 3);
    // An exact match wins over an earlier member that only matches ignoring case.
    EXPECT_EQ(ReadSample(R"({"points":6})")._points, 6);
    // Ignored members take no part, and keys that name nothing are skipped.
    EXPECT_EQ(ReadSample(R"({"cache":1})").cache, 42);
    EXPECT_EQ(ReadSample(R"({"Score":9})").Score(), 9);
}

TEST(JsonRead, MissingKeysKeepTheDefaults) {
    Sample sample = ReadSample(R"({"count":8})");
    EXPECT_EQ(sample.name, "none");
    EXPECT_TRUE(sample.IsNew);
    EXPECT_EQ(sample.inner.ratio, 0.5f);
}

TEST(JsonRead, EnumerationsAsNumbersNamesAndAliases) {
    EXPECT_EQ(ReadSample(R"({"room":3})").room, Room::Kitchen);
    EXPECT_EQ(ReadSample(R"({"room":"Kitchen"})").room, Room::Kitchen);
    EXPECT_EQ(ReadSample(R"({"room":"bathroom"})").room, Room::Bathroom);
    EXPECT_EQ(ReadSample(R"({"room":"Cooking"})").room, Room::Kitchen);
    // A number is accepted without a name and kept as it is, whereas a text has to match a name or
    // an alias.
    EXPECT_EQ(ReadSample(R"({"room":12})").room, static_cast<Room>(12));
    EXPECT_EQ(ReadSample(R"({"plain":7})").plain, Plain::B);

    // "Cooking" and "kitchen" both mean Kitchen, so four keys make three entries and the later "c"
    // replaces "a". The key "1" is taken as the number of Bathroom.
    Sample keyed = ReadSample(R"({"byRoom":{"Cooking":"a","1":"b","kitchen":"c","-4":"d"}})");
    ASSERT_EQ(keyed.byRoom.size(), 3u);
    EXPECT_EQ(*keyed.byRoom.Find(Room::Kitchen), "c");
    EXPECT_EQ(*keyed.byRoom.Find(Room::Bathroom), "b");
    EXPECT_EQ(*keyed.byRoom.Find(static_cast<Room>(-4)), "d");
    // The alias reads, but the plain name is what is written.
    EXPECT_EQ(engine::json::EnumToName(Room::Kitchen), "Kitchen");
    EXPECT_EQ(engine::json::EnumToName(static_cast<Room>(2)), std::nullopt);
}

TEST(JsonRead, SequencesAreReadInOrderWithoutDuplicatesInSets) {
    // "Kitchen" is 3 again, so the repeat is dropped and the first one keeps its place, giving 3,
    // 1, 0.
    Sample sample = ReadSample(R"({"rooms":[3,1,"Kitchen",0]})");
    EXPECT_EQ(std::vector<Room>(sample.rooms.begin(), sample.rooms.end()),
              (std::vector<Room>{Room::Kitchen, Room::Bathroom, Room::None}));
}

TEST(JsonRead, DeepNestingIsRefused) {
    // A parser that goes one call deeper for each bracket could exhaust the stack here. The text
    // is also unclosed and not an object, so the check on the message makes sure that depth is the
    // reason reported.
    std::string text(100000, '[');
    Sample sample;
    std::string error;
    EXPECT_FALSE(engine::json::Read(text, sample, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// A small settings asset with the merge rules of the remote override.
struct LevelDescriptor {
    std::string _scene;
    static void Describe(Members<LevelDescriptor>& m) { m.Field("_scene", &LevelDescriptor::_scene); }
};

struct LevelReward {
    int _fromLevel = 0;
    int _moneyReward = 0;
    static void Describe(Members<LevelReward>& m) {
        // Makes populating treat the record as one value: it starts again from its defaults and is
        // not merged into what was there.
        m.ValueRecord();
        m.Field("_fromLevel", &LevelReward::_fromLevel);
        m.Field("_moneyReward", &LevelReward::_moneyReward);
    }
};

struct LevelRewardSettings {
    LevelReward _startReward;
    int _increaseRewardInterval = 5;
    static void Describe(Members<LevelRewardSettings>& m) {
        m.Field("_startReward", &LevelRewardSettings::_startReward);
        m.Field("_increaseRewardInterval", &LevelRewardSettings::_increaseRewardInterval);
    }
};

struct MetaBonusMoney {
    int _availableFromLevel = 0;
    float _salaryFactor = 1.0f;
    static void Describe(Members<MetaBonusMoney>& m) {
        m.Field("_availableFromLevel", &MetaBonusMoney::_availableFromLevel);
        m.Field("_salaryFactor", &MetaBonusMoney::_salaryFactor);
    }
};

struct Economy {
    int _startMoney = 200;
    std::vector<MetaBonusMoney> _metaBonusMoney;
    std::vector<int> _chestSteps{5};
    static void Describe(Members<Economy>& m) {
        m.Field("_startMoney", &Economy::_startMoney);
        m.Field("_metaBonusMoney", &Economy::_metaBonusMoney);
        m.Field("_chestSteps", &Economy::_chestSteps);
    }
};

struct Settings {
    std::string _defaultHat = "hat_default";
    std::vector<LevelDescriptor> _levels;
    LevelRewardSettings _levelRewartSettings;
    int _minLevelToRepeat = 10;
    Economy _economySettings;
    OrderedMap<Room, int> _roomPoints;

    static void Describe(Members<Settings>& m) {
        // The one member here without the Overridable mark: Scope::Override passes over its key,
        // while a populate without a scope sets it.
        m.Field("_defaultHat", &Settings::_defaultHat);
        m.Field("_levels", &Settings::_levels, Mark::Overridable);
        m.Field("_levelRewartSettings", &Settings::_levelRewartSettings, Mark::Overridable);
        m.Field("_minLevelToRepeat", &Settings::_minLevelToRepeat, Mark::Overridable);
        m.Field("_economySettings", &Settings::_economySettings, Mark::Overridable);
        m.Field("_roomPoints", &Settings::_roomPoints, Mark::Overridable);
    }
};

// Braces fill members in declaration order, so {1, 100} means _fromLevel 1 and _moneyReward 100,
// and reordering LevelReward would silently swap them. Members not set here keep their defaults,
// such as 10 for _minLevelToRepeat.
Settings Authored() {
    Settings settings;
    settings._levels = {{"Level1"}, {"Level2"}, {"Level3"}};
    settings._levelRewartSettings._startReward = {1, 100};
    settings._economySettings._metaBonusMoney = {{1, 1.0f}, {10, 1.5f}};
    settings._economySettings._chestSteps = {10, 20, 25};
    settings._roomPoints.Set(Room::Kitchen, 3);
    return settings;
}

Settings Overridden(const std::string& text) {
    Settings settings = Authored();
    std::string error;
    EXPECT_TRUE(engine::json::Populate(text, settings, Scope::Override, &error)) << text << ": " << error;
    return settings;
}

TEST(JsonPopulate, OnlyTheGivenValuesChangeAndRecordsAreMerged) {
    // _startMoney has no mark of its own; the mark on _economySettings covers what lies inside it.
    // The lists beside it are not named in the text and keep their authored contents.
    Settings settings = Overridden(R"({"_minLevelToRepeat":5,"_economySettings":{"_startMoney":300}})");
    EXPECT_EQ(settings._minLevelToRepeat, 5);
    EXPECT_EQ(settings._economySettings._startMoney, 300);
    EXPECT_EQ(engine::json::Write(settings._levels), engine::json::Write(Authored()._levels));
    EXPECT_EQ(settings._economySettings._metaBonusMoney.size(), 2u);
    EXPECT_EQ(settings._economySettings._chestSteps, (std::vector<int>{10, 20, 25}));
    EXPECT_EQ(settings._levelRewartSettings._startReward._moneyReward, 100);
}

TEST(JsonPopulate, SequencesAndMapsAreReplacedWithElementsFromTheirDefaults) {
    Settings settings = Overridden(
        R"({"_levels":[{"_scene":"A"},{}],"_economySettings":{"_metaBonusMoney":[{"_availableFromLevel":3}]},)"
        R"("_roomPoints":{"Bathroom":1}})");
    ASSERT_EQ(settings._levels.size(), 2u);
    EXPECT_EQ(settings._levels[0]._scene, "A");
    // The empty element starts from LevelDescriptor's defaults and not from the authored element
    // at the same index, which would give "Level2".
    EXPECT_EQ(settings._levels[1]._scene, "");
    ASSERT_EQ(settings._economySettings._metaBonusMoney.size(), 1u);
    EXPECT_EQ(settings._economySettings._metaBonusMoney[0]._availableFromLevel, 3);
    EXPECT_EQ(settings._economySettings._metaBonusMoney[0]._salaryFactor, 1.0f);
    EXPECT_EQ(settings._economySettings._chestSteps, (std::vector<int>{10, 20, 25}));
    EXPECT_EQ(engine::json::Write(settings._roomPoints), R"({"Bathroom":1})");
}

TEST(JsonPopulate, ValueRecordsAreReplacedWhole) {
    Settings settings = Overridden(R"({"_levelRewartSettings":{"_startReward":{"_moneyReward":70}}})");
    // Authored as 1, so 0 shows that the record was reset before _moneyReward was applied. The
    // settings around it are no value record and are merged.
    EXPECT_EQ(settings._levelRewartSettings._startReward._fromLevel, 0);
    EXPECT_EQ(settings._levelRewartSettings._startReward._moneyReward, 70);
    EXPECT_EQ(settings._levelRewartSettings._increaseRewardInterval, 5);
}

TEST(JsonPopulate, KeysApplyInTextOrderAndDuplicatesMergeInTurn) {
    // The second _economySettings merges into the outcome of the first, so _startMoney stays 1
    // while _chestSteps becomes the single 7. _MinLevelToRepeat matches ignoring case and wins by
    // coming later.
    Settings settings =
        Overridden(R"({"_minLevelToRepeat":1,"_economySettings":{"_startMoney":1},"_MinLevelToRepeat":2,)"
                   R"("_economySettings":{"_chestSteps":[7]}})");
    EXPECT_EQ(settings._minLevelToRepeat, 2);
    EXPECT_EQ(settings._economySettings._startMoney, 1);
    EXPECT_EQ(settings._economySettings._chestSteps, (std::vector<int>{7}));
}

TEST(JsonPopulate, TheOverrideReachesOnlyOverridableMembers) {
    // The skipped key is no error: Overridden expects the populate to succeed, and the value just
    // stays.
    EXPECT_EQ(Overridden(R"({"_defaultHat":"crown"})")._defaultHat, "hat_default");
    Settings settings = Authored();
    ASSERT_TRUE(engine::json::Populate(R"({"_defaultHat":"crown"})", settings));
    EXPECT_EQ(settings._defaultHat, "crown");
}

TEST(JsonPopulate, AFailedTextLeavesNothingHalfApplied) {
    // Each text opens with a valid change of _minLevelToRepeat from 10 to 5, so applying keys
    // straight to the object would leave a trace. The failures that follow are a wrong type deep
    // inside, a wrong type after a valid list, and text that breaks off.
    for (const char* text : {R"({"_minLevelToRepeat":5,"_economySettings":{"_startMoney":"lots"}})",
                             R"({"_minLevelToRepeat":5,"_levels":[{"_scene":"A"}],"_economySettings":[]})",
                             R"({"_minLevelToRepeat":5,)"}) {
        Settings settings = Authored();
        std::string error;
        EXPECT_FALSE(engine::json::Populate(text, settings, Scope::Override, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(engine::json::Write(settings), engine::json::Write(Authored())) << text;
    }
}

// Records of a class family: the base's members come first.
struct BaseDescriptor {
    std::string _id;
    static void Describe(Members<BaseDescriptor>& m) { m.Field("_id", &BaseDescriptor::_id); }
};

struct PaidProductEconomy : BaseDescriptor {
    int _price = 0;
    int Price() const { return _price; }
    void SetPrice(int value) { _price = value; }
    static void Describe(Members<PaidProductEconomy>& m) {
        // Comes before the class's own registrations, which puts _id ahead of Price in the text.
        m.Inherit<BaseDescriptor>();
        m.Property("Price", &PaidProductEconomy::Price, &PaidProductEconomy::SetPrice);
        // The value already travels as Price through the accessors; the mark keeps it from being
        // written again as "_price".
        m.Field("_price", &PaidProductEconomy::_price, Mark::Ignored);
    }
};

TEST(JsonDescription, DerivedClassesTakeTheBaseMembersFirst) {
    PaidProductEconomy product;
    ASSERT_TRUE(engine::json::Read(R"({"_id":"bed_1","Price":300})", product));
    EXPECT_EQ(product._id, "bed_1");
    EXPECT_EQ(product._price, 300);
    EXPECT_EQ(engine::json::Write(product), R"({"_id":"bed_1","Price":300})");
}

struct Renamed {
    int value = 0;
    static void Describe(Members<Renamed>& m) {
        m.TypeName("Saved.Renamed");
        m.Field("value", &Renamed::value);
    }
};

TEST(JsonDescription, TypeNamesDefaultToTheCompilersSpelling) {
    EXPECT_EQ(engine::json::DescriptionOf<Renamed>().TypeName(), "Saved.Renamed");
    // The default name includes the enclosing unnamed namespace, so moving or renaming the type
    // changes the expected text.
    EXPECT_EQ(engine::json::DescriptionOf<LevelDescriptor>().TypeName(),
              "(anonymous namespace)::LevelDescriptor");
}

}  // namespace
