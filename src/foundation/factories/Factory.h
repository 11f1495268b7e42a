#pragma once
// A pooled factory of one template. Returned products wait inactive in the pool and are handed out
// again oldest first, keeping the parent and place they had.
#include "foundation/factories/FactoryBase.h"
#include "foundation/factories/FactoryProduct.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

template <class TFactory, class TProduct>
class Factory : public FactoryBase<TFactory> {
public:
    // A product under `parent` (the factory's own transform when null); a pooled product keeps its
    // parent. Null (logged) when the factory has no template.
    TProduct* Create(engine::Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<FactoryProduct, TProduct>,
                      "products of a Factory are FactoryProducts");
        if (!_template) {
            engine::Log::Error(this->name() + ": the factory has no product template.");
            return nullptr;
        }
        if (!parent) parent = this->transform();
        TProduct* product = nullptr;
        if (!this->DontUsePool()) product = this->TakeFromPool(_pool, [](const TProduct&) { return true; });
        bool isNew = !product;
        if (isNew) product = this->CreateProduct(*_template, parent);
        if (!product) return nullptr;
        this->HandOut(product, isNew);
        return product;
    }

    TProduct* Template() const { return _template.get(); }
    void SetTemplate(TProduct* productTemplate) { _template = productTemplate; }

    // Editor fields, as scene files give them.
    static void Describe(engine::json::Members<TFactory>& m) {
        m.template Field<FactoryPoolType>("_pullType", &Factory::_pullType)
            .template Field<engine::Ref<TProduct>>("_template", &Factory::_template);
    }

protected:
    void PoolProduct(IBaseFactoryProduct* product) override { this->AddToPool(_pool, product); }
    void ForgetPooledProduct(IBaseFactoryProduct* product) override { this->RemoveFromPool(_pool, product); }

private:
    engine::Ref<TProduct> _template;
    typename FactoryBase<TFactory>::template Pool<TProduct> _pool;
};
