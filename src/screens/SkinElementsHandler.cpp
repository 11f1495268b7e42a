/*
 * Builds the cells of one house part set, reveals them one after another and tracks which one is
 * the current choice. Initialize fills _skinElements and starts ShowRoutine, which ends by
 * bringing in the close button and starting the idle bounces; Hide shrinks everything and reports
 * after the last cell. Taps and purchases in the cells come back through SelectSkinButton and
 * SomeSkinWasPurchased. The routines may resume after the panel is gone, so they hold it by handle
 * and test it after each wait.
 */
#include "screens/SkinElementsHandler.h"

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/TweenPresets.h"
#include "home/HomeHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/BackButtonStack.h"
#include "ui/HUDManager.h"
#include "ui/ResourcesPuff.h"

using engine::Ease;
using engine::Ref;

HOUSEDAYS_COMPONENT(SkinElementsHandler);

namespace {

// Seconds between the entrances of two cells, and also the pause before the bonus offer.
constexpr float kCellInterval = 0.1f;
constexpr float kCloseDelay = 0.5f;
// Bounds, in seconds, of the random wait between idle bounces.
constexpr float kBounceMin = 4.0f;
constexpr float kBounceMax = 6.0f;
// The coins take this long after the last one leaves for the counter to have run up.
constexpr float kCoinTravel = 0.9f;
constexpr float kCounterBounceScale = 0.85f;
constexpr float kCounterBounceSeconds = 0.2f;

int BonusMoney() {
    // The label and the payout both come from here, so they agree as long as the current level
    // stays the same.
    return GameSettings::Instance().MetaBonusMoney(GameStatistics::Instance().GetCurrentLevel().Level());
}

}  // namespace

void SkinElementsHandler::Describe(engine::json::Members<SkinElementsHandler>& m) {
    m.Field("skinElementTemplate", &SkinElementsHandler::skinElementTemplate)
        .Field("_skinsBase", &SkinElementsHandler::_skinsBase)
        .Field("_closeButton", &SkinElementsHandler::_closeButton)
        .Field("_bonusMoneyBase", &SkinElementsHandler::_bonusMoneyBase)
        .Field("_bounceBonusMoney", &SkinElementsHandler::_bounceBonusMoney)
        .Field("_bonusMoneyButton", &SkinElementsHandler::_bonusMoneyButton)
        .Field("_bonuMoneyValueText", &SkinElementsHandler::_bonuMoneyValueText);
}

std::vector<std::string> SkinElementsHandler::RequiredReferences() {
    return {"skinElementTemplate", "_skinsBase",        "_closeButton",       "_bonusMoneyBase",
            "_bounceBonusMoney",   "_bonusMoneyButton", "_bonuMoneyValueText"};
}

void SkinElementsHandler::Awake() {
    if (_bonusMoneyButton) {
        _bonusMoneyButton->SetPlacement(BonusMoneyPlacement);
        // The callback holds a bare this and must not outlive the panel, so its subscription is
        // kept in a member.
        _bonusMoneyCompleted = _bonusMoneyButton->AdImpressionComplete.Subscribe(
            [this](RewardedVideoButtonServices*, bool watched) { OnBonusMoneyVideo(watched); });
    }
    if (_bonuMoneyValueText) _bonuMoneyValueText->SetText("+" + std::to_string(BonusMoney()));
}

void SkinElementsHandler::OnDisable() {
    // A panel switched off without Hide must not keep holding the back key.
    LeaveBackButtonStack();
    engine::Tweens::Kill(this);
}

bool SkinElementsHandler::NeedShowBonusCash() const {
    return _bonusMoneyButtonEnabled && !GameStatistics::ThirdHomeItemForAds() && _productSetSelectionButton &&
           GameStatistics::Instance().IsLackOfMoneyToBuyAtLeastOneProduct(
               _productSetSelectionButton->HouseType());
}

void SkinElementsHandler::Initialize(std::shared_ptr<IPaidProduct> productSetSelectionButton) {
    _productSetSelectionButton = std::move(productSetSelectionButton);
    // The old show walks its own copy of the cell list; left running, it would work the close
    // button and the offer alongside the new show.
    engine::StopCoroutine(_showRoutine);

    for (const Ref<SkinElement>& element : _skinElements) {
        if (element) engine::Destroy(element->gameObject());
    }
    _skinElements.clear();
    _lockedElements.clear();
    _selectedSkinElement = nullptr;

    const HousePartSetType set =
        _productSetSelectionButton ? _productSetSelectionButton->HouseType() : HousePartSetType::None;
    if (skinElementTemplate) {
        for (PaidProductDescriptor& descriptor : GameSettings::Instance().GetPaidProductSet(set)) {
            SkinElement* element = engine::Instantiate(*skinElementTemplate, _skinsBase.get());
            if (!element) continue;
            element->gameObject()->SetActive(true);
            element->Initialize(this, std::move(descriptor));
            _skinElements.emplace_back(element);
            // Initialize already made the panel recheck its locked list, but this cell was not in
            // _skinElements yet. With three locked cells, the recheck during the third finds the
            // first two, and this line adds the third.
            if (element->State() == SkinElementState::Locked) _lockedElements.emplace_back(element);
        }
    }

    engine::StopCoroutine(_bounceRoutine);
    // A rebuild while open finds the flag set and adds nothing, so a single Remove is enough
    // later.
    if (!_isOnBackButtonStack) {
        BackButtonStack::Instance().Add(this);
        _isOnBackButtonStack = true;
    }
    _showRoutine = engine::StartCoroutine(this, ShowRoutine(this));
}

void SkinElementsHandler::ScaleInTwoSteps(engine::Transform* transform, engine::Object* owner,
                                          std::function<void()> done) {
    // Takes 0.45 seconds, after which `done` runs; callers use it to make a button pressable. The
    // owner is the tween target, so the panel's OnDisable also reaches tweens that move another
    // object's transform.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform, 1.15f, 0.25f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform, 1.0f, 0.2f).SetEase(Ease::InOutQuad))
        .AppendCallback(std::move(done))
        .SetTarget(owner);
}

engine::Routine SkinElementsHandler::ShowRoutine(Ref<SkinElementsHandler> self) {
    // Both buttons are disabled while they have no size, and each is enabled when its own entrance
    // ends. Without an offer the bonus button stays disabled.
    if (self->_closeButton) {
        self->_closeButton->SetEnabled(false);
        self->_closeButton->transform()->SetLocalScale(engine::Vector3::zero());
    }
    if (self->_bonusMoneyButton) self->_bonusMoneyButton->SetEnabled(false);
    if (self->_bonusMoneyBase) self->_bonusMoneyBase->SetLocalScale(engine::Vector3::zero());

    // A copy, because Initialize clears and refills the member and the loop is suspended between
    // cells.
    const std::vector<Ref<SkinElement>> elements = self->_skinElements;
    for (const Ref<SkinElement>& element : elements) {
        if (element) element->Show(true);
        // Waits after the last cell too. Four cells start at about 0, 0.1, 0.2 and 0.3 seconds;
        // the offer follows at 0.5 and the close button at 1.0, or at 0.9 without an offer. The
        // close button can be pressed 0.45 seconds after it starts.
        co_yield engine::WaitForSecondsRealtime(kCellInterval);
        if (!self) co_return;
    }

    if (self->NeedShowBonusCash()) {
        co_yield engine::WaitForSecondsRealtime(kCellInterval);
        if (!self) co_return;
        if (self->_bonusMoneyBase) {
            Ref<RewardedVideoButton> bonusButton = self->_bonusMoneyButton;
            ScaleInTwoSteps(self->_bonusMoneyBase.get(), self.get(), [bonusButton] {
                if (bonusButton) bonusButton->SetEnabled(true);
            });
        }
    }

    co_yield engine::WaitForSecondsRealtime(kCloseDelay);
    if (!self) co_return;
    if (self->_closeButton) {
        Ref<AnimatedButton> closeButton = self->_closeButton;
        ScaleInTwoSteps(closeButton->transform(), self.get(), [closeButton] {
            if (closeButton) closeButton->SetEnabled(true);
        });
    }
    if (!self->_lockedElements.empty())
        self->_bounceRoutine = engine::StartCoroutine(self.get(), BounceRoutine(self));
}

engine::Routine SkinElementsHandler::BounceRoutine(Ref<SkinElementsHandler> self) {
    while (self) {
        co_yield engine::WaitForSecondsRealtime(engine::Random::Range(kBounceMin, kBounceMax));
        if (!self) co_return;
        const auto& locked = self->_lockedElements;
        // Goes on waiting instead of ending: previewing the last locked cell empties the list, and
        // unselecting it fills the list again.
        if (locked.empty()) continue;
        // The upper bound is exclusive: with three cells the index is 0, 1 or 2. The reference
        // into the list is not used across a wait, since a recheck rebuilds the list.
        const Ref<SkinElement>& element =
            locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
        if (element) element->Bounce();
    }
}

void SkinElementsHandler::Hide(std::function<void()> callback) {
    engine::StopCoroutine(_showRoutine);
    // Done at once, not after the animation, so a back key pressed during the hide no longer comes
    // to this panel.
    LeaveBackButtonStack();

    // Each cell gets a copy of oneHidden; the shared pointers let all copies count down one number
    // and keep the callback alive after this method returns.
    auto remaining = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    auto oneHidden = [remaining, done] {
        if (--*remaining == 0 && *done) (*done)();
    };
    // Only live cells are counted, and the count is complete before the first Hide. With three
    // cells it runs 3, 2, 1, 0, and the third one calls back.
    std::vector<SkinElement*> elements;
    for (const Ref<SkinElement>& element : _skinElements) {
        if (element) elements.push_back(element.get());
    }
    *remaining = static_cast<int>(elements.size());
    if (elements.empty() && *done) (*done)();
    for (SkinElement* element : elements) element->Hide(oneHidden, true);

    for (engine::Transform* part :
         {_bonusMoneyBase.get(), _closeButton ? _closeButton->transform() : nullptr}) {
        if (!part) continue;
        // A part that never appeared has scale 0, and 0 times 1.15 is still 0, so it does not
        // flash up.
        engine::Tweens::NewSequence()
            .Append(engine::DOScale(part, part->localScale() * 1.15f, 0.2f).SetEase(Ease::InQuad))
            .Append(engine::DOScale(part, 0.0f, 0.25f).SetEase(Ease::OutQuad))
            .SetTarget(this);
    }
}

void SkinElementsHandler::LeaveBackButtonStack() {
    // Hide comes here first and OnDisable again when the panel is switched off; the flag turns the
    // second call into nothing.
    if (!_isOnBackButtonStack) return;
    BackButtonStack::Instance().Remove(this);
    _isOnBackButtonStack = false;
}

void SkinElementsHandler::OnBackButtonPressed(IBackButtonPressedEventArgs&) {
    if (_closeButton) _closeButton->onClick.Raise();
}

void SkinElementsHandler::SelectSkinButton(SkinElement* skinElement, SkinElementState selectionState,
                                           bool animatedUnselect, bool animatedSelect,
                                           std::function<void()> selectionCallback) {
    if (!skinElement) return;
    // Unselecting comes first because both may be the same cell: a bought preview goes from
    // Preview through Unlocked to Selected. In the other order it would end as Unlocked.
    if (SkinElement* previous = _selectedSkinElement.get()) previous->Unselect(animatedUnselect);
    // Previews are tracked too. With A selected, a tap on locked B makes A Unlocked and B Preview
    // while the statistics still name A; a tap on C then puts B back to Locked.
    _selectedSkinElement = skinElement;
    skinElement->SetState(selectionState, std::move(selectionCallback), animatedSelect);
    skinElement->SwitchSkinButton(selectionState, true);
}

void SkinElementsHandler::SomeSkinWasPurchased(HousePartSetType housePartSetType, bool isFirstElementOfSet) {
    GameStatistics& statistics = GameStatistics::Instance();
    if (_productSetSelectionButton) _productSetSelectionButton->SetIsAnyNewProductOfSetWasPurchase(true);
    // Worked out by the cell before it recorded the payment; a further variant of a set that
    // already counts adds nothing to the room.
    if (isFirstElementOfSet) {
        if (HomeHandler* home = HomeHandler::Instance())
            home->HouseRoomsHandler().ProductWasPurchased(housePartSetType);
    }
    // The first recorded purchase switches the bonus offer on. The flag is set before the save
    // below, so it goes out together with the purchase.
    if (!statistics.HomeFirstProductWasBought()) {
        statistics.SetHomeFirstProductWasBought(true);
        _bonusMoneyButtonEnabled = true;
    }
    // Everything the purchase changed is on disk before anyone hears of it.
    statistics.Save();
    OnSomeSkinWasPurchased.Raise(true);
}

void SkinElementsHandler::RecheckLockedElements() {
    // Rebuilt from _skinElements rather than patched, which keeps the set's order and rules out
    // duplicates.
    _lockedElements.clear();
    for (const Ref<SkinElement>& element : _skinElements) {
        if (element && element->State() == SkinElementState::Locked) _lockedElements.push_back(element);
    }
}

void SkinElementsHandler::BounceBonusMoneyBtn() {
    if (!_bounceBonusMoney) return;
    engine::Transform* part = _bounceBonusMoney.get();
    // Two beats, 0.4 seconds in all, ending at scale 1. It must not move _bonusMoneyBase, whose
    // zero scale hides the offer: ending at 1 would reveal it.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(part, 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(part, 1.0f, 0.1f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(part, 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(part, 1.0f, 0.1f).SetEase(Ease::InOutQuad))
        .SetUpdate(true)
        .SetTarget(this);
}

void SkinElementsHandler::OnBonusMoneyVideo(bool watched) {
    if (!watched) return;
    const int amount = BonusMoney();
    GameStatistics& statistics = GameStatistics::Instance();
    // Credited and saved before any animation, so leaving while the coins fly does not cost the
    // player the money.
    statistics.IncBucks(amount, "home_bonus_money");
    statistics.Save();

    const int count = ResourcesPuff::GetParticlesCountFor(amount, ResourceType::Bucks);
    // Time from the first coin leaving to the last: five coins have four gaps, a single coin has
    // none.
    const float time = static_cast<float>(count - 1) * ResourcesPuff::Delay;
    HUDManager* hud = HUDManager::Instance();
    if (!hud || !hud->BucksCounter() || !hud->BucksCounterImage() || !_bonuMoneyValueText) {
        // Without the counter, its image or the label there is no path for the coins, so the HUD
        // gets the amount without them.
        if (hud) hud->AddBucks(amount, false, 0);
        return;
    }
    Ref<HUDManager> hudRef = hud;
    Ref<SkinElementsHandler> self = this;
    ResourcesPuff::Show(
        count, _bonuMoneyValueText->transform(), hud->BucksCounter()->parent(),
        hud->BucksCounterImage()->position(), ResourceType::Bucks,
        [hudRef, amount, time] {
            // Needs only the HUD, so the counter can still run up after the panel has gone.
            if (hudRef) hudRef->AddBucks(amount, true, time + kCoinTravel);
        },
        [hudRef, self] {
            if (!hudRef || !hudRef->BucksCounter() || !self) return;
            // The panel is the tween's target, so its OnDisable ends this bounce as well.
            TweenPresets::DOBounceSimple(hudRef->BucksCounter(), kCounterBounceScale, kCounterBounceSeconds,
                                         0)
                .SetEase(Ease::OutQuart)
                .SetTarget(self.get());
        },
        nullptr);
}
