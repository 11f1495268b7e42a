/*
 * Passes one call on to each factory that stood on the manager's object when it woke; a factory
 * added later is not reached until Awake runs again.
 */
#include "foundation/factories/FactoryManager.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(FactoryManager);

engine::Ref<FactoryManager> FactoryManager::_instance;

FactoryManager* FactoryManager::Instance() {
    return engine::CachedInstance(_instance);
}

void FactoryManager::Awake() {
    _factories.clear();
    for (IBaseFactory* factory : GetComponents<IBaseFactory>()) _factories.emplace_back(factory);
}

void FactoryManager::ReturnAllProducts() {
    for (auto& factory : _factories) {
        // The handles are weak, so a factory destroyed since Awake is skipped.
        if (factory) factory->ReturnAllProducts();
    }
}

void FactoryManager::UnloadInactiveProducts() {
    for (auto& factory : _factories) {
        if (factory) factory->UnloadInactiveProducts();
    }
}
