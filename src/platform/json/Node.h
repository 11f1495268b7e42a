#pragma once
// A JSON value of the game's own: what the member reader consumes and what writers build. A parsed
// object keeps every key in text order, duplicates included, so that a text is applied key by key
// exactly as it was written; a written object keeps its keys in the order they were first set.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

struct Node {
    struct Member;
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;         // Kind::Integer: a negative number, or any that fits
    std::uint64_t unsignedValue = 0;  // Kind::Unsigned: a number above the signed 64-bit range
    double number = 0;                // Kind::Float
    std::string text;                 // Kind::String
    std::vector<Node> items;          // Kind::Array
    std::vector<Member> members;      // Kind::Object, in text order

    // Writing: each setter replaces whatever the node held.
    void SetNull();
    void SetBoolean(bool value);
    void SetInteger(std::int64_t value);
    void SetUnsigned(std::uint64_t value);  // kept as Kind::Integer where it fits
    void SetNumber(double value);
    void SetText(std::string value);
    void SetArray();   // empty
    void SetObject();  // empty
    // The value under a key of an object, added last as null when missing: a key set twice keeps
    // its first place and takes the last value. A node that is no object becomes an empty one.
    Node& Slot(std::string_view key);
    // A new null element at the end of an array; a node that is no array becomes an empty one.
    Node& Append();
};

struct Node::Member {
    std::string key;
    Node value;
};

// Short description of what a node holds, for error messages ("a string", "true", "1.9").
std::string Summarize(const Node& node);

// Texts nested deeper than this are refused rather than risking the stack.
inline constexpr int kMaxDepth = 256;

// Parses one JSON text. On failure returns false and says why in error; nothing is thrown.
bool Parse(std::string_view text, Node& out, std::string& error);

// Compact text of a node, members in their order (a written object has each key once); invalid
// UTF-8 in strings is replaced, never thrown on.
std::string Dump(const Node& node);

}  // namespace engine::json
