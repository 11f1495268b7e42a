/*
 * Pages through the album and plays its show and hide animations. Awake gathers the entries,
 * counts the pages, makes the dots and shows page 0; OnLoaded then puts the panel and buttons in
 * their hidden state and starts the animation that brings them in. The arrow and the swipes both
 * end in SetPageIdx, which refills the cells and recolours the dots. The tweens of the show carry
 * the screen as their target, so Close and OnDestroy can stop them in one call.
 */
#include "screens/AlbumScreen.h"

#include <algorithm>

#include "foundation/GameSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(AlbumScreen);

using engine::Ease;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr float kShadowAlpha = 0.6f;
constexpr float kShadowShowDuration = 0.2f;
constexpr float kShadowHideDuration = 0.22f;
constexpr float kEndWait = 0.1f;

const Vector3 kPanelHiddenPosition{-1000, 0, 0};
// Wide and low, then narrow and tall: the panel passes through both on its way to normal size, and
// returns to the first when it closes.
const Vector3 kPanelSquashed{1.2f, 0.8f, 1};
const Vector3 kPanelStretched{0.85f, 1.15f, 1};
constexpr float kPanelSlideInDuration = 0.2f;
constexpr float kPanelStretchDuration = 0.08f;
constexpr float kPanelSettleDuration = 0.07f;
constexpr float kArrowToBackWait = 0.15f;

constexpr float kPopScale = 1.15f;
constexpr float kPopGrowDuration = 0.25f;
constexpr float kPopSettleDuration = 0.2f;

constexpr float kHideDuration = 0.1f;
constexpr float kPanelSlideOutWait = 0.08f;
constexpr float kPanelSlideOutDuration = 0.2f;

}  // namespace

void AlbumScreen::Describe(engine::json::Members<AlbumScreen>& m) {
    DescribeScreen(m);
    m.Field("_shadow", &AlbumScreen::_shadow)
        .Field("_canvasGroup", &AlbumScreen::_canvasGroup)
        .Field("_backButton", &AlbumScreen::_backButton)
        .Field("_name", &AlbumScreen::_name)
        .Field("_pictures", &AlbumScreen::_pictures)
        .Field("_rghtButton", &AlbumScreen::_rghtButton)
        .Field("_pointTemplate", &AlbumScreen::_pointTemplate)
        .Field("_unselectedColor", &AlbumScreen::_unselectedColor)
        .Field("_selectedColor", &AlbumScreen::_selectedColor)
        .Field("_pointBase", &AlbumScreen::_pointBase)
        .Field("_swipeGestureHandler", &AlbumScreen::_swipeGestureHandler);
}

std::vector<std::string> AlbumScreen::RequiredReferences() {
    return {"_shadow",     "_canvasGroup",   "_backButton", "_pictures",
            "_rghtButton", "_pointTemplate", "_pointBase",  "_swipeGestureHandler"};
}

void AlbumScreen::Awake() {
    if (_backButton) _subscriptions.push_back(_backButton->onClick.Subscribe([this] { Close(); }));
    if (_rghtButton) _subscriptions.push_back(_rghtButton->onClick.Subscribe([this] { MoveRight(); }));
    CollectAlbumSettings();
    const int entries = static_cast<int>(_metaAlbumSettings.size());
    // Rounds up, so a partly filled last page counts: 9 entries give (9 + 3) / 4 = 3 pages, and 0
    // entries give 0.
    _pageCount = (entries + PicturesPerPage - 1) / PicturesPerPage;
    CreatePoints();
    // The dots must exist by now, as this call colours them. The index starts at -1, so page 0
    // counts as a change and gets filled.
    SetPageIdx(0);
    if (_swipeGestureHandler)
        _subscriptions.push_back(_swipeGestureHandler->Swiped.Subscribe(
            [this](engine::Vector2 direction) { OnSwiped(direction); }));
}

void AlbumScreen::CollectAlbumSettings() {
    const GameSettings& settings = GameSettings::Instance();
    const std::vector<AlbumSettings>& entries = settings.MetaAlbumSettings();
    // The outer loop runs over the stories, which gives the album their order. A story without an
    // entry is skipped, an entry without a story is left out, and of two entries for one story the
    // first is taken.
    for (const MetaStoryData& story : settings.MetaStories()) {
        auto entry = std::find_if(entries.begin(), entries.end(), [&story](const AlbumSettings& album) {
            return album.MetaStoryType() == story.StoryType();
        });
        if (entry != entries.end()) _metaAlbumSettings.push_back(*entry);
    }
}

void AlbumScreen::CreatePoints() {
    if (!_pointTemplate || !_pointBase) return;
    for (int page = 0; page < _pageCount; ++page) {
        engine::Image* point = engine::Instantiate(*_pointTemplate, _pointBase.get());
        if (!point) continue;
        // Switched on explicitly, so the template itself may be inactive in the scene.
        point->gameObject()->SetActive(true);
        _points.push_back(point);
    }
}

void AlbumScreen::SetPageIdx(int value) {
    // Asking for the page already shown changes nothing, so with a single page the arrow does not
    // restart the fades.
    if (value == _pageIdx) return;
    _pageIdx = value;
    UpdatePage();
    UpdatePoins();
}

void AlbumScreen::UpdatePage() {
    const int entries = static_cast<int>(_metaAlbumSettings.size());
    for (int cell = 0; cell < PicturesPerPage && cell < static_cast<int>(_pictures.size()); ++cell) {
        AlbumPicture* picture = _pictures[cell].get();
        if (!picture) continue;
        // With four cells to a page, cell 1 of page 2 shows entry 9. Cells past the last entry are
        // hidden, as on a partly filled last page.
        const int entry = cell + PicturesPerPage * _pageIdx;
        if (entry < entries) {
            picture->gameObject()->SetActive(true);
            picture->UpdateAlbumPicture(_metaAlbumSettings[entry]);
            // On the first fill the cells start without delay; afterwards cell 3 waits 3 * 0.15 =
            // 0.45 seconds.
            picture->Show(firstUpdatePage ? 0.0f : cell * PictureStagger);
        } else {
            picture->gameObject()->SetActive(false);
        }
    }
    firstUpdatePage = false;
}

void AlbumScreen::UpdatePoins() {
    for (int point = 0; point < static_cast<int>(_points.size()); ++point) {
        if (_points[point]) _points[point]->SetColor(point == _pageIdx ? _selectedColor : _unselectedColor);
    }
}

void AlbumScreen::MoveRight() {
    if (_pageCount <= 0) return;
    SetPageIdx((_pageIdx + 1) % _pageCount);
}

void AlbumScreen::MoveLeft() {
    if (_pageCount <= 0) return;
    // The page count is added because % keeps the sign of a negative number in C++: from page 0 of
    // 3, (0 - 1 + 3) % 3 is 2.
    SetPageIdx((_pageIdx - 1 + _pageCount) % _pageCount);
}

// The sign of x alone decides; a straight vertical swipe turns no page.
void AlbumScreen::OnSwiped(engine::Vector2 direction) {
    if (direction.x < 0) {
        MoveRight();
    } else if (direction.x > 0) {
        MoveLeft();
    }
}

engine::Transform* AlbumScreen::Panel() const {
    return _canvasGroup ? _canvasGroup->transform() : nullptr;
}

void AlbumScreen::OnLoaded(std::nullptr_t) {
    // Must come before the routine, whose tweens start from the position and scales set here.
    PrepareShow();
    engine::StartCoroutine(this, ShowRoutine(this));
}

void AlbumScreen::PrepareShow() {
    if (engine::Transform* panel = Panel()) {
        panel->SetLocalPosition(kPanelHiddenPosition);
        panel->SetLocalScale(kPanelSquashed);
    }
    for (AnimatedButton* button : {_backButton.get(), _rghtButton.get()}) {
        if (!button) continue;
        button->transform()->SetLocalScale(Vector3::zero());
        // PopButton turns the button back on once it has grown to its full size.
        button->SetEnabled(false);
    }
}

engine::Routine AlbumScreen::ShowRoutine(Ref<AlbumScreen> self) {
    if (self->_shadow)
        engine::DOFade(self->_shadow.get(), kShadowAlpha, kShadowShowDuration)
            .SetUpdate(true)
            .SetTarget(self.get());
    if (auto* panel = dynamic_cast<engine::RectTransform*>(self->Panel())) {
        // With the pivot on the right edge, x says where that edge lies. Moving it to half the
        // width centres the panel on its parent's origin: a panel 800 wide ends at x 400 and spans
        // -400 to 400.
        panel->SetPivot({1, 0.5f});
        // Kept for Close, which slides the panel back out to this x.
        self->_startXPos = panel->localPosition().x;
        engine::DOLocalMoveX(panel, panel->rect().width * 0.5f, kPanelSlideInDuration)
            .SetEase(Ease::InQuad)
            .SetTarget(self.get());
        engine::Tweens::NewSequence()
            .AppendInterval(kPanelSlideInDuration)
            .Append(engine::DOScale(panel, kPanelStretched, kPanelStretchDuration).SetEase(Ease::OutQuad))
            .Append(engine::DOScale(panel, Vector3::one(), kPanelSettleDuration).SetEase(Ease::InQuad))
            .AppendCallback([self] {
                // The screen may be gone when the tween gets here, so the callback holds a Ref and
                // tests it first.
                if (self) self->PopButton(self->_rghtButton.get());
            })
            .AppendInterval(kArrowToBackWait)
            .AppendCallback([self] {
                if (self) self->PopButton(self->_backButton.get());
            })
            .SetTarget(self.get());
    }
    // The routine ends after 0.1 seconds, before the panel has settled; the tweens run on without
    // it.
    co_yield engine::WaitForSecondsRealtime(kEndWait);
}

// The button grows past its size and settles; it takes taps only from then on.
void AlbumScreen::PopButton(AnimatedButton* button) {
    if (!button) return;
    Ref<AnimatedButton> popped = button;
    // The sequence is tied to the screen, not to the button, so the Kill in Close also stops a pop
    // halfway, before its callback enables the button.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(button->transform(), kPopScale, kPopGrowDuration).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(button->transform(), 1.0f, kPopSettleDuration).SetEase(Ease::InOutQuad))
        .AppendCallback([popped] {
            if (popped) popped->SetEnabled(true);
        })
        .SetTarget(this);
}

void AlbumScreen::Close(Result result) {
    // The flag stays set, so a second press of back during the slide neither restarts the
    // animation nor closes the screen twice.
    if (_closing) return;
    _closing = true;
    // A close during the show stops it, so that no button pops up and takes taps on the way out.
    engine::Tweens::Kill(this);
    if (_shadow) engine::DOFade(_shadow.get(), 0.0f, kShadowHideDuration).SetUpdate(true).SetTarget(this);
    for (AnimatedButton* button : {_rghtButton.get(), _backButton.get()}) {
        if (!button) continue;
        button->SetEnabled(false);
        engine::DOScale(button->transform(), 0.0f, kHideDuration).SetEase(Ease::OutQuad);
        if (engine::Graphic* graphic = button->targetGraphic())
            engine::DOFade(graphic, 0.0f, kHideDuration).SetEase(Ease::OutQuad);
    }
    engine::Transform* panel = Panel();
    // Without a panel there is no slide to wait for, so the screen closes at once.
    if (!panel) {
        UIScreen::Close(result);
        return;
    }
    engine::DOScale(panel, kPanelSquashed, kHideDuration).SetEase(Ease::OutQuad);
    Ref<AlbumScreen> self = this;
    // The base class closes the screen when the slide ends, 0.08 + 0.2 = 0.28 seconds after the
    // start. The other hide tweens are shorter and fit inside that time.
    engine::Tweens::NewSequence()
        .AppendInterval(kPanelSlideOutWait)
        .Append(engine::DOLocalMoveX(panel, _startXPos, kPanelSlideOutDuration).SetEase(Ease::OutQuad))
        .AppendCallback([self, result] {
            if (self) self->UIScreen::Close(result);
        })
        .SetTarget(this);
}

void AlbumScreen::OnBackButtonPressed(IBackButtonPressedEventArgs&) {
    Close();
}

void AlbumScreen::OnDestroy() {
    // A tween left running would go on animating objects of a destroyed screen.
    engine::Tweens::Kill(this);
}
