/*
 * Parses JSON text into Node trees and turns Nodes back into text, leaving the syntax and the
 * number formatting to nlohmann. Parse hands sax_parse a NodeBuilder: each value event makes a
 * Node, Append places it in the innermost open container, and Open and Close maintain the stack of
 * those containers. Dump goes the other way by copying the Node into an insertion-ordered nlohmann
 * tree. The setters reset the whole node before filling it, so nothing of an earlier kind
 * survives.
 */
#include "platform/json/Node.h"

#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

// Builds Nodes from nlohmann's SAX events; nlohmann's own tree would fold duplicate keys.
class NodeBuilder {
public:
    using json = nlohmann::json;

    // Keeps a reference, so root must outlive the builder. An event handler that returns false
    // stops the parse.
    explicit NodeBuilder(Node& root) : _root(root) {}

    bool null() { return Put(Node{}); }
    bool boolean(bool value) {
        Node node;
        node.kind = Node::Kind::Boolean;
        node.boolean = value;
        return Put(std::move(node));
    }
    bool number_integer(json::number_integer_t value) {
        Node node;
        node.kind = Node::Kind::Integer;
        node.integer = value;
        return Put(std::move(node));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        Node node;
        // nlohmann reports numbers without a minus sign here, even small ones. 9223372036854775807
        // still becomes Integer, while 9223372036854775808 becomes Unsigned, so readers may take
        // Unsigned to mean "too big for int64".
        if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
            node.kind = Node::Kind::Integer;
            node.integer = static_cast<std::int64_t>(value);
        } else {
            node.kind = Node::Kind::Unsigned;
            node.unsignedValue = value;
        }
        return Put(std::move(node));
    }
    bool number_float(json::number_float_t value, const json::string_t&) {
        Node node;
        node.kind = Node::Kind::Float;
        node.number = value;
        return Put(std::move(node));
    }
    bool string(json::string_t& value) {
        Node node;
        node.kind = Node::Kind::String;
        node.text = std::move(value);
        return Put(std::move(node));
    }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Node::Kind::Object); }
    bool key(json::string_t& name) {
        // One string is enough for nested objects: in {"a":{"b":1}} Append has already moved "a"
        // into its member when "b" arrives.
        _key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Node::Kind::Array); }
    bool end_array() { return Close(); }
    // Also receives numbers that overflow a double, such as 1e999, not just syntax errors.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (_error.empty()) _error = error.what();
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    // Puts the node at the root, at the end of an array, or under the pending key of an object,
    // and returns where it now lives so that Open can push that address.
    Node* Append(Node&& node) {
        if (_open.empty()) {
            _root = std::move(node);
            return &_root;
        }
        Node& parent = *_open.back();
        if (parent.kind == Node::Kind::Array) {
            parent.items.push_back(std::move(node));
            return &parent.items.back();
        }
        parent.members.push_back({std::move(_key), std::move(node)});
        return &parent.members.back().value;
    }
    bool Put(Node&& node) {
        Append(std::move(node));
        return true;
    }
    bool Open(Node::Kind kind) {
        // Checked before appending: 256 containers may be open at once and the next one fails.
        // Scalars do not count. The limit also bounds the recursion of ToOrderedJson for parsed
        // nodes.
        if (static_cast<int>(_open.size()) >= kMaxDepth) return Fail("the text is nested too deeply");
        Node node;
        node.kind = kind;
        _open.push_back(Append(std::move(node)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }
    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    Node& _root;
    // The pointers stay valid although they point into vectors: only the innermost open container
    // grows, and the elements a reallocation moves there are already closed. Appending to an outer
    // container while an inner one is open would break this.
    std::vector<Node*> _open;
    std::string _key;
    std::string _error;
};

// nlohmann's insertion-ordered tree writes the texts: its number forms (0.1, 1.0, 1e+20, null
// for what is not finite) and its replacement of invalid UTF-8 are the ones saved files have.
using OrderedJson = nlohmann::ordered_json;

// Makes a deep copy, recursing once per nesting level.
OrderedJson ToOrderedJson(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Null:
            return nullptr;
        case Node::Kind::Boolean:
            return node.boolean;
        case Node::Kind::Integer:
            return node.integer;
        case Node::Kind::Unsigned:
            return node.unsignedValue;
        case Node::Kind::Float:
            return node.number;
        case Node::Kind::String:
            return node.text;
        case Node::Kind::Array: {
            OrderedJson array = OrderedJson::array();
            for (const Node& item : node.items) array.push_back(ToOrderedJson(item));
            return array;
        }
        case Node::Kind::Object: {
            // Appended to the underlying list: the map's own insert would search it for every key.
            OrderedJson object = OrderedJson::object();
            // The ordered map derives from this vector, which makes the cast a plain upcast.
            auto& list = static_cast<std::vector<std::pair<const std::string, OrderedJson>>&>(
                object.get_ref<OrderedJson::object_t&>());
            list.reserve(node.members.size());
            // Nothing removes duplicates here, so a Node parsed from {"a":1,"a":2} is written with
            // both keys. Nodes built through Slot have each key once.
            for (const auto& [key, value] : node.members) list.emplace_back(key, ToOrderedJson(value));
            return object;
        }
    }
    return nullptr;
}

}  // namespace

void Node::SetNull() {
    *this = Node();
}

void Node::SetBoolean(bool value) {
    *this = Node();
    kind = Kind::Boolean;
    boolean = value;
}

void Node::SetInteger(std::int64_t value) {
    *this = Node();
    kind = Kind::Integer;
    integer = value;
}

void Node::SetUnsigned(std::uint64_t value) {
    // Follows the same rule as the parser, so a value gets the same kind whether it was read or
    // set.
    if (value <= static_cast<std::uint64_t>(INT64_MAX)) return SetInteger(static_cast<std::int64_t>(value));
    *this = Node();
    kind = Kind::Unsigned;
    unsignedValue = value;
}

void Node::SetNumber(double value) {
    *this = Node();
    kind = Kind::Float;
    number = value;
}

// Taking the value by copy lets a caller pass this node's own text, which the reset would
// otherwise clear first.
void Node::SetText(std::string value) {
    *this = Node();
    kind = Kind::String;
    text = std::move(value);
}

void Node::SetArray() {
    *this = Node();
    kind = Kind::Array;
}

void Node::SetObject() {
    *this = Node();
    kind = Kind::Object;
}

// Searches linearly, and returns a reference that holds only until another key is added, because
// the vector may reallocate. Fill the slot before asking for the next one.
Node& Node::Slot(std::string_view key) {
    if (kind != Kind::Object) SetObject();
    for (auto& member : members) {
        if (member.key == key) return member.value;
    }
    members.push_back({std::string(key), Node()});
    return members.back().value;
}

// As with Slot, the next Append may invalidate the returned reference.
Node& Node::Append() {
    if (kind != Kind::Array) SetArray();
    items.emplace_back();
    return items.back();
}

std::string Dump(const Node& node) {
    return ToOrderedJson(node).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string Summarize(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Null:
            return "null";
        case Node::Kind::Boolean:
            return node.boolean ? "true" : "false";
        case Node::Kind::Integer:
            return std::to_string(node.integer);
        case Node::Kind::Unsigned:
            return std::to_string(node.unsignedValue);
        case Node::Kind::Float:
            // Uses the number form of written texts, so 1.5 reads "1.5" where std::to_string would
            // give "1.500000".
            return nlohmann::json(node.number).dump();
        case Node::Kind::String:
            return "a string";
        case Node::Kind::Array:
            return "an array";
        case Node::Kind::Object:
            return "an object";
    }
    return "?";
}

bool Parse(std::string_view text, Node& out, std::string& error) {
    Node root;
    NodeBuilder builder(root);
    bool ok = false;
    try {
        // Strict mode requires the text to end after one value, so "1 2" is an error.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                       nlohmann::json::input_format_t::json,
                                       /*strict=*/true, /*ignore_comments=*/false);
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
        return false;
    }
    if (!ok) {
        error = builder.Error().empty() ? "the text is not JSON" : builder.Error();
        return false;
    }
    // The tree is built in a local root and moved only here, so out is untouched on failure.
    out = std::move(root);
    return true;
}

}  // namespace engine::json
