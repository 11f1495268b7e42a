#pragma once
// The game's JSON texts: a described class written compactly, read whole, or applied onto an
// existing object. Reads never throw and never leave an object half-changed: a text with any
// syntax or conversion error changes nothing and says why.
#include <string>
#include <string_view>

#include "platform/json/Description.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Members.h"
#include "platform/json/Node.h"
#include "platform/json/ValueTraits.h"

namespace engine::json {

// Compact text (see Dump in Node.h).
template <class T>
std::string Write(const T& value) {
    Node node;
    ValueTraits<T>::Write(value, node);
    return Dump(node);
}

// Reads a whole value: starts from the type's defaults; out changes only on success.
template <class T>
bool Read(std::string_view text, T& out, std::string* error = nullptr) {
    Node node;
    std::string parseError;
    if (!Parse(text, node, parseError)) {
        if (error) *error = std::move(parseError);
        return false;
    }
    Reader reader;
    T fresh{};
    if (!ValueTraits<T>::Read(node, fresh, reader)) {
        if (error) *error = reader.Error();
        return false;
    }
    out = std::move(fresh);
    return true;
}

// Applies an object's keys onto an existing object, in text order: sequences and maps are
// replaced by new ones, records merged, value records replaced whole. The keys are applied to
// a copy that takes the target's place only when the whole text has been read.
template <Described T>
bool Populate(std::string_view text, T& target, Scope scope = Scope::Saved, std::string* error = nullptr) {
    Node node;
    std::string parseError;
    if (!Parse(text, node, parseError)) {
        if (error) *error = std::move(parseError);
        return false;
    }
    Reader reader;
    T copy = target;
    if (!DescriptionOf<T>().Read(node, &copy, reader, scope)) {
        if (error) *error = reader.Error();
        return false;
    }
    target = std::move(copy);
    return true;
}

}  // namespace engine::json
