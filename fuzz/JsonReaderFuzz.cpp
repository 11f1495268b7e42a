// Feeds arbitrary bytes to the JSON reader, whole and as an override onto an existing object.
// Reading must never crash or throw, and every text that reads must write a text that reads
// back to the same object.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/json/Json.h"

namespace {

using engine::json::EnumName;
using engine::json::Mark;
using engine::json::Members;

// The values leave gaps, so a number in a text, such as 2, may match no enumerator.
enum class Room : std::int32_t { None = 0, Bathroom = 1, Kitchen = 3, Street = 200 };

// The unnamed parameter only selects this overload by its type. The array is static because the
// returned span points into it. Street is listed twice, the second time with a flag, so the round
// trip also meets a value that has two names.
std::span<const EnumName<Room>> EnumNames(Room) {
    static constexpr EnumName<Room> names[] = {{Room::None, "None"},
                                               {Room::Bathroom, "Bathroom"},
                                               {Room::Kitchen, "Kitchen"},
                                               {Room::Street, "Street"},
                                               {Room::Street, "HomeFlower", true}};
    return names;
}

struct Reward {
    int _fromLevel = 0;
    std::int64_t _money = 0;
    static void Describe(Members<Reward>& m) {
        m.ValueRecord();
        m.Field("_fromLevel", &Reward::_fromLevel);
        m.Field("_money", &Reward::_money);
    }
};

struct Base {
    std::string _id;
    static void Describe(Members<Base>& m) { m.Field("_id", &Base::_id); }
};

// Takes in the description of Base before its own fields, which puts an inherited member through
// the reader, both inside a list and as a single object.
struct Entry : Base {
    float _factor = 1.0f;
    std::uint16_t _count = 0;
    std::vector<Room> _rooms;
    static void Describe(Members<Entry>& m) {
        m.Inherit<Base>();
        m.Field("_factor", &Entry::_factor);
        m.Field("_count", &Entry::_count);
        m.Field("_rooms", &Entry::_rooms);
    }
};

// Gathers the field shapes under test: plain numbers and text, an optional, sets, maps keyed by
// enum, text and number, and nested records. A new shape belongs here and in Describe, since a
// member that is not described is not exercised.
struct Sample {
    bool _flag = true;
    int _level = 0;
    std::uint64_t _seed = 0;
    double _ratio = 0;
    std::string _event = "start";
    std::optional<std::string> _hat;
    Room _room = Room::None;
    engine::OrderedSet<Room> _stories;
    engine::OrderedSet<std::string> _paid;
    engine::OrderedMap<Room, std::string> _selected;
    engine::OrderedMap<std::string, int> Counters;
    engine::OrderedMap<int, std::vector<int>> _pools;
    Reward _reward;
    std::vector<Entry> _entries;
    Entry _single;
    int _points = 0;

    // Only some fields carry the Overridable mark, so an override run meets marked and unmarked
    // names in the same text.
    static void Describe(Members<Sample>& m) {
        m.Field("_flag", &Sample::_flag);
        m.Field("_level", &Sample::_level, Mark::Overridable);
        m.Field("_seed", &Sample::_seed);
        m.Field("_ratio", &Sample::_ratio);
        m.Field("_event", &Sample::_event, Mark::Overridable);
        m.Field("_hat", &Sample::_hat);
        m.Field("_room", &Sample::_room, Mark::Overridable);
        m.Field("_stories", &Sample::_stories);
        m.Field("_paid", &Sample::_paid, Mark::Overridable);
        m.Field("_selected", &Sample::_selected, Mark::Overridable);
        m.Field("Counters", &Sample::Counters);
        m.Field("_pools", &Sample::_pools, Mark::Overridable);
        m.Field("_reward", &Sample::_reward, Mark::Overridable);
        m.Field("_entries", &Sample::_entries, Mark::Overridable);
        m.Field("_single", &Sample::_single, Mark::Overridable);
        m.Field("_points", &Sample::_points);
        // Names the same member as the line above, so one text can address a single integer under
        // two keys.
        m.Property("Points", &Sample::_points);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The input itself is no yardstick, because spacing or key order may differ from what the
    // writer produces. The first written text is, so it is read into a fresh object and written
    // again, and the two written texts must be identical.
    Sample read;
    if (engine::json::Read(text, read)) {
        const std::string written = engine::json::Write(read);
        Sample again;
        if (!engine::json::Read(written, again) || engine::json::Write(again) != written) __builtin_trap();
    }

    // Starts with two entries and one selected item, so a failing override has existing contents
    // it could damage. An empty target would hide a list that was cleared or half replaced.
    Sample target;
    target._entries.resize(2);
    target._selected.Set(Room::Kitchen, "stove");
    const std::string before = engine::json::Write(target);
    std::string error;
    // A successful override is accepted without further checks. A failed one must leave the
    // written text equal to the snapshot and must also give a reason.
    if (!engine::json::Populate(text, target, engine::json::Scope::Override, &error)) {
        // A text that fails leaves the object exactly as it was.
        if (engine::json::Write(target) != before || error.empty()) __builtin_trap();
    }
    return 0;
}
