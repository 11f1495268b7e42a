#pragma once
// Takes back or unloads the products of every factory placed on its own scene object, in component
// order, with one call.
#include <vector>

#include "foundation/factories/IBaseFactory.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class FactoryManager : public engine::Behaviour {
public:
    // The cached manager while it lives, else the first one found in the loaded scenes.
    static FactoryManager* Instance();

    void Awake() override;
    void ReturnAllProducts();
    void UnloadInactiveProducts();

private:
    static engine::Ref<FactoryManager> _instance;
    std::vector<engine::Ref<IBaseFactory>> _factories;
};
