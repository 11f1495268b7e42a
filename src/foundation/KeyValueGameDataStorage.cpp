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

// Keeps the text under the first free slot, or finds it already kept there. False when every slot
// holds another text: then nothing may be written over the stored text either.
bool KeepAside(engine::KeyValueStore& store, const std::string& identifier, const std::string& text,
               std::string& key) {
    for (int slot = 1; slot <= KeyValueGameDataStorage::kUnreadableSlots; ++slot) {
        key = KeyValueGameDataStorage::UnreadableKey(identifier, slot);
        std::optional<std::string> kept;
        if (!store.Get(key, kept)) throw std::runtime_error("cannot read the key " + key);
        if (kept == text) return true;
        if (kept) continue;
        if (!store.Set(key, text))
            throw std::runtime_error("cannot keep the unreadable saved text of " + identifier + " under " +
                                     key);
        return true;
    }
    return false;
}

}  // namespace

std::string KeyValueGameDataStorage::UnreadableKey(const std::string& identifier, int slot) {
    return identifier + ".unreadable" + (slot > 1 ? "." + std::to_string(slot) : "");
}

bool KeyValueGameDataStorage::LoadInto(const std::string& identifier, IGameData& data) {
    engine::KeyValueStore& store = Store();
    std::optional<std::string> text;
    if (!store.Get(identifier, text)) throw std::runtime_error("cannot read the key " + identifier);
    if (!text) return false;
    std::string error;
    if (text->size() > kMaxTextBytes) {
        error = "it is " + std::to_string(text->size()) + " bytes long, more than a saved text may be";
    } else if (data.ReadJson(*text, error)) {
        return true;
    }
    // The caller goes on with a fresh object whose next save overwrites this text, so the
    // player's progress is kept aside first. With every slot taken by other texts the stored one
    // stays where it is: the load fails as one that could not reach the store, and the fresh
    // object is never written over it.
    std::string backup;
    if (!KeepAside(store, identifier, *text, backup)) {
        throw std::runtime_error("cannot read the saved text of " + identifier + " (" + error +
                                 "), and all " + std::to_string(kUnreadableSlots) +
                                 " places to keep unreadable texts are taken; it stays unchanged");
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
