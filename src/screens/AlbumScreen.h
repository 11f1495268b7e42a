#pragma once
// The album of story photos, in a scene of its own named "AlbumScreen", opened from the home screen:
// one picture for every story that has an album entry, in the order of the stories, four to a page.
// The player pages with the right arrow (from the last page back to the first) or by swiping, and the
// dots under the panel mark the page. An album without any entry has no page: its cells stay hidden
// and paging does nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/MetaSettings.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/AlbumPicture.h"
#include "ui/AnimatedButton.h"
#include "ui/UIScreen.h"
#include "ui/UISwipeGestureHandler.h"

class AlbumScreen : public UIScreen<AlbumScreen, std::nullptr_t, std::nullptr_t> {
public:
    static constexpr int PicturesPerPage = 4;
    // Later pages bring their cells in one after the other, this far apart.
    static constexpr float PictureStagger = 0.15f;

    // Set in the scene.
    engine::Ref<engine::Image> _shadow;
    // The album panel; its transform slides and squashes.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<AnimatedButton> _backButton;
    engine::Ref<engine::Text> _name;
    std::vector<engine::Ref<AlbumPicture>> _pictures;
    engine::Ref<AnimatedButton> _rghtButton;
    engine::Ref<engine::Image> _pointTemplate;
    engine::Color _unselectedColor = engine::Color::white();
    engine::Color _selectedColor = engine::Color::red();
    engine::Ref<engine::Transform> _pointBase;
    engine::Ref<UISwipeGestureHandler> _swipeGestureHandler;

    // The shown page; a different one fills the cells and recolours the dots.
    int PageIdx() const { return _pageIdx; }
    void SetPageIdx(int value);
    int PageCount() const { return _pageCount; }
    const std::vector<AlbumSettings>& MetaAlbumSettings() const { return _metaAlbumSettings; }
    const std::vector<engine::Ref<engine::Image>>& Points() const { return _points; }

    // The next page, from the last back to the first; the previous one, from the first to the last.
    void MoveRight();
    void MoveLeft();
    // A swipe to the left turns to the next page, one to the right to the previous one.
    void OnSwiped(engine::Vector2 direction);

    using UIScreen::Close;
    // Plays the hide animation, then closes; once.
    void Close(Result result) override;
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    void Awake() override;

    static void Describe(engine::json::Members<AlbumScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(std::nullptr_t) override;
    void OnDestroy() override;

private:
    void CollectAlbumSettings();
    void CreatePoints();
    void UpdatePage();
    void UpdatePoins();
    engine::Transform* Panel() const;
    void PrepareShow();
    static engine::Routine ShowRoutine(engine::Ref<AlbumScreen> self);
    void PopButton(AnimatedButton* button);

    std::vector<engine::Ref<engine::Image>> _points;
    std::vector<AlbumSettings> _metaAlbumSettings;
    bool firstUpdatePage = true;
    float _startXPos = 0;
    int _pageCount = 0;
    int _pageIdx = -1;
    bool _closing = false;
    std::vector<engine::Subscription> _subscriptions;
};
