#pragma once
// Keeps each saved object as one JSON text under its identifier in the engine's key-value store.
#include <cstddef>

#include "foundation/IGameDataStorage.h"

class KeyValueGameDataStorage : public IGameDataStorage {
public:
    // A saved text longer than this is not read: the game's own texts are a few kilobytes, and
    // parsing a huge one would cost memory and time at every start.
    static constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
    // Stored texts that could not be read are kept aside under these keys until someone looks at
    // them: "<identifier>.unreadable", then ".unreadable.2" up to this many.
    static constexpr int kUnreadableSlots = 5;
    // The key of the slot, counted from 1.
    static std::string UnreadableKey(const std::string& identifier, int slot = 1);

    void Save(const std::string& identifier, const IGameData& data) override;
    bool Contains(const std::string& identifier) override;

protected:
    bool LoadInto(const std::string& identifier, IGameData& data) override;
};
