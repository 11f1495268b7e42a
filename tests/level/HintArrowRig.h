#pragma once
// The pool of hint arrows a level's tutorials and carried objects point with: a canvas holding the
// factory, and a plain arrow template with its picture on its root.
#include "level/HintArrow.h"
#include "level/HintArrowFactory.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "support/InterfaceTestKit.h"

namespace testing_support {

inline HintArrowFactory* BuildHintArrowFactory(engine::Engine& engine) {
    engine::Canvas* canvas = CreateCanvas("Canvas", 0);
    engine::RectTransform* area = CreateRect("Arrows", canvas->transform());
    auto* factory = area->gameObject()->AddComponent<HintArrowFactory>();
    engine::GameObject* root = engine.BuildPrefab([] {
        engine::RectTransform* rect = CreateRect("HintArrow", nullptr, {80, 80});
        auto* arrow = rect->gameObject()->AddComponent<HintArrow>();
        arrow->_image = rect->gameObject()->AddComponent<engine::Image>();
        return rect->gameObject();
    });
    factory->SetTemplate(root->GetComponent<HintArrow>());
    return factory;
}

}  // namespace testing_support
