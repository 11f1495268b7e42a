#pragma once
// A saved data object: one per data type, kept by GameDataManager and stored as JSON text.
#include <string>
#include <string_view>

class IGameData {
public:
    virtual ~IGameData() = default;

    // What the storage needs to know of the run-time type without reflection: its full name
    // and its JSON text. GameDataSingleton gives every data type these.
    virtual std::string GameDataTypeName() const = 0;
    virtual std::string WriteJson() const = 0;
    // Takes the object that the text describes, read over the type's defaults. On failure the
    // object is unchanged and error says why.
    virtual bool ReadJson(std::string_view text, std::string& error) = 0;
};
