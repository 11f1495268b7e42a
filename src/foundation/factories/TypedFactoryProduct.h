#pragma once
// A product of a factory with several templates, chosen by the type index each template carries.
#include <cstdint>

#include "foundation/factories/BaseFactoryProduct.h"
#include "platform/json/Members.h"

class TypedFactoryProduct : public BaseFactoryProduct<TypedFactoryProduct> {
public:
    std::int32_t TypeIndex() const { return _typeIndex; }
    // Set on the template in the scene editor.
    void SetTypeIndex(std::int32_t typeIndex) { _typeIndex = typeIndex; }

    // A product class with editor fields of its own takes this one in with Inherit.
    static void Describe(engine::json::Members<TypedFactoryProduct>& m) {
        m.Field("_typeIndex", &TypedFactoryProduct::_typeIndex);
    }

private:
    std::int32_t _typeIndex = 0;
};
