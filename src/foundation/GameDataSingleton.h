#pragma once
// Base of a saved data type T (which derives from GameDataSingleton<T> and describes its
// members for JSON): one object per type, loaded by GameDataManager on first use of Instance().
#include <memory>
#include <string>

#include "foundation/GameDataManager.h"
#include "foundation/IGameData.h"
#include "platform/json/Json.h"

template <class T>
class GameDataSingleton : public IGameData {
public:
    static T& Instance();
    // Writes this object; a failure is logged by the manager.
    void Save() { GameDataManager::Instance().Save(_identifier); }

    std::string GameDataTypeName() const override { return GameDataManager::GetIdentifierFromType<T>(); }
    std::string WriteJson() const override { return engine::json::Write(static_cast<const T&>(*this)); }
    bool ReadJson(std::string_view text, std::string& error) override {
        T read;
        if (!engine::json::Read(text, read, &error)) return false;
        static_cast<T&>(*this) = std::move(read);
        return true;
    }

protected:
    GameDataSingleton() = default;

private:
    // The key this object was loaded under; not part of the saved text.
    std::string _identifier;

    inline static T* _instance = nullptr;
    inline static int _instanceGeneration = -1;
    // Stands in when another type is already loaded under this type's name (logged), so that
    // Instance() always has an object to give.
    inline static std::unique_ptr<T> _unkept;
};

template <class T>
T& GameDataSingleton<T>::Instance() {
    if (_instance != nullptr && _instanceGeneration == GameDataManager::Generation()) return *_instance;
    std::string identifier = GameDataManager::GetIdentifierFromType<T>();
    T* loaded = GameDataManager::Instance().Load<T>(identifier);
    if (loaded == nullptr) {
        _unkept = std::make_unique<T>();
        loaded = _unkept.get();
    }
    loaded->_identifier = identifier;
    _instance = loaded;
    _instanceGeneration = GameDataManager::Generation();
    return *_instance;
}
