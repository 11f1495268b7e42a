#pragma once
// Keeps each saved object as one JSON text under its identifier in the engine's key-value store.
#include "foundation/IGameDataStorage.h"

class KeyValueGameDataStorage : public IGameDataStorage {
public:
    // The key that keeps a stored text that could not be read, until someone looks at it.
    static std::string UnreadableKey(const std::string& identifier) { return identifier + ".unreadable"; }

    void Save(const std::string& identifier, const IGameData& data) override;
    bool Contains(const std::string& identifier) override;

protected:
    bool LoadInto(const std::string& identifier, IGameData& data) override;
};
