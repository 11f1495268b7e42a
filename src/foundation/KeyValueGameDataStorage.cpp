#include "foundation/KeyValueGameDataStorage.h"

#include <optional>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

engine::KeyValueStore& Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store == nullptr) throw std::runtime_error("the key-value store cannot be opened");
    return *store;
}

}  // namespace

bool KeyValueGameDataStorage::LoadInto(const std::string& identifier, IGameData& data) {
    engine::KeyValueStore& store = Store();
    std::optional<std::string> text;
    if (!store.Get(identifier, text)) throw std::runtime_error("cannot read the key " + identifier);
    if (!text) return false;
    std::string error;
    if (data.ReadJson(*text, error)) return true;
    // The caller goes on with a fresh object whose next save overwrites this text, so the
    // player's progress is kept aside first.
    const std::string backup = UnreadableKey(identifier);
    if (!store.Set(backup, *text)) {
        throw std::runtime_error("cannot read the saved text of " + identifier + " (" + error +
                                 ") nor keep it aside under " + backup);
    }
    engine::Log::Error("The saved text of " + identifier + " cannot be read; it is kept under " + backup);
    throw UnreadableGameDataError("cannot read the saved text of " + identifier + ": " + error);
}

bool KeyValueGameDataStorage::Contains(const std::string& identifier) {
    std::optional<std::string> text;
    if (!Store().Get(identifier, text)) throw std::runtime_error("cannot read the key " + identifier);
    return text.has_value();
}

void KeyValueGameDataStorage::Save(const std::string& identifier, const IGameData& data) {
    if (!Store().Set(identifier, data.WriteJson()))
        throw std::runtime_error("cannot write the key " + identifier);
}
