#pragma once
// The look shop, in a scene of its own named "LookShopScreen": the hero's hats and suits in two tabs,
// each a scrolling grid of cells (CollectionButton). Owned looks are worn with a tap, which dresses
// the hero model of the screen at once; won looks cost one advertisement. The shop opens on the tab
// shown last in this run (Hats the first time), clears the new-look badge of every tab it shows, and
// on closing saves the progress (the worn look with it) and raises LookShopWasClosed, so that the
// heroes of the game dress again.
#include <cstddef>
#include <string>
#include <vector>

#include "characters/PlayerCharacter.h"
#include "foundation/CharacterLookItemSettings.h"
#include "foundation/LookType.h"
#include "level/LookShopScreenServices.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "screens/CollectionButton.h"
#include "screens/LookShopButton.h"
#include "ui/AnimatedButton.h"
#include "ui/UIScreen.h"

class LookShopScreen : public UIScreen<LookShopScreen, std::nullptr_t, std::nullptr_t>,
                       public LookShopScreenServices {
public:
    using Cells = std::vector<engine::Ref<CollectionButton>>;

    // The tab shown last in this run; None until the shop first opens. Not saved.
    inline static LookType lastActiveType = LookType::None;

    // Set in the scene.
    engine::Ref<PlayerCharacter> uiChracter;
    engine::Ref<AnimatedButton> _backButton;
    engine::Ref<LookShopButton> _hatsBtn;
    engine::Ref<LookShopButton> _suitsBtn;
    engine::Ref<CollectionButton> _collectionButtonTemplate;
    engine::Ref<engine::ScrollRect> _hatsScrollView;
    engine::Ref<engine::ScrollRect> _suitsScrollView;
    engine::Ref<engine::GridLayoutGroup> _hatsScrollContentGrid;
    engine::Ref<engine::GridLayoutGroup> _suitssScrollContentGrid;

    // The shown tab; a new one swaps the tab buttons and scroll views and shows its cells.
    LookType Type() const { return _type; }
    void SetType(LookType value);

    // The shown tab's parts; none (null, empty) while no tab is shown.
    CollectionButton* CurrentClothSelected() const;
    const Cells& CurrentCoolectionItems() const;
    engine::ScrollRect* CurrentScrollView() const;
    engine::GridLayoutGroup* CurrentScrollContentGrid() const;
    const std::vector<CharacterLookItemSettings>* CurrentLookItemSettings() const;

    // The order of a tab's cells: the default look first, then the owned looks in the order they
    // were gained, then the won ones in the order they were won, then the rest in list order.
    static std::vector<const CharacterLookItemSettings*> SortedLookItemSettings(
        const std::vector<CharacterLookItemSettings>& source, const std::vector<std::string>& paidIds,
        const std::vector<std::string>& unlockedIds);

    // A cell was tapped: it becomes the worn look of its tab.
    void OnClickShopItem(CollectionButton* cell, const std::string& id);

    using UIScreen::Close;
    // Saves, raises LookShopWasClosed once, then closes.
    void Close(Result result) override;
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    void Start() override;

    static void Describe(engine::json::Members<LookShopScreen>& m);
    static std::vector<std::string> RequiredReferences();

private:
    LookShopButton* TabButton(LookType type) const;
    engine::ScrollRect* ScrollView(LookType type) const;
    Cells* Items(LookType type);
    engine::Ref<CollectionButton>* Selected(LookType type);
    static const std::vector<CharacterLookItemSettings>* LookItems(LookType type);

    void ShowTab();
    void CreateCells(LookType type);
    static CollectionButtonState StateOf(const std::string& id);
    void ScrollToSelected();
    void RefreshBadges();

    LookType _type = LookType::None;
    Cells _hatsItems;
    Cells _suitsItems;
    engine::Ref<CollectionButton> _hatSelected;
    engine::Ref<CollectionButton> _suitsSelected;
    bool _closing = false;
    std::vector<engine::Subscription> _subscriptions;
};
