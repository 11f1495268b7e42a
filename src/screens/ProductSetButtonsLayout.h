#pragma once
// The product-set buttons of one home visit, kept by the home screen: per room the buttons of the
// sets sold for money and of the bought story sets, the rule that decides which sets get a button
// (per room, in the settings' order and in pairs, only the first pair that still holds an unbought set
// besides the sets already bought), the current pair of the room the hero stands in, showing and
// hiding per room, the all/current switcher and the tap that opens the variant panel.
//
// Buttons come from HousePartsHandler::Create and are held by weak handles: a button whose object is
// gone is skipped everywhere. A walk never removes a button; DestroyPaidButtons (the day starts) and
// DestroyAllButtons (the screen's OnDestroy) do. Taps reach the layout only while it lives.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/HousePartSetType.h"
#include "foundation/RoomType.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"

class HouseRoom;
class HouseRoomsHandler;
class IPaidProduct;
class ProductSetSelectButton;

class ProductSetButtonsLayout {
public:
    using ButtonList = std::vector<engine::Ref<ProductSetSelectButton>>;
    // Rooms in the order they were first added.
    using ButtonsByRoom = engine::OrderedMap<RoomType, ButtonList>;

    // What the layout asks of the screen that keeps it.
    struct Hooks {
        // A story step runs (Meta::IsStoryActive); an empty function counts as none.
        std::function<bool()> isStoryActive;
        // Opens the variant panel for a button's set (HomeScreen::ShowButtonItemsWithPaidProduct).
        std::function<void(std::shared_ptr<IPaidProduct>)> showButtonItemsWithPaidProduct;
    };

    explicit ProductSetButtonsLayout(Hooks hooks);
    ProductSetButtonsLayout(const ProductSetButtonsLayout&) = delete;
    ProductSetButtonsLayout& operator=(const ProductSetButtonsLayout&) = delete;

    // Adds the buttons the settings' order and the saved purchases call for to both dictionaries;
    // never removes one. Nothing without the home scene's handler.
    void CreateNewAvailableProductSetSelectButtons();
    // The unbought buttons of the room's last pair; none for None, a missing or an empty list.
    static std::optional<ButtonList> GetActiveProductSetSelectButton(RoomType room,
                                                                     const ButtonsByRoom& dictionary);
    // Takes the current pair of the hero's current room from the paid dictionary.
    void UpdateActiveProductSetSelectionButtons();
    // Shows or hides every button of the room (allProducts) or the current pair.
    void InternalSetButtonsActive(RoomType room, bool active, bool allProducts);
    // After a story and after the variant panel closes: new buttons, the current pair, and (unless a
    // story step runs) the room's buttons as the switcher has them.
    void TryShowNextProductSetSelectButtons();
    // The switcher's click: all buttons of the hero's room, or the current pair.
    void SwitchProductSetSelectButtonsState();
    // A button's tap: opens the panel for the set's paid button, then for its meta button.
    void ShowButtonItems(HousePartSetType set);
    // HouseRoomsHandler::OnRoomActivated.
    void OnRoomActivated(HouseRoom* room, bool activated, bool activeRoomChanged);
    // Follows the rooms handler's room activation until this layout goes or Unsubscribe is called.
    void SubscribeRoomActivation(HouseRoomsHandler& rooms);
    void UnsubscribeRoomActivation() { _roomActivated.Reset(); }

    // Shows every button of the current pair (the screen's first show).
    void ShowActiveButtons();
    // Hides every button of the hero's current room in both dictionaries (a story or the panel).
    void HideActiveRoomButtons();

    // The day starts: the paid buttons' objects are destroyed and the paid dictionary is emptied.
    void DestroyPaidButtons();
    // The screen goes: the objects of all buttons of both dictionaries are destroyed.
    void DestroyAllButtons();

    const ButtonsByRoom& PaidProductSetSelectionButtons() const { return _paidProductSetSelectionButtons; }
    const ButtonsByRoom& MetaProductSetSelectionButtons() const { return _metaProductSetSelectionButtons; }
    const std::optional<ButtonList>& ActiveProductSetSelectionButtons() const {
        return _activeProductSetSelectionButtons;
    }
    bool IsAvailableElementsBubblesShown() const { return _isAvailableElementsBubblesShown; }

private:
    bool IsStoryActive() const { return _hooks.isStoryActive && _hooks.isStoryActive(); }
    // The hero's current room; None without the home scene's handler.
    static RoomType CurrentRoom();
    // A button for the set at the end of the list unless the list has one already.
    void AddButton(ButtonList& list, HousePartSetType set, RoomType room);
    static void DestroyButtons(ButtonsByRoom& dictionary);

    Hooks _hooks;
    ButtonsByRoom _paidProductSetSelectionButtons;
    ButtonsByRoom _metaProductSetSelectionButtons;
    std::optional<ButtonList> _activeProductSetSelectionButtons;
    bool _isAvailableElementsBubblesShown = false;
    engine::Subscription _roomActivated;
    // Buttons outlive the layout in their pool until their destruction is carried out; their taps
    // reach it only while it lives.
    std::shared_ptr<ProductSetButtonsLayout*> _self;
};
