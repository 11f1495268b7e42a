#pragma once
// Where saved data objects are kept between runs. Errors are thrown as exceptions; the
// persistence framework catches them at its boundary and never passes them on.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/IGameData.h"

// Thrown by a load whose stored text cannot be read and has been kept aside, so a fresh object
// may be written over it. Any other load failure leaves the stored text where it was, unread.
class UnreadableGameDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    // The object stored under the identifier, or null when nothing is stored.
    template <class T>
    requires std::is_base_of_v<IGameData, T> std::unique_ptr<T> Load(const std::string& identifier) {
        auto data = std::make_unique<T>();
        if (!LoadInto(identifier, *data)) return nullptr;
        return data;
    }
    virtual void Save(const std::string& identifier, const IGameData& data) = 0;
    // Whether anything is stored under the identifier.
    virtual bool Contains(const std::string& identifier) = 0;

protected:
    // Reads the stored object into a new one; false when nothing is stored.
    virtual bool LoadInto(const std::string& identifier, IGameData& data) = 0;
};
