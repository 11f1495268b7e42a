#pragma once
// A parsed JSON text as the member reader consumes it: objects keep every key in text order,
// duplicates included, so that a text is applied key by key exactly as it was written.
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

}  // namespace engine::json
