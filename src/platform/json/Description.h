#pragma once
// The run-time description of a saved or authored class: its members in writing order, with
// their JSON names and marks, each able to write itself from and read itself into an object.
// Built once per class from the class's Describe (see Members.h); the same description serves
// saved data, the settings asset, the remote override and scene files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/json/Node.h"

namespace engine::json {

// Where a member takes part.
enum class Mark : std::uint8_t {
    Ignored = 0,      // declared by the class but in no text (caches, accessors that mirror a field)
    Saved = 1,        // written and read in the class's texts
    Overridable = 3,  // saved, and also replaced by the remote override
};

// Which members of the top-level object a read takes: all saved ones, or only the overridable
// ones (records inside an overridable member take all their saved members).
enum class Scope : std::uint8_t { Saved = 1, Override = 2 };

// State of one read: the path to the value being read and the first error met.
class Reader {
public:
    // Records the error at the current path (only the first one counts) and returns false.
    bool Fail(std::string_view message);
    const std::string& Error() const { return _error; }

    // Marks the member or element being read for as long as the guard lives.
    class Step {
    public:
        Step(Reader& reader, std::string segment) : _reader(reader) {
            _reader._path.push_back(std::move(segment));
        }
        ~Step() { _reader._path.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Reader& _reader;
    };
    Step Member(std::string_view name) { return Step(*this, (_path.empty() ? "" : ".") + std::string(name)); }
    Step Element(std::size_t index) { return Step(*this, "[" + std::to_string(index) + "]"); }

private:
    std::vector<std::string> _path;
    std::string _error;
};

struct MemberInfo {
    // How a member is reached: plain functions of its class and type, and the member pointer or
    // accessor pair they were made for (no std::function, whose machinery every unit that sees a
    // description would compile again for each member type).
    using WriteFunction = void (*)(const MemberInfo& member, const void* object, Node& out);
    using ReadFunction = bool (*)(const MemberInfo& member, void* object, const Node& value, Reader& reader);
    // From a derived class to the base class that declares an inherited member.
    using Upcast = void* (*)(void* object);
    static constexpr std::size_t kPointerBytes = 32;

    std::string name;
    bool isProperty = false;
    Mark mark = Mark::Saved;
    WriteFunction writeMember = nullptr;
    ReadFunction readMember = nullptr;
    std::array<unsigned char, kPointerBytes> pointers{};
    std::vector<Upcast> upcasts;  // the object's own class first
    // Marks that helpers outside the JSON layer read (a member that copies leave out, say): empty
    // types named by the class that describes the member.
    std::vector<std::type_index> attributes;

    void write(const void* object, Node& out) const;
    // Sets the member from the value: sequences and maps are replaced, records merged, value
    // records replaced whole. False after reporting to the reader.
    bool read(void* object, const Node& value, Reader& reader) const;

    template <class Attribute>
    bool Has() const {
        for (const std::type_index& attribute : attributes) {
            if (attribute == typeid(Attribute)) return true;
        }
        return false;
    }

    bool TakesPart(Scope scope) const {
        return (static_cast<std::uint8_t>(mark) & static_cast<std::uint8_t>(scope)) != 0;
    }
};

class Description {
public:
    // The class's full name: the key of a saved data type, the type name in scene files.
    const std::string& TypeName() const { return _typeName; }
    // A value record is replaced whole when read into a member; a record is merged in place.
    bool IsValueRecord() const { return _valueRecord; }
    // Fields, then properties, each in declaration order.
    const std::vector<MemberInfo>& Entries() const { return _entries; }

    // The member a key names: an exact match first, then one that ignores case.
    const MemberInfo* Find(std::string_view key, Scope scope) const;

    // Writes the saved members as one object.
    void Write(const void* object, Node& out) const;
    // Applies an object's keys in text order; unknown keys are skipped, missing ones leave the
    // member as it is.
    bool Read(const Node& node, void* object, Reader& reader, Scope scope = Scope::Saved) const;

private:
    friend class DescriptionBuilder;

    std::string _typeName;
    bool _valueRecord = false;
    std::vector<MemberInfo> _entries;
};

// Collects a class's members for Members<T> (Members.h). Out of the template, so that a
// description costs its class's unit one call per member.
class DescriptionBuilder {
public:
    explicit DescriptionBuilder(std::string typeName);

    void SetTypeName(std::string name);
    void SetValueRecord();
    // `pointers` holds `size` bytes of the member pointer or accessor pair the functions read.
    void Add(std::string name, bool isProperty, Mark mark, MemberInfo::WriteFunction write,
             MemberInfo::ReadFunction read, const void* pointers, std::size_t size);
    // Adds a mark to the member added last.
    void MarkLast(std::type_index attribute);
    // The members of a base class, reached from the derived class through `upcast`.
    void Inherit(const Description& base, MemberInfo::Upcast upcast);
    Description Build() &&;

private:
    Description _description;
    std::vector<MemberInfo> _fields;
    std::vector<MemberInfo> _properties;
    std::vector<MemberInfo>* _last = nullptr;
};

// The compiler's spelling of a type, namespaces included.
std::string DemangledName(const char* mangled);

}  // namespace engine::json
