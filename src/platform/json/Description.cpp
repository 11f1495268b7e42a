#include "platform/json/Description.h"

#include <numeric>

#include "platform/json/EnumNames.h"

namespace engine::json {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool Reader::Fail(std::string_view message) {
    if (!_error.empty()) return false;
    std::string path = std::accumulate(_path.begin(), _path.end(), std::string());
    _error = path.empty() ? std::string(message) : path + ": " + std::string(message);
    return false;
}

const MemberInfo* Description::Find(std::string_view key, Scope scope) const {
    for (const auto& entry : _entries) {
        if (entry.TakesPart(scope) && entry.name == key) return &entry;
    }
    for (const auto& entry : _entries) {
        if (entry.TakesPart(scope) && EqualsIgnoringCase(entry.name, key)) return &entry;
    }
    return nullptr;
}

void Description::Write(const void* object, Json& out) const {
    out = Json::object();
    for (const auto& entry : _entries) {
        if (entry.TakesPart(Scope::Saved)) entry.write(object, out[entry.name]);
    }
}

bool Description::Read(const Node& node, void* object, Reader& reader, Scope scope) const {
    if (node.kind != Node::Kind::Object) return reader.Fail("expected an object, found " + Summarize(node));
    for (const auto& [key, value] : node.members) {
        const MemberInfo* entry = Find(key, scope);
        if (entry == nullptr) continue;
        auto step = reader.Member(entry->name);
        if (!entry->read(object, value, reader)) return false;
    }
    return true;
}

}  // namespace engine::json
