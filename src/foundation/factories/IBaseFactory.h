#pragma once
// What every factory offers whatever its products: take all handed-out products back, and destroy
// the pooled ones that are listed for unloading.
class IBaseFactory {
public:
    virtual ~IBaseFactory() = default;
    virtual void ReturnAllProducts() = 0;
    virtual void UnloadInactiveProducts() = 0;
};
