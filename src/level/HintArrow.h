#pragma once
// An arrow pinned on screen over a point of the 3D world; a pooled product of HintArrowFactory. Tutorials
// and carryable objects take one with Create and give it back with Destroy. It pops in when taken and
// then follows its point through the gameplay camera every frame, keeping its place while there is no
// camera or the point cannot be shown.
#include <string>
#include <vector>

#include "foundation/RestScale.h"
#include "foundation/factories/FactoryProduct.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/Image.h"

class HintArrow : public FactoryProduct {
public:
    // Set in the template.
    engine::Ref<engine::Image> _image;

    // An arrow from the pool (made under the factory when the pool is empty), initialised for
    // `worldPosition`. Null, logged, when the scene has no arrow factory or it has no template.
    static HintArrow* Create(engine::Vector3 worldPosition);

    engine::Vector3 WorldPosition() const { return _worldPosition; }

    void Update() override;

    static void Describe(engine::json::Members<HintArrow>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void Initialize(engine::Vector3 worldPosition);

    engine::Vector3 _worldPosition;
    // The picture's own scale.
    RestScale _restScale;
};
