/*
 * Holds the number conversions that go between Nodes and C++ arithmetic types. The three readers
 * switch on the node's kind, report a mismatch through reader.Fail, and set value only on success.
 * WriteFloat is the writing side for single precision, and ParseInteger takes its number from
 * plain text instead of a Node.
 */
#include "platform/json/ValueTraits.h"

#include <charconv>
#include <cmath>

namespace engine::json {
namespace {

// 2^63 and 2^64 are exact doubles; every integral double below them converts without overflow.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// The finite test is needed because trunc leaves infinity unchanged, which would count as whole.
bool IsWhole(double number) {
    return std::isfinite(number) && std::trunc(number) == number;
}

}  // namespace

bool ReadInteger(const Node& node, std::int64_t& value, Reader& reader) {
    switch (node.kind) {
        case Node::Kind::Integer:
            value = node.integer;
            return true;
        case Node::Kind::Unsigned:
            return reader.Fail(Summarize(node) + " is out of range for a 64-bit integer");
        case Node::Kind::Float:
            if (!IsWhole(node.number)) return reader.Fail(Summarize(node) + " is not a whole number");
            // The bounds differ because -2^63 is itself a valid int64 while 2^63 is one too many.
            // Casting a double outside the range is undefined, so the test must come first. 1e3
            // passes and gives 1000.
            if (node.number < -kTwoTo63 || node.number >= kTwoTo63) {
                return reader.Fail(Summarize(node) + " is out of range for a 64-bit integer");
            }
            value = static_cast<std::int64_t>(node.number);
            return true;
        default:
            return reader.Fail("expected a whole number, found " + Summarize(node));
    }
}

bool ReadUnsigned(const Node& node, std::uint64_t& value, Reader& reader) {
    switch (node.kind) {
        case Node::Kind::Integer:
            if (node.integer < 0)
                return reader.Fail(Summarize(node) + " is out of range for an unsigned integer");
            value = static_cast<std::uint64_t>(node.integer);
            return true;
        case Node::Kind::Unsigned:
            value = node.unsignedValue;
            return true;
        case Node::Kind::Float:
            if (!IsWhole(node.number)) return reader.Fail(Summarize(node) + " is not a whole number");
            if (node.number < 0 || node.number >= kTwoTo64) {
                return reader.Fail(Summarize(node) + " is out of range for an unsigned integer");
            }
            value = static_cast<std::uint64_t>(node.number);
            return true;
        default:
            return reader.Fail("expected a whole number, found " + Summarize(node));
    }
}

// Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
bool ReadDouble(const Node& node, double& value, Reader& reader) {
    switch (node.kind) {
        case Node::Kind::Integer:
            value = static_cast<double>(node.integer);
            return true;
        case Node::Kind::Unsigned:
            value = static_cast<double>(node.unsignedValue);
            return true;
        case Node::Kind::Float:
            value = node.number;
            return true;
        default:
            return reader.Fail("expected a number, found " + Summarize(node));
    }
}

void WriteFloat(float value, Node& out) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = 0;
    std::from_chars(buffer, end, wide);
    out.SetNumber(wide);
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests matter: "12x" parses without error but stops early, and has by then set value to
    // 12, so callers must not use value after false. Overflow is reported in error.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace engine::json
