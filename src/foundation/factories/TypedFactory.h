#pragma once
// A pooled factory of several templates, each carrying a type index; callers ask for a type. One pool
// holds the returned products of every type, oldest first.
#include "foundation/factories/FactoryBase.h"
#include "foundation/factories/TypedFactoryProduct.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

template <class TFactory, class TProduct>
class TypedFactory : public FactoryBase<TFactory> {
public:
    // A product of the first template with that type index, under `parent` (the factory's own
    // transform when null); a pooled product keeps its parent. Null (logged) for a type index that no
    // template carries.
    TProduct* Create(int typeIndex, engine::Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<TypedFactoryProduct, TProduct>,
                      "products of a TypedFactory are TypedFactoryProducts");
        auto found = std::find_if(_templates.begin(), _templates.end(), [typeIndex](const auto& candidate) {
            return candidate && candidate->TypeIndex() == typeIndex;
        });
        if (found == _templates.end()) {
            engine::Log::Error(this->name() + ": no product template has the type index " +
                               std::to_string(typeIndex) + ".");
            return nullptr;
        }
        if (!parent) parent = this->transform();
        TProduct* product = nullptr;
        if (!this->DontUsePool()) {
            product = this->TakeFromPool(
                _pool, [typeIndex](const TProduct& pooled) { return pooled.TypeIndex() == typeIndex; });
        }
        bool isNew = !product;
        if (isNew) product = this->CreateProduct(**found, parent);
        if (!product) return nullptr;
        this->HandOut(product, isNew);
        return product;
    }

    int ProductCount() const { return static_cast<int>(_templates.size()); }
    void SetTemplates(std::vector<TProduct*> templates) {
        _templates.assign(templates.begin(), templates.end());
    }

    // Editor fields, as scene files give them.
    static void Describe(engine::json::Members<TFactory>& m) {
        m.template Field<FactoryPoolType>("_pullType", &TypedFactory::_pullType)
            .template Field<std::vector<engine::Ref<TProduct>>>("_templates", &TypedFactory::_templates);
    }

protected:
    void PoolProduct(IBaseFactoryProduct* product) override { this->AddToPool(_pool, product); }
    void ForgetPooledProduct(IBaseFactoryProduct* product) override { this->RemoveFromPool(_pool, product); }

private:
    std::vector<engine::Ref<TProduct>> _templates;
    typename FactoryBase<TFactory>::template Pool<TProduct> _pool;
};
