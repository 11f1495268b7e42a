#pragma once
// How a class describes its members, once, beside its declaration:
//
//     static void Describe(engine::json::Members<LevelDescriptor>& m) {
//         m.Field("_scene", &LevelDescriptor::_scene);
//     }
//
// Members are listed in declaration order, fields and properties mixed as declared; writing
// puts all fields first and then all properties. A property is a named accessor pair, or a
// stored member written under the property's name.
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/json/Description.h"

namespace engine::json {

// Reads and writes one type of value; specialised per type (ValueTraits.h has the built-in
// ones, and a type of its own can add a specialisation):
//     static void Write(const V& value, Json& out);
//     static bool Read(const Node& node, V& value, Reader& reader);  // false after reader.Fail
template <class V>
struct ValueTraits;

template <class T>
class Members;

template <class T>
concept Described = requires(Members<T>& members) {
    T::Describe(members);
};

template <Described T>
const Description& DescriptionOf();

// The compiler's spelling of a type, namespaces included.
template <class T>
std::string CppTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

template <class T>
class Members {
public:
    Members() { _description._typeName = CppTypeName<T>(); }

    // Replaces the compiler's name where the stored name must not follow a rename of the class.
    Members& TypeName(std::string name) {
        _description._typeName = std::move(name);
        return *this;
    }
    Members& ValueRecord() {
        _description._valueRecord = true;
        return *this;
    }

    template <class V>
    requires(!std::is_function_v<V>) Members& Field(std::string name, V T::*member, Mark mark = Mark::Saved) {
        _fields.push_back(Stored(std::move(name), member, mark, false));
        return *this;
    }

    template <class V>
    requires(!std::is_function_v<V>) Members& Property(std::string name, V T::*storage,
                                                       Mark mark = Mark::Saved) {
        _properties.push_back(Stored(std::move(name), storage, mark, true));
        return *this;
    }

    template <class Getter, class Setter>
    requires std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter> Members&
    Property(std::string name, Getter getter, Setter setter, Mark mark = Mark::Saved) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        MemberInfo info{std::move(name), true, mark, {}, {}};
        info.write = [getter](const void* object, Json& out) {
            ValueTraits<V>::Write(std::invoke(getter, *static_cast<const T*>(object)), out);
        };
        info.read = [getter, setter](void* object, const Node& node, Reader& reader) {
            T& self = *static_cast<T*>(object);
            V value = std::invoke(getter, std::as_const(self));
            if (!ValueTraits<V>::Read(node, value, reader)) return false;
            std::invoke(setter, self, std::move(value));
            return true;
        };
        _properties.push_back(std::move(info));
        return *this;
    }

    // Takes the members of a described base class; call it before the class's own members.
    template <Described Base>
    requires std::is_base_of_v<Base, T> Members& Inherit() {
        for (const MemberInfo& entry : DescriptionOf<Base>().Entries()) {
            MemberInfo info = entry;
            info.write = [write = entry.write](const void* object, Json& out) {
                write(static_cast<const Base*>(static_cast<const T*>(object)), out);
            };
            info.read = [read = entry.read](void* object, const Node& node, Reader& reader) {
                return read(static_cast<Base*>(static_cast<T*>(object)), node, reader);
            };
            (entry.isProperty ? _properties : _fields).push_back(std::move(info));
        }
        return *this;
    }

    Description Build() && {
        _description._entries = std::move(_fields);
        for (auto& property : _properties) _description._entries.push_back(std::move(property));
        return std::move(_description);
    }

private:
    template <class V>
    static MemberInfo Stored(std::string name, V T::*member, Mark mark, bool isProperty) {
        MemberInfo info{std::move(name), isProperty, mark, {}, {}};
        info.write = [member](const void* object, Json& out) {
            ValueTraits<V>::Write(static_cast<const T*>(object)->*member, out);
        };
        info.read = [member](void* object, const Node& node, Reader& reader) {
            return ValueTraits<V>::Read(node, static_cast<T*>(object)->*member, reader);
        };
        return info;
    }

    Description _description;
    std::vector<MemberInfo> _fields;
    std::vector<MemberInfo> _properties;
};

template <Described T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Members<T> members;
        T::Describe(members);
        return std::move(members).Build();
    }();
    return description;
}

}  // namespace engine::json
