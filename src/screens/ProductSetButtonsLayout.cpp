/*
 * Manages the home's product set buttons, kept by room in two maps: sets sold in the order of the
 * settings, and meta sets that are already paid. A walk over the settings adds the missing
 * buttons, the unbought ones of the last pair become the active selection, and
 * InternalSetButtonsActive shows or hides either that selection or the whole room. The selection
 * goes by position in the list, so the walk must run before it. A tapped button leads back to
 * ShowButtonItems, which passes a handle on the button to the hook. While a story is active,
 * buttons are still created but not shown from here.
 */
#include "screens/ProductSetButtonsLayout.h"

#include <algorithm>
#include <utility>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/HomeHandler.h"
#include "home/HouseRoom.h"
#include "home/IPaidProduct.h"
#include "home/ProductSetSelectButton.h"
#include "platform/GameObject.h"

namespace {

// The variant panel keeps what it sells by shared pointer; a button belongs to its scene, so the panel
// gets a handle that reads the button while it lives and keeps the set it was opened for.
class ButtonPaidProduct : public IPaidProduct {
public:
    explicit ButtonPaidProduct(ProductSetSelectButton* button)
        : _button(button), _type(button->HouseType()) {}

    HousePartSetType HouseType() const override { return _type; }
    bool IsAnyNewProductOfSetWasPurchase() const override {
        return _button ? _button->IsAnyNewProductOfSetWasPurchase() : _purchased;
    }
    void SetIsAnyNewProductOfSetWasPurchase(bool value) override {
        _purchased = value;
        if (_button) _button->SetIsAnyNewProductOfSetWasPurchase(value);
    }

private:
    engine::Ref<ProductSetSelectButton> _button;
    HousePartSetType _type;
    // Answers once the button is gone: the last value written through this handle, not one set on
    // the button directly.
    bool _purchased = false;
};

bool IsPaid(HousePartSetType set) {
    return GameStatistics::Instance().IsProductTypePaid(set);
}

bool HasButtonOf(const ProductSetButtonsLayout::ButtonList& list, HousePartSetType set) {
    return std::any_of(list.begin(), list.end(), [set](const engine::Ref<ProductSetSelectButton>& button) {
        // A button that no longer lives does not count, so AddButton can create one for its set
        // again.
        return button && button->HouseType() == set;
    });
}

void SetShown(const ProductSetButtonsLayout::ButtonList& list, bool active) {
    // Copied: showing a button may run code that adds to the list.
    ProductSetButtonsLayout::ButtonList buttons = list;
    for (const auto& button : buttons) {
        if (!button) continue;
        if (active) {
            button->Show();
        } else {
            button->Hide();
        }
    }
}

ProductSetSelectButton* FindButton(const ProductSetButtonsLayout::ButtonsByRoom& dictionary,
                                   HousePartSetType set) {
    for (const auto& [room, list] : dictionary) {
        for (const auto& button : list) {
            if (button && button->HouseType() == set) return button.get();
        }
    }
    return nullptr;
}

}  // namespace

ProductSetButtonsLayout::ProductSetButtonsLayout(Hooks hooks)
    : _hooks(std::move(hooks)), _self(std::make_shared<ProductSetButtonsLayout*>(this)) {}

RoomType ProductSetButtonsLayout::CurrentRoom() {
    HomeHandler* home = HomeHandler::Instance();
    return home ? home->HouseRoomsHandler().ActiveRoomType() : RoomType::None;
}

void ProductSetButtonsLayout::AddButton(ButtonList& list, HousePartSetType set, RoomType room) {
    if (HasButtonOf(list, set)) return;
    HomeHandler* home = HomeHandler::Instance();
    if (!home) return;
    // A button may outlive the layout, so its tap handler holds only a weak pointer; once _self is
    // gone, lock fails and the tap does nothing.
    std::weak_ptr<ProductSetButtonsLayout*> self = _self;
    ProductSetSelectButton* button =
        home->HousePartsHandler().Create(set, room, nullptr, [self](HousePartSetType tapped) {
            if (auto layout = self.lock()) (*layout)->ShowButtonItems(tapped);
        });
    // When Create returns null the list stays as it was, and the next walk tries the set again.
    if (button) list.emplace_back(button);
}

void ProductSetButtonsLayout::CreateNewAvailableProductSetSelectButtons() {
    HomeHandler* home = HomeHandler::Instance();
    if (!home) return;
    const ::HouseRoomsHandler& rooms = home->HouseRoomsHandler();
    const GameSettings& settings = GameSettings::Instance();

    for (const RoomPartsContainer& entry : settings.RoomPaidProductsOrder()) {
        RoomType room = entry.Type();
        // The list is made only once, so repeated walks keep the buttons they have and add what is
        // missing. It also guarantees that Find below has a list to return.
        if (!_paidProductSetSelectionButtons.Contains(room)) _paidProductSetSelectionButtons.Set(room, {});
        const std::vector<HousePartSetType>& sets = entry.PaidProducts();
        // k: whether the room's walk has met its first unbought set.
        int k = 0;
        // Sets are offered in pairs by position: 0 with 1, 2 with 3. Take A, B, C, D, all
        // available: while A or B is unbought, the walk ends after adding B; once both are bought,
        // it goes on to add C and D.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            HousePartSetType set = sets[i];
            // An unavailable set leaves k alone but still takes up its index, so the odd and even
            // test below goes by the place in the settings, not by the number of buttons.
            if (!rooms.IsProductAvailable(set)) continue;
            bool paid = IsPaid(set);
            // Looked up again: creating a button may run code that adds rooms.
            AddButton(*_paidProductSetSelectionButtons.Find(room), set, room);
            if (paid) {
                // An earlier set is still unbought, so the sets after this one have to wait,
                // although this one is paid and has its button.
                if (k > 0) break;
                continue;
            }
            if (k == 0) {
                k = 1;
                // An odd index is the second of its pair, so no partner follows; after an even one
                // the walk goes on to look at the partner.
                if (i % 2 == 1) break;
            } else {
                break;
            }
        }
    }

    // Order plays no part for meta sets: an unpaid or unavailable one is passed over without
    // ending the walk.
    for (const RoomPartsContainer& entry : settings.RoomMetaProducts()) {
        RoomType room = entry.Type();
        if (!_metaProductSetSelectionButtons.Contains(room)) _metaProductSetSelectionButtons.Set(room, {});
        for (HousePartSetType set : entry.PaidProducts()) {
            if (rooms.IsProductAvailable(set) && IsPaid(set)) {
                AddButton(*_metaProductSetSelectionButtons.Find(room), set, room);
            }
        }
    }
}

std::optional<ProductSetButtonsLayout::ButtonList> ProductSetButtonsLayout::GetActiveProductSetSelectButton(
    RoomType room, const ButtonsByRoom& dictionary) {
    if (room == RoomType::None) return std::nullopt;
    const ButtonList* list = dictionary.Find(room);
    if (!list || list->empty()) return std::nullopt;
    // With 4 buttons the pair starts at index 2; with 3 the last one, also index 2, stands alone.
    // The list is not empty here, so neither subtraction can wrap below zero.
    std::size_t n = list->size();
    // Every walk appends its pair last.
    std::size_t start = n % 2 == 0 ? n - 2 : n - 1;
    ButtonList pair;
    for (std::size_t i = start; i < n; ++i) {
        const auto& button = (*list)[i];
        // With C bought and D not, only D is returned; with both bought the result is no value
        // rather than an empty list.
        if (button && !IsPaid(button->HouseType())) pair.push_back(button);
    }
    if (pair.empty()) return std::nullopt;
    return pair;
}

void ProductSetButtonsLayout::UpdateActiveProductSetSelectionButtons() {
    _activeProductSetSelectionButtons =
        GetActiveProductSetSelectButton(CurrentRoom(), _paidProductSetSelectionButtons);
}

// The room matters only with allProducts; without it the stored selection is used, whichever room
// it was made for. That is why ShowActiveButtons can pass None.
void ProductSetButtonsLayout::InternalSetButtonsActive(RoomType room, bool active, bool allProducts) {
    if (!allProducts) {
        if (_activeProductSetSelectionButtons) SetShown(*_activeProductSetSelectionButtons, active);
        return;
    }
    if (const ButtonList* paid = _paidProductSetSelectionButtons.Find(room)) SetShown(*paid, active);
    if (const ButtonList* meta = _metaProductSetSelectionButtons.Find(room)) SetShown(*meta, active);
}

void ProductSetButtonsLayout::TryShowNextProductSetSelectButtons() {
    // Creation comes first because the selection reads the end of the room's list. Both steps also
    // run during a story; only the showing is held back.
    CreateNewAvailableProductSetSelectButtons();
    UpdateActiveProductSetSelectionButtons();
    if (!IsStoryActive()) InternalSetButtonsActive(CurrentRoom(), true, _isAvailableElementsBubblesShown);
}

void ProductSetButtonsLayout::SwitchProductSetSelectButtonsState() {
    RoomType room = CurrentRoom();
    if (room == RoomType::None) return;
    bool wasShown = _isAvailableElementsBubblesShown;
    _isAvailableElementsBubblesShown = !wasShown;
    if (wasShown) {
        // Hides the whole room, then shows the active selection again. The order matters, as the
        // selection is part of what the first call hides.
        InternalSetButtonsActive(room, false, true);
        InternalSetButtonsActive(room, true, false);
    } else {
        InternalSetButtonsActive(room, true, true);
    }
}

void ProductSetButtonsLayout::ShowButtonItems(HousePartSetType set) {
    if (!_hooks.showButtonItemsWithPaidProduct) return;
    if (ProductSetSelectButton* paid = FindButton(_paidProductSetSelectionButtons, set)) {
        _hooks.showButtonItemsWithPaidProduct(std::make_shared<ButtonPaidProduct>(paid));
    }
    // Searched after the first opening: the panel ends on the meta button when there is one.
    if (ProductSetSelectButton* meta = FindButton(_metaProductSetSelectionButtons, set)) {
        _hooks.showButtonItemsWithPaidProduct(std::make_shared<ButtonPaidProduct>(meta));
    }
}

void ProductSetButtonsLayout::OnRoomActivated(HouseRoom* room, bool activated, bool /*activeRoomChanged*/) {
    if (IsStoryActive() || !room) return;
    RoomType type = room->RoomType();
    if (type == RoomType::None) return;
    const ButtonList* paid = _paidProductSetSelectionButtons.Find(type);
    if (!paid || paid->empty()) return;
    if (activated) {
        // Uses the room from the event instead of CurrentRoom, so the result does not depend on
        // when the home switches its active room.
        _activeProductSetSelectionButtons =
            GetActiveProductSetSelectButton(type, _paidProductSetSelectionButtons);
        InternalSetButtonsActive(type, true, _isAvailableElementsBubblesShown);
    } else {
        // Hides the whole room whatever the toggle says, since either state may have left buttons
        // showing.
        InternalSetButtonsActive(type, false, true);
    }
}

void ProductSetButtonsLayout::SubscribeRoomActivation(HouseRoomsHandler& rooms) {
    // Unlike the tap handlers, this one captures a bare this, so it relies on the subscription
    // ending no later than the layout.
    _roomActivated = rooms.OnRoomActivated.Subscribe(
        [this](HouseRoom* room, bool activated, bool changed) { OnRoomActivated(room, activated, changed); });
}

void ProductSetButtonsLayout::ShowActiveButtons() {
    InternalSetButtonsActive(RoomType::None, true, false);
}

void ProductSetButtonsLayout::HideActiveRoomButtons() {
    InternalSetButtonsActive(CurrentRoom(), false, true);
}

// Destroys the buttons' game objects and passes over entries whose button is already gone;
// emptying the map is left to the caller.
void ProductSetButtonsLayout::DestroyButtons(ButtonsByRoom& dictionary) {
    for (const auto& [room, list] : dictionary) {
        for (const auto& button : list) {
            if (button) engine::Destroy(button->gameObject());
        }
    }
}

void ProductSetButtonsLayout::DestroyPaidButtons() {
    DestroyButtons(_paidProductSetSelectionButtons);
    // With the map empty, the next walk builds the paid buttons from the start. Meta buttons and
    // the active selection are not touched here.
    _paidProductSetSelectionButtons = {};
}

void ProductSetButtonsLayout::DestroyAllButtons() {
    DestroyButtons(_paidProductSetSelectionButtons);
    DestroyButtons(_metaProductSetSelectionButtons);
}
