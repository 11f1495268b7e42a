/*
 * Runs the look shop's two tabs from one piece of state, the current look type, through which the
 * helpers at the end pick the matching button, scroll view, cells and selection. Start subscribes
 * the buttons and chooses the first tab; SetType swaps the visible parts and hands over to
 * ShowTab, which builds a tab's cells when it has none, scrolls and updates the badges. Taps on
 * cells write the worn look into the shared GameStatistics and dress the model. Close saves those
 * statistics before it tells listeners that the shop is closed.
 */
#include "screens/LookShopScreen.h"

#include <algorithm>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsHelper.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(LookShopScreen);

void LookShopScreen::Describe(engine::json::Members<LookShopScreen>& m) {
    DescribeScreen(m);
    // The keys follow the field names letter for letter, odd spellings included, so a key changed
    // here alone no longer matches data written with the old one.
    m.Field("uiChracter", &LookShopScreen::uiChracter)
        .Field("_backButton", &LookShopScreen::_backButton)
        .Field("_hatsBtn", &LookShopScreen::_hatsBtn)
        .Field("_suitsBtn", &LookShopScreen::_suitsBtn)
        .Field("_collectionButtonTemplate", &LookShopScreen::_collectionButtonTemplate)
        .Field("_hatsScrollView", &LookShopScreen::_hatsScrollView)
        .Field("_suitsScrollView", &LookShopScreen::_suitsScrollView)
        .Field("_hatsScrollContentGrid", &LookShopScreen::_hatsScrollContentGrid)
        .Field("_suitssScrollContentGrid", &LookShopScreen::_suitssScrollContentGrid);
}

std::vector<std::string> LookShopScreen::RequiredReferences() {
    // The hero model, uiChracter, is not listed: the shop works without it, and the code that
    // dresses it checks for null.
    return {"_backButton",
            "_hatsBtn",
            "_suitsBtn",
            "_collectionButtonTemplate",
            "_hatsScrollView",
            "_suitsScrollView",
            "_hatsScrollContentGrid",
            "_suitssScrollContentGrid"};
}

// The subscriptions are held in _subscriptions, since their handlers capture this screen. SetType
// comes last and always has work to do here, because _type is still None and the value passed
// never is.
void LookShopScreen::Start() {
    if (_backButton) _subscriptions.push_back(_backButton->onClick.Subscribe([this] { Close(); }));
    if (_hatsBtn && _hatsBtn->Button())
        _subscriptions.push_back(_hatsBtn->Button()->onClick.Subscribe([this] { SetType(LookType::Hats); }));
    if (_suitsBtn && _suitsBtn->Button())
        _subscriptions.push_back(
            _suitsBtn->Button()->onClick.Subscribe([this] { SetType(LookType::Suits); }));
    RefreshBadges();
    SetType(lastActiveType == LookType::None ? LookType::Hats : lastActiveType);
}

void LookShopScreen::SetType(LookType value) {
    // Choosing the shown tab again changes nothing: no second scroll, and no badge refresh.
    if (value == _type) return;
    // The old tab's parts are looked up through _type, so they must be switched off before _type
    // takes the new value. On the first call _type is None, both lookups give null and nothing is
    // switched off.
    if (LookShopButton* old = TabButton(_type)) old->Unselect();
    if (engine::ScrollRect* old = ScrollView(_type)) old->gameObject()->SetActive(false);
    _type = value;
    if (LookShopButton* shown = TabButton(_type)) shown->Select();
    ShowTab();
}

// Brings the tab in _type on screen. The order matters: the view is activated, then its cells are
// made, and only then is there a selection to scroll to.
void LookShopScreen::ShowTab() {
    if (_type == LookType::None) return;
    lastActiveType = _type;
    if (engine::ScrollRect* view = CurrentScrollView()) view->gameObject()->SetActive(true);
    // Cells are made on the first showing and reused afterwards. A tab that is still empty, for
    // example because its template was not set, is tried again at the next showing.
    if (Items(_type)->empty()) CreateCells(_type);
    ScrollToSelected();
    // The badges are drawn before the shown tab's list is cleared: its count stays until the next
    // switch.
    RefreshBadges();
    // Showing a tab counts as seeing its new looks. With two new hats the badge reads 2 while the
    // hats are shown, and 0 once a switch to the suits refreshes it from the emptied list.
    GameStatistics& statistics = GameStatistics::Instance();
    (_type == LookType::Suits ? statistics.NewUnlockSuitProducts() : statistics.NewUnlockHatProducts())
        .clear();
}

// Fills one tab with a cell per look, in sorted order, and records which cell is worn. It leaves
// the tab empty when the view, its content, the look list or the template is absent;
// LookType::None ends there too, as it has no view.
void LookShopScreen::CreateCells(LookType type) {
    engine::ScrollRect* view = ScrollView(type);
    const std::vector<CharacterLookItemSettings>* source = LookItems(type);
    if (!view || !view->content() || !source || !_collectionButtonTemplate) return;
    GameStatistics& statistics = GameStatistics::Instance();
    const std::vector<std::string>& paid =
        type == LookType::Suits ? statistics.PaidSuitProducts() : statistics.PaidHatProducts();
    std::vector<const CharacterLookItemSettings*> sorted =
        SortedLookItemSettings(*source, paid, statistics.UnlockProducts());
    Cells& cells = *Items(type);
    bool someUnlocked = false;
    for (int index = 0; index < static_cast<int>(sorted.size()); ++index) {
        const CharacterLookItemSettings* item = sorted[index];
        // The cell is made directly under the scroll content and switched on explicitly, so the
        // template itself can stay inactive in the scene.
        auto* cell = engine::Instantiate(*_collectionButtonTemplate, view->content());
        cell->gameObject()->SetActive(true);
        cells.push_back(cell);
        _subscriptions.push_back(cell->OnClick.Subscribe(
            [this](CollectionButton* clicked, const std::string& id) { OnClickShopItem(clicked, id); }));
        CollectionButtonState state = StateOf(item->ID());
        cell->UpdateLookButton(index, item, state);
        // The selection comes from the saved statistics, so the worn look is known before the
        // player taps anything, and ScrollToSelected can use it right away.
        if (state == CollectionButtonState::selected) *Selected(type) = cell;
        someUnlocked = someUnlocked || state == CollectionButtonState::unlocked;
    }
    // Reported once per filled tab, however many cells are unlocked, and not at all when none is.
    if (someUnlocked) AdsHelper::TrackRewardedVideoState(CollectionPriceButton::Placement);
    // ShowTab calls ScrollToSelected straight after this, which reads the content's width; without
    // a rebuild now it could read the width from before the cells were added.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view->content());
}

// Paid is tested before unlocked, so a look on both lists counts as owned. The worn look is
// reported as selected only if it is also paid.
CollectionButtonState LookShopScreen::StateOf(const std::string& id) {
    GameStatistics& statistics = GameStatistics::Instance();
    if (statistics.IsProductPaid(id)) {
        bool worn = id == statistics.CurrentLookHat() || id == statistics.CurrentLookSuit();
        return worn ? CollectionButtonState::selected : CollectionButtonState::paid;
    }
    return statistics.IsProductUnlocked(id) ? CollectionButtonState::unlocked : CollectionButtonState::locked;
}

// Returns pointers into source, which must therefore outlive the result and not be resized
// meanwhile. For looks a, b, c, d with c and a paid and b unlocked, the order is a, c, b, d: a
// leads as the first entry and is not repeated when its id comes up among the paid ones.
std::vector<const CharacterLookItemSettings*> LookShopScreen::SortedLookItemSettings(
    const std::vector<CharacterLookItemSettings>& source, const std::vector<std::string>& paidIds,
    const std::vector<std::string>& unlockedIds) {
    std::vector<const CharacterLookItemSettings*> sorted;
    if (source.empty()) return sorted;
    // Entries are compared by address, not by id, so two entries that share an id both get a
    // place.
    auto taken = [&sorted](const CharacterLookItemSettings* item) {
        return std::find(sorted.begin(), sorted.end(), item) != sorted.end();
    };
    // An id that matches no entry is passed over, so statistics naming a look absent from this
    // list do no harm to the order.
    auto takeFirstWithId = [&](const std::string& id) {
        for (const CharacterLookItemSettings& item : source) {
            if (item.ID() == id && !taken(&item)) {
                sorted.push_back(&item);
                return;
            }
        }
    };
    sorted.push_back(&source.front());
    for (const std::string& id : paidIds) takeFirstWithId(id);
    for (const std::string& id : unlockedIds) takeFirstWithId(id);
    for (const CharacterLookItemSettings& item : source)
        if (!taken(&item)) sorted.push_back(&item);
    return sorted;
}

void LookShopScreen::OnClickShopItem(CollectionButton* cell, const std::string& id) {
    // The tab is found from the cell itself, not from _type; a cell that is not among the suits is
    // treated as a hat.
    LookType type =
        std::find(_suitsItems.begin(), _suitsItems.end(), Ref<CollectionButton>(cell)) != _suitsItems.end()
            ? LookType::Suits
            : LookType::Hats;
    Ref<CollectionButton>& selected = *Selected(type);
    // A tap on the worn look stops here, so nothing is written and the model is not dressed again.
    if (selected.get() == cell) return;
    if (selected) selected->Unselect();
    selected = cell;
    GameStatistics& statistics = GameStatistics::Instance();
    // Written with the next save, at the latest when the shop closes.
    if (type == LookType::Suits) {
        statistics.SetCurrentLookSuit(id);
        if (uiChracter) uiChracter->SetSuit(id);
    } else {
        statistics.SetCurrentLookHat(id);
        if (uiChracter) uiChracter->SetHat(id);
    }
}

void LookShopScreen::ScrollToSelected() {
    engine::ScrollRect* view = CurrentScrollView();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    CollectionButton* selected = CurrentClothSelected();
    if (!selected) {
        engine::Vector3 position = content->position();
        position.x = 0;
        content->SetPosition(position);
        return;
    }
    engine::GridLayoutGroup* grid = CurrentScrollContentGrid();
    float cellWidth = grid ? grid->cellSize.x : 0;
    // The clamp keeps the first cells from giving a negative offset. With cells 200 wide, Index 4
    // gives 200 * 3 = 600 and the content moves to x = -600; Index 0 gives -200, which becomes 0.
    float offset = engine::Mathf::Clamp(cellWidth * static_cast<float>(selected->Index - 1), 0.0f,
                                        content->rect().width);
    engine::Vector2 anchored = content->anchoredPosition();
    anchored.x = -offset;
    content->SetAnchoredPosition(anchored);
}

void LookShopScreen::RefreshBadges() {
    GameStatistics& statistics = GameStatistics::Instance();
    if (_hatsBtn && _hatsBtn->Badge())
        _hatsBtn->Badge()->SetCounter(static_cast<int>(statistics.NewUnlockHatProducts().size()));
    if (_suitsBtn && _suitsBtn->Badge())
        _suitsBtn->Badge()->SetCounter(static_cast<int>(statistics.NewUnlockSuitProducts().size()));
}

// The flag limits saving and the event to the first call, while each call still reaches the base
// class. It is set before the event, so a listener that closes the shop again does not raise it
// twice.
void LookShopScreen::Close(Result result) {
    if (!_closing) {
        _closing = true;
        // The worn look and the cleared badges are kept even if the game is killed right after.
        GameStatistics::Instance().Save();
        LookShopWasClosed.Raise();
    }
    UIScreen::Close(result);
}

void LookShopScreen::OnBackButtonPressed(IBackButtonPressedEventArgs&) {
    // The answer stays unset: the shop holds the key until its scene is gone.
    Close();
}

CollectionButton* LookShopScreen::CurrentClothSelected() const {
    switch (_type) {
        case LookType::Hats:
            return _hatSelected.get();
        case LookType::Suits:
            return _suitsSelected.get();
        default:
            return nullptr;
    }
}

const LookShopScreen::Cells& LookShopScreen::CurrentCoolectionItems() const {
    // The function returns a reference, so the empty list for no tab has to outlive the call.
    static const Cells none;
    switch (_type) {
        case LookType::Hats:
            return _hatsItems;
        case LookType::Suits:
            return _suitsItems;
        default:
            return none;
    }
}

engine::ScrollRect* LookShopScreen::CurrentScrollView() const {
    return ScrollView(_type);
}

engine::GridLayoutGroup* LookShopScreen::CurrentScrollContentGrid() const {
    switch (_type) {
        case LookType::Hats:
            return _hatsScrollContentGrid.get();
        case LookType::Suits:
            return _suitssScrollContentGrid.get();
        default:
            return nullptr;
    }
}

const std::vector<CharacterLookItemSettings>* LookShopScreen::CurrentLookItemSettings() const {
    return LookItems(_type);
}

LookShopButton* LookShopScreen::TabButton(LookType type) const {
    switch (type) {
        case LookType::Hats:
            return _hatsBtn.get();
        case LookType::Suits:
            return _suitsBtn.get();
        default:
            return nullptr;
    }
}

engine::ScrollRect* LookShopScreen::ScrollView(LookType type) const {
    switch (type) {
        case LookType::Hats:
            return _hatsScrollView.get();
        case LookType::Suits:
            return _suitsScrollView.get();
        default:
            return nullptr;
    }
}

// Anything but Suits gives the hats, None included, so callers must rule out None first, as
// ShowTab and CreateCells do. The same holds for Selected.
LookShopScreen::Cells* LookShopScreen::Items(LookType type) {
    return type == LookType::Suits ? &_suitsItems : &_hatsItems;
}

Ref<CollectionButton>* LookShopScreen::Selected(LookType type) {
    return type == LookType::Suits ? &_suitsSelected : &_hatSelected;
}

const std::vector<CharacterLookItemSettings>* LookShopScreen::LookItems(LookType type) {
    const CharacterClothesSettings& clothes = GameSettings::Instance().CharacterClothesSettingsList();
    switch (type) {
        case LookType::Hats:
            return &clothes.Hats();
        case LookType::Suits:
            return &clothes.Suits();
        default:
            return nullptr;
    }
}
