#pragma once
// One variant cell of the variant panel: the variant's icon on a background, the whole cell a tap
// target (preview or select), and one action button whose kind follows the cell's state. A purchase
// is one step: the cell refuses every later press, then records the variant paid and selected, the
// panel stores the set's room point and saves, and only then do the animations play.
#include <functional>
#include <string>
#include <vector>

#include "foundation/CurrencyType.h"
#include "foundation/PaidProductDescriptor.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/sdk/ZeloKitItemSource.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/SkinButtonType.h"
#include "screens/SkinElementState.h"
#include "ui/AnimatedButton.h"

class SkinButtonBase;
class SkinButtonsFactory;
class SkinElementsHandler;

class SkinElement : public engine::Behaviour {
public:
    // The placement every action button reports its money and advertisements under.
    inline static const std::string SkinPriceButtonPlacement = "HomeCollection";

    // Set in the template.
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _back;
    engine::Color _backSpriteColor = engine::Color::white();
    engine::Color _backSpriteSelectedColor = engine::Color::white();
    engine::Ref<AnimatedButton> _button;
    engine::Ref<engine::RectTransform> _skinButtonPlaceholder;
    engine::Ref<SkinButtonsFactory> _skinButtonsFactory;

    // The state a variant starts in, from the saved progress.
    static SkinElementState GetState(const PaidProductDescriptor& descriptor);
    // The button kind for a state and the variant's currency; None where no button fits (a variant
    // priced in gems can be looked at, not bought here).
    static SkinButtonType GetSkinButtonType(SkinElementState state, const PaidProductDescriptor& descriptor);
    static SkinButtonType GetSkinButtonType(SkinElementState state, CurrencyType currency);
    // The variant's currency under the remote game block.
    static CurrencyType CurrencyOf(const PaidProductDescriptor& descriptor);

    void Initialize(SkinElementsHandler* handler, PaidProductDescriptor descriptor);
    SkinElementState State() const { return _state; }
    const PaidProductDescriptor& Descriptor() const { return _paidProductDescriptor; }
    SkinButtonType CurrentButtonType() const { return _skinButtonType; }
    // The current action button; null for a variant that has none.
    SkinButtonBase* SkinButton() const;

    void Show(bool animated);
    void Hide(std::function<void()> callback, bool animated);
    void Bounce();
    void NotEnoughMoney();

    // A purchase was paid (a Locked or Preview cell), or the owned variant was chosen (Unlocked).
    void StateWasChanged(engine::ZeloKitItemSource itemSource);
    // True from the first press on a price until the cell is built again: every later press of the
    // cell or its buttons is refused, so that one purchase charges once.
    bool PurchaseStarted() const { return _purchaseStarted; }
    // Claims the purchase; false when it was claimed already.
    bool BeginPurchase();

    void Unselect(bool animated);
    void SetState(SkinElementState state, std::function<void()> callback, bool animated);
    void SwitchSkinButton(SkinElementState state, bool animated);

    void Awake() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<SkinElement>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void OnTap();
    void ApplyState(SkinElementState state);
    void CreateSkinButton(SkinButtonType type);
    void DestroySkinButton();
    // The tap animation: the cell shrinks a little and grows back.
    void Pulse(std::function<void()> atBottom);

    engine::Ref<SkinElementsHandler> _skinElementsHandler;
    PaidProductDescriptor _paidProductDescriptor;
    SkinElementState _state = SkinElementState::None;
    SkinButtonType _skinButtonType = SkinButtonType::None;
    engine::Ref<SkinButtonBase> _skinButton;
    bool _purchaseStarted = false;
    // The running show or hide of the cell itself.
    engine::Tween _scaleTween;
};
