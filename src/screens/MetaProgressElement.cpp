/*
 * Keeps a row of day dots and the goal picture beside it in step with the saved story progress.
 * Initialize has to come first, since the progress methods work on the dots it adds;
 * UpdateProgress then checks the days before the current one, and AnimateProgress plays the
 * current day's check and, at the period's end, the goal's flash. The tweens are tagged with the
 * component, so that OnDestroy can stop them together.
 */
#include "screens/MetaProgressElement.h"

#include <algorithm>

#include "foundation/GameSettings.h"
#include "home/Meta.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/MetaProgressDots.h"
#include "screens/MetaProgressItem.h"

using engine::Ease;

HOUSEDAYS_COMPONENT(MetaProgressElement);

void MetaProgressElement::Describe(engine::json::Members<MetaProgressElement>& m) {
    m.Field("_progressItemTemplate", &MetaProgressElement::_progressItemTemplate)
        .Field("_progressBase", &MetaProgressElement::_progressBase)
        .Field("_backImage", &MetaProgressElement::_backImage)
        .Field("_progressGroup", &MetaProgressElement::_progressGroup)
        .Field("_showBackImage", &MetaProgressElement::_showBackImage)
        .Field("_goalImage", &MetaProgressElement::_goalImage)
        .Field("_goalBack", &MetaProgressElement::_goalBack)
        .Field("_checkedBack", &MetaProgressElement::_checkedBack)
        .Field("_splashImage", &MetaProgressElement::_splashImage);
}

void MetaProgressElement::Awake() {
    MetaProgressDots::HideAtCreation(_progressGroup.get(), _backImage.get(), _showBackImage);
}

// AddDots appends to _items, so a second call would add another set of dots beside the first.
void MetaProgressElement::Initialize(int daysPerMetaStory) {
    MetaProgressDots::AddDots(_progressItemTemplate.get(), _progressBase.get(), daysPerMetaStory, _items);
}

void MetaProgressElement::UpdateProgress(int /*progress*/) {
    // One day is held back for AnimateProgress: a saved progress of 3 gives 2, which checks dots 0
    // and 1 and leaves dot 2 open. The clamp turns a saved 0 into 0 rather than -1, so
    // AnimateProgress then sees no new day.
    _progress = std::max(Meta::MetaProgress() - 1, 0);
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        if (_items[i]) _items[i]->InitializeState(i < _progress);
    }
}

void MetaProgressElement::UpdateGoalImage(const MetaStoryData* storyData) {
    if (!storyData || !_goalImage) return;
    std::optional<std::string> image = GameSettings::Instance().GetMetaStoryImage(storyData->StoryType());
    // A type without a picture clears the goal, while missing story data above keeps the old one.
    _goalImage->SetSprite(image ? engine::Sprite::Create(*image, {}) : nullptr);
}

float MetaProgressElement::AnimateProgress() {
    const int day = Meta::MetaProgress();
    float wait = 0;
    if (_progress < day) {
        const int today = day - 1;
        // The day counts from 1 and the dots from 0, so day 3 plays dot 2.
        if (today >= 0 && today < static_cast<int>(_items.size()) && _items[today]) {
            _items[today]->AnimateCheckedState();
        }
        wait += 0.2f;
    }
    if (day == Meta::DaysPerMetaStory()) {
        // The period is complete: the goal flashes and its back turns to the checked picture.
        engine::Ref<MetaProgressElement> self(this);
        // Timed with the pulse below: that one waits 0.3 s and grows for 0.2 s, so the goal's back
        // is at its largest when the flash lights at 0.5 s.
        auto flash = engine::Tweens::NewSequence();
        flash.AppendInterval(0.5f).AppendCallback([self] {
            if (!self) return;
            if (self->_splashImage) self->_splashImage->gameObject()->SetActive(true);
            if (self->_goalImage) self->_goalImage->SetColor(engine::Color::white());
            if (self->_goalBack) self->_goalBack->SetSprite(self->_checkedBack);
        });
        if (engine::Image* splash = _splashImage.get()) {
            flash.Append(engine::DOFade(splash, 0.0f, 0.08f)).AppendCallback([self] {
                if (self && self->_splashImage) self->_splashImage->gameObject()->SetActive(false);
            });
        }
        flash.SetTarget(this).SetUpdate(true);
        if (engine::Image* back = _goalBack.get()) {
            auto pulse = engine::Tweens::NewSequence();
            pulse.AppendInterval(0.3f)
                .Append(engine::DOScale(back->transform(), 1.5f, 0.2f).SetEase(Ease::OutQuad))
                .Append(engine::DOScale(back->transform(), 1.0f, 0.15f).SetEase(Ease::InOutQuad));
            pulse.SetTarget(this).SetUpdate(true);
        }
        // Together with the dot's 0.2 s this answers 0.6 s, just past the end of the splash fade
        // at 0.58 s.
        wait += 0.4f;
    }
    return wait;
}

void MetaProgressElement::Show(bool /*animatedProgress*/) {
    MetaProgressDots::Reveal(_progressGroup.get(), this);
}

void MetaProgressElement::Hide() {
    MetaProgressDots::Conceal(_progressGroup.get(), this);
}

void MetaProgressElement::OnDestroy() {
    engine::Tweens::Kill(this);
}
