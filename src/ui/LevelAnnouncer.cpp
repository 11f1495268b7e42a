/*
 * Plays two sequences side by side, one moving the banner and one fading the backdrop, each built
 * from the same move and wait durations so that they stay in step. Start measures the canvas and
 * parks the banner one width to the left. Show sets the texts, resets through HideAnnouncer and
 * then starts both sequences, with the caller's callback at the end of the backdrop's.
 */
#include "ui/LevelAnnouncer.h"

#include "foundation/Helpers.h"
#include "foundation/TweenPresets.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

using engine::Ease;
using engine::Sequence;
using engine::Tweens;

HOUSEDAYS_COMPONENT(LevelAnnouncer);

void LevelAnnouncer::Describe(engine::json::Members<LevelAnnouncer>& m) {
    m.Field("_levelBack", &LevelAnnouncer::_levelBack)
        .Field("_levelBook", &LevelAnnouncer::_levelBook)
        .Field("_levelNumber", &LevelAnnouncer::_levelNumber)
        .Field("_levelDescription", &LevelAnnouncer::_levelDescription)
        .Field("_canvas", &LevelAnnouncer::_canvas);
}

std::vector<std::string> LevelAnnouncer::RequiredReferences() {
    return {"_levelBack", "_levelBook", "_levelNumber", "_levelDescription", "_canvas"};
}

void LevelAnnouncer::Start() {
    // Without a canvas rectangle the width keeps its initial 1080, and the banner travels from x
    // -1080 through 0 to 1080.
    if (auto* rect = _canvas ? dynamic_cast<engine::RectTransform*>(_canvas->transform()) : nullptr)
        _screenWith = rect->rect().width;
    if (_levelBook) _levelBook->SetLocalPosition({-_screenWith, 0, 0});
}

void LevelAnnouncer::HideAnnouncer() {
    TweenPresets::TryKill(_sequenceBook);
    TweenPresets::TryKill(_sequenceBookBack);
    // Only x changes; the banner keeps its height and depth.
    if (_levelBook) _levelBook->SetLocalPosition(Helpers::SetX(_levelBook->localPosition(), -_screenWith));
}

void LevelAnnouncer::Show(int levelNumber, const std::string& levelTaskDescription,
                          std::function<void()> callback) {
    if (_levelNumber) _levelNumber->SetText("DAY " + std::to_string(levelNumber));
    if (_levelDescription) _levelDescription->SetText(levelTaskDescription);
    // Must come before the banner's position is read below: a finished run leaves it one width to
    // the right, and the next would otherwise enter from there.
    HideAnnouncer();

    Sequence book = Tweens::NewSequence();
    if (_levelBook) {
        engine::Transform* banner = _levelBook.get();
        engine::Vector3 from = banner->localPosition();
        book.Append(engine::DOLocalMove(banner, Helpers::SetX(from, 0), MoveDuration).SetEase(Ease::InExpo))
            .AppendInterval(WaitDuration)
            .Append(engine::DOLocalMove(banner, Helpers::SetX(from, _screenWith), MoveDuration)
                        .SetEase(Ease::OutExpo));
    }
    // Unscaled time keeps the banner moving even at a time scale of 0.
    book.SetUpdate(true).SetTarget(this);
    _sequenceBook = book;

    // The backdrop's sequence times the callback, also without a backdrop to fade.
    Sequence back = Tweens::NewSequence();
    if (_levelBack) {
        back.Append(engine::DOFade(_levelBack.get(), 1.0f, MoveDuration).SetEase(Ease::InExpo))
            .AppendInterval(WaitDuration)
            .Append(engine::DOFade(_levelBack.get(), 0.0f, MoveDuration).SetEase(Ease::OutExpo));
    } else {
        // 2 * 1.0 + 1.1 gives 3.1 s, the same length as the fading branch, so the callback comes
        // at the same moment.
        back.AppendInterval(2 * MoveDuration + WaitDuration);
    }
    back.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    back.SetUpdate(true).SetTarget(this);
    _sequenceBookBack = back;
}
