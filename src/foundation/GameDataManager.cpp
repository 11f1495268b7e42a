/*
 * Owns the loaded data objects and passes them to the key-value storage. Load() fills _dataObjects
 * and notes in _unread the identifiers whose storage failed, and the private Save() consults that
 * set before it writes. The events handler calls SaveAll() through a raw pointer back to this
 * manager, which the destructor clears.
 */
#include "foundation/GameDataManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/KeyValueGameDataStorage.h"
#include "platform/Engine.h"

GameDataManager& GameDataManager::Instance() {
    if (!_instance) _instance.reset(new GameDataManager());
    return *_instance;
}

void GameDataManager::ResetInstance() {
    _instance.reset();
    // Tells GameDataSingleton that its cached pointer belongs to objects that are now gone, so it
    // loads again.
    ++_generation;
}

GameDataManager::GameDataManager() : _dataStorage(std::make_unique<KeyValueGameDataStorage>()) {
    if (!engine::Engine::HasCurrent()) {
        engine::Log::Warning("GameDataManager: no engine is running, so nothing is saved on pause or quit");
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("GameDataManagerEventsHandler");
    auto* handler = object->AddComponent<GameDataManagerEventsHandler>();
    handler->_manager = this;
    engine::DontDestroyOnLoad(object);
    _eventsHandler = handler;
}

GameDataManager::~GameDataManager() {
    if (GameDataManagerEventsHandler* handler = _eventsHandler.get()) {
        // Cleared before the object is destroyed, so that the handler's OnDestroy() finds no
        // manager and saves nothing.
        handler->_manager = nullptr;
        engine::Destroy(handler->gameObject());
    }
}

// An empty identifier counts as blank too. The characters are taken as unsigned because isspace()
// is undefined for negative values.
bool GameDataManager::IsBlank(const std::string& identifier) {
    return std::all_of(identifier.begin(), identifier.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

IGameData* GameDataManager::GetData(const std::string& identifier) {
    auto* entry = _dataObjects.Find(identifier);
    return entry ? entry->get() : nullptr;
}

bool GameDataManager::Save(const std::string& identifier) {
    IGameData* data = GetData(identifier);
    return data != nullptr && Save(identifier, *data);
}

void GameDataManager::SaveAll() {
    for (auto& [identifier, data] : _dataObjects) Save(identifier, *data);
}

bool GameDataManager::Save(std::string identifier, IGameData& data) {
    if (IsBlank(identifier)) identifier = GetIdentifierFromType(data);
    try {
        // Stays inside the try: if the storage throws here, nothing is written and the mark
        // remains.
        if (_unread.Contains(identifier)) {
            if (_dataStorage->Contains(identifier)) {
                engine::Log::Error(identifier +
                                   " is not saved: what is stored under it was never read, and "
                                   "this fresh object would replace it");
                return false;
            }
            _unread.Remove(identifier);
        }
        _dataStorage->Save(identifier, data);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what());
    } catch (...) {
        engine::Log::Exception("cannot save " + identifier);
    }
    return false;
}
