#pragma once
// The action button of a variant cell (watch, buy, select, selected); a pooled product by button kind.
// A press goes to ButtonWasPressed; the enable hooks run only once the button knows its variant.
#include <functional>
#include <string>
#include <vector>

#include "foundation/PaidProductDescriptor.h"
#include "foundation/factories/TypedFactoryProduct.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/AnimatedButton.h"

class SkinElement;

class SkinButtonBase : public TypedFactoryProduct {
public:
    // Set in the template.
    engine::Ref<AnimatedButton> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    AnimatedButton* Button() const { return _button.get(); }

    virtual void Initialize(SkinElement* skinElement, PaidProductDescriptor paidProductDescriptor,
                            std::string placement);
    void Show(bool animated);
    // The callback runs when the button has hidden (at once without animation); not when the button
    // is switched off first.
    void Hide(std::function<void()> callback, bool animated);
    void Bounce();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<SkinButtonBase>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    virtual void OnPostEnable() = 0;
    virtual void OnPostDisable() = 0;
    virtual void ButtonWasPressed() = 0;

    SkinElement* Element() const;
    bool HasDescriptor() const { return _hasDescriptor; }

    engine::Ref<SkinElement> skinElement;
    PaidProductDescriptor paidProductDescriptor;
    std::string placement;

private:
    bool _hasDescriptor = false;
};
