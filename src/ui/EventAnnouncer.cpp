/*
 * Plays a timed banner as a single tween sequence: switch the text on, grow it, wait, hide it and
 * call back. The sequence has the announcer as its target, which lets a new show find and kill the
 * one before it.
 */
#include "ui/EventAnnouncer.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"

using engine::Tweens;

HOUSEDAYS_COMPONENT(EventAnnouncer);

void EventAnnouncer::Describe(engine::json::Members<EventAnnouncer>& m) {
    m.Field("_text", &EventAnnouncer::_text);
}

void EventAnnouncer::Awake() {
    Hide();
}

void EventAnnouncer::Hide() {
    if (!_text) return;
    _text->SetEnabled(false);
    // Scale zero is the starting point from which the next show grows.
    _text->transform()->SetLocalScale(engine::Vector3::zero());
}

void EventAnnouncer::Show(std::function<void()> callback) {
    // Killing the old sequence also drops its callback, so a caller must not count on every show
    // being answered.
    Tweens::Kill(this);
    engine::Sequence show = Tweens::NewSequence();
    if (_text) {
        _text->SetEnabled(true);
        show.Append(engine::DOScale(_text->transform(), 1.0f, 0.5f));
    }
    // With a text the callback comes after 0.5 + 2.0 = 2.5 seconds; without one it still comes,
    // after 2.
    show.AppendInterval(2.0f)
        // The sequence dies with the announcer, so `this` is alive whenever this runs.
        .AppendCallback([this, callback = std::move(callback)] {
            Hide();
            if (callback) callback();
        })
        .SetTarget(this);
}
