#pragma once
// A list of live products that forgets each one as soon as it returns to its factory. The factory
// subscribed first, so it has pooled the product by the time the collection lets it go.
#include <algorithm>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"

template <class T>
class FactoryProductCollection {
public:
    FactoryProductCollection() = default;
    FactoryProductCollection(const FactoryProductCollection&) = delete;
    FactoryProductCollection& operator=(const FactoryProductCollection&) = delete;

    // A product already in the collection is not added twice.
    void Add(T* product) {
        if (!product || Find(product) != _products.end()) return;
        _products.push_back(
            {engine::Ref<T>(product), product->ReturnedToFactory.Subscribe(
                                          [this](auto* returned) { Remove(static_cast<T*>(returned)); })});
    }

    void Remove(T* product) {
        auto found = Find(product);
        if (found == _products.end()) return;
        _products.erase(found);
    }

    // The products in the order added, skipping any whose object has died.
    std::vector<T*> Products() const {
        std::vector<T*> live;
        for (const auto& entry : _products) {
            if (entry.product) live.push_back(entry.product.get());
        }
        return live;
    }

private:
    struct Entry {
        engine::Ref<T> product;
        engine::Subscription subscription;
    };

    auto Find(const T* product) {
        return std::find_if(_products.begin(), _products.end(),
                            [product](const Entry& entry) { return entry.product.get() == product; });
    }

    std::vector<Entry> _products;
};
