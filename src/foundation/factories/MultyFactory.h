#pragma once
// A pooled factory that picks one of its templates at random for every product, with a pool per
// template. Products are always made under the factory's own transform.
#include <map>

#include "foundation/factories/FactoryBase.h"
#include "foundation/factories/MultyFactoryProduct.h"
#include "platform/Random.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

template <class TFactory, class TProduct>
class MultyFactory : public FactoryBase<TFactory> {
public:
    // Null (logged) when the factory has no templates.
    TProduct* Create() {
        static_assert(std::is_base_of_v<MultyFactoryProduct, TProduct>,
                      "products of a MultyFactory are MultyFactoryProducts");
        if (_templates.empty()) {
            engine::Log::Error(this->name() + ": the factory has no product templates.");
            return nullptr;
        }
        int index = random.Range(0, static_cast<int>(_templates.size()));
        TProduct* productTemplate = _templates[static_cast<std::size_t>(index)].get();
        if (!productTemplate) {
            engine::Log::Error(this->name() + ": product template " + std::to_string(index) + " is missing.");
            return nullptr;
        }
        TProduct* product = nullptr;
        if (!this->DontUsePool()) {
            if (auto list = pool.find(index); list != pool.end()) {
                product = this->TakeFromPool(list->second, [](const TProduct&) { return true; });
            }
        }
        bool isNew = !product;
        if (isNew) {
            product = this->CreateProduct(*productTemplate, this->transform());
            if (!product) return nullptr;
            product->Index = index;
        }
        this->HandOut(product, isNew);
        return product;
    }

    void SetTemplates(std::vector<TProduct*> templates) {
        _templates.assign(templates.begin(), templates.end());
    }

    // Editor fields, as scene files give them.
    static void Describe(engine::json::Members<TFactory>& m) {
        m.template Field<FactoryPoolType>("_pullType", &MultyFactory::_pullType)
            .template Field<std::vector<engine::Ref<TProduct>>>("_templates", &MultyFactory::_templates);
    }

protected:
    void PoolProduct(IBaseFactoryProduct* product) override {
        if (auto* pooled = dynamic_cast<TProduct*>(product)) pool[pooled->Index].emplace_back(pooled);
    }
    void ForgetPooledProduct(IBaseFactoryProduct* product) override {
        auto* pooled = dynamic_cast<TProduct*>(product);
        if (!pooled) return;
        if (auto list = pool.find(pooled->Index); list != pool.end())
            this->RemoveFromPool(list->second, pooled);
    }

private:
    std::vector<engine::Ref<TProduct>> _templates;
    std::map<int, typename FactoryBase<TFactory>::template Pool<TProduct>> pool;
    // The factory's own generator; its default seed makes the picks the same on every run.
    engine::Rng random;
};
