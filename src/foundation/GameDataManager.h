#pragma once
// Keeps the game's saved data objects, one per identifier, loaded on first use and written back
// on request, on pause and at quit. Nothing it does throws to its callers: a text that cannot
// be read gives a fresh object, a write that fails gives false, and both are logged. An object
// whose stored text could not be reached at all is written only once nothing is stored under it.
#include <memory>
#include <string>
#include <type_traits>

#include "foundation/GameDataManagerEventsHandler.h"
#include "foundation/IGameData.h"
#include "foundation/IGameDataStorage.h"
#include "platform/Log.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class GameDataManager {
public:
    // Made on first use, together with its events handler on an object that survives scene loads.
    static GameDataManager& Instance();
    // Drops the manager and every loaded object unsaved, as the end of the process would; the
    // next Instance() starts anew. Counts as a new generation for GameDataSingleton.
    static void ResetInstance();
    static int Generation() { return _generation; }

    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // The full name of the data type, the key it is stored under.
    template <class T>
    static std::string GetIdentifierFromType() {
        return engine::json::DescriptionOf<T>().TypeName();
    }
    static std::string GetIdentifierFromType(const IGameData& data) { return data.GameDataTypeName(); }

    // The object loaded under the identifier; null when none is.
    IGameData* GetData(const std::string& identifier);
    // The same as T; an object of another type is logged as an error and gives null.
    template <class T>
    T* GetData(const std::string& identifier);

    // The object under the identifier (the type's name when blank), loaded first if need be:
    // from the stored text, or fresh when there is none or it cannot be read. Null only when
    // an object of another type is loaded under the identifier (logged).
    template <class T>
    T* Load(std::string identifier);

    // Writes the object loaded under the identifier; false when none is or the write failed.
    bool Save(const std::string& identifier);
    // Writes every loaded object in load order; a failed write does not stop the others.
    void SaveAll();

private:
    GameDataManager();
    static bool IsBlank(const std::string& identifier);
    bool Save(std::string identifier, IGameData& data);

    inline static std::unique_ptr<GameDataManager> _instance;
    inline static int _generation = 0;

    engine::OrderedMap<std::string, std::unique_ptr<IGameData>> _dataObjects;
    // Identifiers whose load failed in the storage itself: their fresh objects must not replace
    // what may still be stored under them.
    engine::OrderedSet<std::string> _unread;
    std::unique_ptr<IGameDataStorage> _dataStorage;
    engine::Ref<GameDataManagerEventsHandler> _eventsHandler;
};

template <class T>
T* GameDataManager::GetData(const std::string& identifier) {
    IGameData* data = GetData(identifier);
    if (data == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(data);
    if (typed == nullptr) {
        engine::Log::Error("The data loaded under " + identifier + " is a " + data->GameDataTypeName() +
                           ", not a " + GetIdentifierFromType<T>());
    }
    return typed;
}

template <class T>
T* GameDataManager::Load(std::string identifier) {
    static_assert(std::is_base_of_v<IGameData, T>, "saved data types implement IGameData");
    if (IsBlank(identifier)) identifier = GetIdentifierFromType<T>();
    if (GetData(identifier) != nullptr) return GetData<T>(identifier);
    std::unique_ptr<T> data;
    try {
        data = _dataStorage->template Load<T>(identifier);
    } catch (const UnreadableGameDataError& error) {
        engine::Log::Exception(error.what());
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what());
        _unread.Add(identifier);
    } catch (...) {
        engine::Log::Exception("cannot load " + identifier);
        _unread.Add(identifier);
    }
    if (!data) data = std::make_unique<T>();
    T* loaded = data.get();
    _dataObjects.Set(identifier, std::move(data));
    return loaded;
}
