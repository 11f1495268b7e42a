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
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/json/Description.h"

namespace engine::json {

// Reads and writes one type of value; specialised per type (ValueTraits.h has the built-in
// ones, and a type of its own can add a specialisation):
//     static void Write(const V& value, Node& out);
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
    return DemangledName(typeid(T).name());
}

template <class T>
class Members {
public:
    Members() : _builder(CppTypeName<T>()) {}

    // Replaces the compiler's name where the stored name must not follow a rename of the class.
    Members& TypeName(std::string name) {
        _builder.SetTypeName(std::move(name));
        return *this;
    }
    Members& ValueRecord() {
        _builder.SetValueRecord();
        return *this;
    }

    template <class V>
    requires(!std::is_function_v<V>) Members& Field(std::string name, V T::*member, Mark mark = Mark::Saved) {
        AddStored(std::move(name), member, mark, false);
        return *this;
    }

    template <class V>
    requires(!std::is_function_v<V>) Members& Property(std::string name, V T::*storage,
                                                       Mark mark = Mark::Saved) {
        AddStored(std::move(name), storage, mark, true);
        return *this;
    }

    template <class Getter, class Setter>
    requires std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter> Members&
    Property(std::string name, Getter getter, Setter setter, Mark mark = Mark::Saved) {
        const Accessors<Getter, Setter> accessors{getter, setter};
        _builder.Add(std::move(name), true, mark, &WriteThrough<Getter, Setter>, &ReadThrough<Getter, Setter>,
                     &accessors, sizeof accessors);
        return *this;
    }

    // Marks the member listed just before, for helpers that read marks (see MemberInfo::Has):
    //     m.Field("_cache", &Rope::_cache).Attribute<Lashline::NotCopyAttribute>();
    template <class A>
    Members& Attribute() {
        _builder.MarkLast(typeid(A));
        return *this;
    }

    // Takes the members of a described base class; call it before the class's own members.
    template <Described Base>
    requires std::is_base_of_v<Base, T> Members& Inherit() {
        _builder.Inherit(DescriptionOf<Base>(), &ToBase<Base>);
        return *this;
    }

    Description Build() && { return std::move(_builder).Build(); }

private:
    template <class Getter, class Setter>
    struct Accessors {
        Getter getter;
        Setter setter;
    };

    // The member pointer or accessor pair a member's functions were made for.
    template <class P>
    static P PointersOf(const MemberInfo& member) {
        static_assert(sizeof(P) <= MemberInfo::kPointerBytes && std::is_trivially_copyable_v<P>);
        P pointers;
        std::memcpy(&pointers, member.pointers.data(), sizeof pointers);
        return pointers;
    }

    template <class V>
    void AddStored(std::string name, V T::*member, Mark mark, bool isProperty) {
        _builder.Add(std::move(name), isProperty, mark, &WriteStored<V>, &ReadStored<V>, &member,
                     sizeof member);
    }

    template <class V>
    static void WriteStored(const MemberInfo& member, const void* object, Node& out) {
        ValueTraits<V>::Write(static_cast<const T*>(object)->*PointersOf<V T::*>(member), out);
    }
    template <class V>
    static bool ReadStored(const MemberInfo& member, void* object, const Node& node, Reader& reader) {
        return ValueTraits<V>::Read(node, static_cast<T*>(object)->*PointersOf<V T::*>(member), reader);
    }

    template <class Getter, class Setter>
    static void WriteThrough(const MemberInfo& member, const void* object, Node& out) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        const auto accessors = PointersOf<Accessors<Getter, Setter>>(member);
        ValueTraits<V>::Write((static_cast<const T*>(object)->*accessors.getter)(), out);
    }
    template <class Getter, class Setter>
    static bool ReadThrough(const MemberInfo& member, void* object, const Node& node, Reader& reader) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        const auto accessors = PointersOf<Accessors<Getter, Setter>>(member);
        T& self = *static_cast<T*>(object);
        V value = (std::as_const(self).*accessors.getter)();
        if (!ValueTraits<V>::Read(node, value, reader)) return false;
        (self.*accessors.setter)(std::move(value));
        return true;
    }

    template <class Base>
    static void* ToBase(void* object) {
        return static_cast<Base*>(static_cast<T*>(object));
    }

    DescriptionBuilder _builder;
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
