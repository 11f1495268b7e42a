#pragma once
// The base of the game's pooled factories: a scene component that hands out copies of templates and
// takes them back when they give themselves back (BaseFactoryProduct::Destroy). Handed-out products
// are listed in order of hand-out; what happens to a returned one is the factory's pool policy.
// Every list holds weak handles: a product whose object died (with its scene, say) is dropped from
// them and never handed out again.
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/factories/FactoryPoolType.h"
#include "foundation/factories/IBaseFactory.h"
#include "foundation/factories/IBaseFactoryProduct.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Ref.h"

template <class TFactory>
class FactoryBase : public engine::Behaviour, public IBaseFactory {
public:
    // The factory of this type that was created last; null once that one is destroyed.
    static TFactory* Instance() { return _instance.get(); }

    FactoryPoolType PullType() const { return _pullType; }
    // The policy is editor data: set it before the factory hands anything out.
    void SetPullType(FactoryPoolType type) { _pullType = type; }
    bool DontUsePool() const { return _pullType == FactoryPoolType::Disabled; }

    void Awake() override { _instance = static_cast<TFactory*>(this); }

    // Gives back every handed-out product, the last handed out first.
    void ReturnAllProducts() override {
        for (auto& product : Snapshot(_activeProducts)) {
            if (product) product->Destroy();
        }
    }

    // Destroys every product listed for unloading, the last listed first.
    void UnloadInactiveProducts() override {
        for (auto& product : Snapshot(_productsToUnload)) {
            if (product) product->Unload();
        }
    }

protected:
    template <class TProduct>
    using Pool = std::vector<engine::Ref<TProduct>>;

    void AddProduct(IBaseFactoryProduct* product) {
        _activeProducts.emplace_back(product);
        if (_pullType == FactoryPoolType::Unloadable) Erase(_productsToUnload, product);
    }

    void RemoveProduct(IBaseFactoryProduct* product) {
        Erase(_activeProducts, product);
        if (_pullType == FactoryPoolType::Unloadable) _productsToUnload.emplace_back(product);
    }

    void UnloadProduct(IBaseFactoryProduct* product) {
        Erase(_activeProducts, product);
        Erase(_productsToUnload, product);
        DestroyProduct(product);
    }

    // A new copy of the template under `parent`, active as every handed-out product is (a template
    // kept in a scene waits there inactive); null (logged) when the template cannot be copied.
    template <class TProduct>
    TProduct* CreateProduct(const TProduct& productTemplate, engine::Transform* parent) {
        TProduct* product = engine::Instantiate(productTemplate, parent);
        if (!product) {
            engine::Log::Error(name() + ": its product template could not be copied.");
            return nullptr;
        }
        product->gameObject()->SetActive(true);
        return product;
    }

    void DestroyProduct(IBaseFactoryProduct* product) {
        if (product) engine::Destroy(product->gameObject());
    }

    // The first product of `pool` that fits, activated and taken out of the pool. Products whose
    // objects died or are about to be destroyed are dropped on the way.
    template <class TProduct, class Fits>
    static TProduct* TakeFromPool(Pool<TProduct>& pool, Fits fits) {
        std::erase_if(pool, [](const engine::Ref<TProduct>& pooled) { return !IsUsable(pooled); });
        auto found = std::find_if(pool.begin(), pool.end(),
                                  [&fits](const engine::Ref<TProduct>& pooled) { return fits(*pooled); });
        if (found == pool.end()) return nullptr;
        TProduct* product = found->get();
        product->gameObject()->SetActive(true);
        Erase(pool, product);
        return product;
    }

    // The pool's side of a returned product: listed if it is of the pool's kind, or forgotten.
    template <class TProduct>
    static void AddToPool(Pool<TProduct>& pool, IBaseFactoryProduct* product) {
        if (auto* pooled = dynamic_cast<TProduct*>(product)) pool.emplace_back(pooled);
    }
    template <class TProduct>
    static void RemoveFromPool(Pool<TProduct>& pool, IBaseFactoryProduct* product) {
        auto* pooled = dynamic_cast<TProduct*>(product);
        std::erase_if(pool, [pooled](const engine::Ref<TProduct>& entry) { return entry.get() == pooled; });
    }

    // Subscribes the factory to a product it hands out and lists it. A reused product still carries
    // the unload subscription it got when it was made.
    template <class TProduct>
    void HandOut(TProduct* product, bool isNew) {
        DropDeadProducts();
        engine::Ref<FactoryBase> self(this);
        engine::Ref<TProduct> handle(product);
        Subscriptions& subscriptions = _subscriptions[product->GetInstanceID()];
        subscriptions.product = product;
        auto returned = product->ReturnedToFactory.Add([self](auto* raised) {
            if (self) self->OnReturnedToFactory(raised);
        });
        subscriptions.dropReturnHandler = [handle, returned] {
            if (handle) handle->ReturnedToFactory.Remove(returned);
        };
        if (isNew) {
            auto unloaded = product->Unloaded.Add([self](auto* raised) {
                if (self) self->OnUnloaded(raised);
            });
            subscriptions.dropUnloadHandler = [handle, unloaded] {
                if (handle) handle->Unloaded.Remove(unloaded);
            };
        }
        AddProduct(product);
    }

    // The form's pool takes a returned product, or forgets one that is being unloaded.
    virtual void PoolProduct(IBaseFactoryProduct* product) = 0;
    virtual void ForgetPooledProduct(IBaseFactoryProduct* product) = 0;

    template <class TProduct>
    static bool IsUsable(const engine::Ref<TProduct>& product) {
        return product && !product->IsDestroyRequested();
    }

    FactoryPoolType _pullType = FactoryPoolType::Default;

private:
    struct Subscriptions {
        engine::Ref<engine::Object> product;
        std::function<void()> dropReturnHandler;
        std::function<void()> dropUnloadHandler;
    };

    void OnReturnedToFactory(IBaseFactoryProduct* product) {
        RemoveProduct(product);
        if (DontUsePool()) {
            _subscriptions.erase(IdOf(product));
            DestroyProduct(product);
            return;
        }
        if (auto found = _subscriptions.find(IdOf(product)); found != _subscriptions.end()) {
            if (found->second.dropReturnHandler) found->second.dropReturnHandler();
            found->second.dropReturnHandler = nullptr;
        }
        product->gameObject()->SetActive(false);
        PoolProduct(product);
    }

    void OnUnloaded(IBaseFactoryProduct* product) {
        ForgetPooledProduct(product);
        if (auto found = _subscriptions.find(IdOf(product)); found != _subscriptions.end()) {
            if (found->second.dropUnloadHandler) found->second.dropUnloadHandler();
            _subscriptions.erase(found);
        }
        UnloadProduct(product);
    }

    static int IdOf(IBaseFactoryProduct* product) {
        auto* object = dynamic_cast<engine::Object*>(product);
        return object ? object->GetInstanceID() : 0;
    }

    void DropDeadProducts() {
        std::erase_if(_activeProducts, [](const auto& product) { return !product; });
        std::erase_if(_productsToUnload, [](const auto& product) { return !product; });
        std::erase_if(_subscriptions, [](const auto& entry) { return !entry.second.product; });
    }

    template <class T, class P>
    static void Erase(std::vector<engine::Ref<T>>& list, const P* product) {
        auto found = std::find_if(list.begin(), list.end(),
                                  [product](const engine::Ref<T>& entry) { return entry.get() == product; });
        if (found != list.end()) list.erase(found);
    }

    // A copy of a list, last first: each step of a walk removes its entry from the list itself.
    static std::vector<engine::Ref<IBaseFactoryProduct>> Snapshot(
        const std::vector<engine::Ref<IBaseFactoryProduct>>& list) {
        return {list.rbegin(), list.rend()};
    }

    std::vector<engine::Ref<IBaseFactoryProduct>> _activeProducts;
    std::vector<engine::Ref<IBaseFactoryProduct>> _productsToUnload;
    std::unordered_map<int, Subscriptions> _subscriptions;
    static inline engine::Ref<TFactory> _instance;
};
