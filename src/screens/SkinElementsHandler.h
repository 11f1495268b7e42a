#pragma once
// The variant panel of the home screen: one cell per variant of a house part set, in which the player
// previews, buys and selects furnishings, and an offer of bonus money for a rewarded advertisement
// once a first house product was bought. The host activates it and calls Initialize, wires its close
// button, closes it with Hide when asked (close button, back key, a purchase) and deactivates it in
// Hide's callback. While open it is on the back-button stack, once per opening.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "home/IPaidProduct.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/Text.h"
#include "screens/RewardedVideoButton.h"
#include "screens/SkinElement.h"
#include "services/IBackButtonHandler.h"
#include "ui/AnimatedButton.h"

class SkinElementsHandler : public engine::Behaviour, public IBackButtonHandler {
public:
    inline static const std::string BonusMoneyPlacement = "ad_rewarded_home_bonus_money";

    // Set in the scene.
    engine::Ref<SkinElement> skinElementTemplate;
    engine::Ref<engine::Transform> _skinsBase;
    engine::Ref<AnimatedButton> _closeButton;
    engine::Ref<engine::Transform> _bonusMoneyBase;
    engine::Ref<engine::Transform> _bounceBonusMoney;
    engine::Ref<RewardedVideoButton> _bonusMoneyButton;
    engine::Ref<engine::Text> _bonuMoneyValueText;

    // Raised with true once a purchase has been recorded and saved; the host closes the panel.
    engine::Event<bool> OnSomeSkinWasPurchased;

    AnimatedButton* CloseButton() const { return _closeButton.get(); }
    bool BonusMoneyButtonEnabled() const { return _bonusMoneyButtonEnabled; }
    void SetBonusMoneyButtonEnabled(bool value) { _bonusMoneyButtonEnabled = value; }
    // The offer shows when it is enabled, videos do not buy variants, and some unpaid bucks variant
    // of the open set costs more than the player has.
    bool NeedShowBonusCash() const;

    // Builds the cells of the product's set and shows them. Called again while open, it rebuilds.
    void Initialize(std::shared_ptr<IPaidProduct> productSetSelectionButton);
    // Hides every cell; `callback` runs once they all have (at once with none).
    void Hide(std::function<void()> callback);

    // The cells in the set's order, and those whose variant is not owned.
    const std::vector<engine::Ref<SkinElement>>& SkinElements() const { return _skinElements; }
    const std::vector<engine::Ref<SkinElement>>& LockedElements() const { return _lockedElements; }
    SkinElement* SelectedSkinElement() const { return _selectedSkinElement.get(); }

    // Used by the cells.
    void SelectSkinButton(SkinElement* skinElement, SkinElementState selectionState, bool animatedUnselect,
                          bool animatedSelect, std::function<void()> selectionCallback);
    void SetSelectedSkinElement(SkinElement* skinElement) { _selectedSkinElement = skinElement; }
    void SomeSkinWasPurchased(HousePartSetType housePartSetType, bool isFirstElementOfSet);
    void RecheckLockedElements();
    void BounceBonusMoneyBtn();

    // The back key works the close button, also while the show has not made it pressable yet.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    void Awake() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<SkinElementsHandler>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static engine::Routine ShowRoutine(engine::Ref<SkinElementsHandler> self);
    static engine::Routine BounceRoutine(engine::Ref<SkinElementsHandler> self);
    void LeaveBackButtonStack();
    void OnBonusMoneyVideo(bool watched);
    static void ScaleInTwoSteps(engine::Transform* transform, engine::Object* owner,
                                std::function<void()> done);

    std::shared_ptr<IPaidProduct> _productSetSelectionButton;
    std::vector<engine::Ref<SkinElement>> _skinElements;
    std::vector<engine::Ref<SkinElement>> _lockedElements;
    engine::Ref<SkinElement> _selectedSkinElement;
    engine::RoutineHandle _showRoutine;
    engine::RoutineHandle _bounceRoutine;
    bool _bonusMoneyButtonEnabled = true;
    bool _isOnBackButtonStack = false;
    engine::Subscription _bonusMoneyCompleted;
};
