/*
 * Moves objects to and from JSON nodes through a table of their members. A DescriptionBuilder
 * gathers fields and properties in separate lists, and Build joins them into a Description. Write
 * and Read then go through that table, and each MemberInfo first adjusts the object pointer to the
 * class that declares the member before calling its stored function. Errors travel as a false
 * return, while the Reader keeps the message and path.
 */
#include "platform/json/Description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>

#include "platform/json/EnumNames.h"

namespace engine::json {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the ASCII letters A to Z are folded; other bytes must match exactly, whatever the
        // locale.
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool Reader::Fail(std::string_view message) {
    // Keeps the first error when callers further out fail in turn.
    if (!_error.empty()) return false;
    // Segments bring their own separators, so plain joining is enough: "items", "[2]" and ".id"
    // become "items[2].id".
    std::string path = std::accumulate(_path.begin(), _path.end(), std::string());
    _error = path.empty() ? std::string(message) : path + ": " + std::string(message);
    return false;
}

namespace {

// The part of the object that declares the member: the object itself, or for an inherited
// member its base class.
void* Declaring(const MemberInfo& member, void* object) {
    // The casts must run front to back, each taking the pointer the one before it returned.
    for (MemberInfo::Upcast upcast : member.upcasts) object = upcast(object);
    return object;
}

}  // namespace

// The write functions only read through the pointer they are given.
void MemberInfo::write(const void* object, Node& out) const {
    writeMember(*this, Declaring(*this, const_cast<void*>(object)), out);
}

bool MemberInfo::read(void* object, const Node& value, Reader& reader) const {
    return readMember(*this, Declaring(*this, object), value, reader);
}

const MemberInfo* Description::Find(std::string_view key, Scope scope) const {
    for (const auto& entry : _entries) {
        if (entry.TakesPart(scope) && entry.name == key) return &entry;
    }
    // A second pass, so that an exact match later in the list beats an earlier one differing in
    // case: with members Id and id, the key "id" finds the second.
    for (const auto& entry : _entries) {
        if (entry.TakesPart(scope) && EqualsIgnoringCase(entry.name, key)) return &entry;
    }
    return nullptr;
}

void Description::Write(const void* object, Node& out) const {
    out.SetObject();
    for (const auto& entry : _entries) {
        // Overridable members are written too, as their mark 3 contains the Saved bit 1.
        if (entry.TakesPart(Scope::Saved)) entry.write(object, out.Slot(entry.name));
    }
}

bool Description::Read(const Node& node, void* object, Reader& reader, Scope scope) const {
    if (node.kind != Node::Kind::Object) return reader.Fail("expected an object, found " + Summarize(node));
    for (const auto& [key, value] : node.members) {
        const MemberInfo* entry = Find(key, scope);
        if (entry == nullptr) continue;
        // The guard must outlive the read below, so that an error in it carries this member in its
        // path. It uses the declared name, not the key's spelling in the text.
        auto step = reader.Member(entry->name);
        // Members read before a failure keep their new values; nothing is rolled back.
        if (!entry->read(object, value, reader)) return false;
    }
    return true;
}

DescriptionBuilder::DescriptionBuilder(std::string typeName) {
    _description._typeName = std::move(typeName);
}

void DescriptionBuilder::SetTypeName(std::string name) {
    _description._typeName = std::move(name);
}

void DescriptionBuilder::SetValueRecord() {
    _description._valueRecord = true;
}

void DescriptionBuilder::Add(std::string name, bool isProperty, Mark mark, MemberInfo::WriteFunction write,
                             MemberInfo::ReadFunction read, const void* pointers, std::size_t size) {
    MemberInfo info;
    info.name = std::move(name);
    info.isProperty = isProperty;
    info.mark = mark;
    info.writeMember = write;
    info.readMember = read;
    // The size must not exceed kPointerBytes, the room that pointers has.
    std::memcpy(info.pointers.data(), pointers, size);
    // Remembers the list rather than the element, whose address would not survive the vector
    // growing.
    _last = isProperty ? &_properties : &_fields;
    _last->push_back(std::move(info));
}

void DescriptionBuilder::MarkLast(std::type_index attribute) {
    if (_last && !_last->empty()) _last->back().attributes.push_back(attribute);
}

void DescriptionBuilder::Inherit(const Description& base, MemberInfo::Upcast upcast) {
    // A mark belongs to a member that the class itself lists.
    _last = nullptr;
    for (const MemberInfo& entry : base.Entries()) {
        MemberInfo info = entry;
        // The new cast goes in front because it applies to the most derived object. If C derives
        // from B and B from A, a member of A ends up with C to B, then B to A.
        info.upcasts.insert(info.upcasts.begin(), upcast);
        (entry.isProperty ? _properties : _fields).push_back(std::move(info));
    }
}

// Moves the lists out, so the builder is spent afterwards.
Description DescriptionBuilder::Build() && {
    _description._entries = std::move(_fields);
    for (auto& property : _properties) _description._entries.push_back(std::move(property));
    return std::move(_description);
}

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence free as the deleter. If it fails, the
    // mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace engine::json
