/*
 * Fills one album cell from an album entry and fades it in. UpdateAlbumPicture keeps the entry and
 * chooses placeholder or photo from the player's statistics, Show then animates the result, and a
 * click on the button leads to ShowPreview, which reads the kept entry. Until an entry has been
 * given, a click opens nothing.
 */
#include "screens/AlbumPicture.h"

#include "foundation/GameStatistics.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/MetaStoryPhoto.h"

HOUSEDAYS_COMPONENT(AlbumPicture);

using engine::Ease;

void AlbumPicture::Describe(engine::json::Members<AlbumPicture>& m) {
    m.Field("_defaultImage", &AlbumPicture::_defaultImage)
        .Field("_image", &AlbumPicture::_image)
        .Field("_text", &AlbumPicture::_text)
        .Field("_group", &AlbumPicture::_group)
        .Field("_button", &AlbumPicture::_button);
}

std::vector<std::string> AlbumPicture::RequiredReferences() {
    return {"_defaultImage", "_image", "_text", "_group", "_button"};
}

void AlbumPicture::Awake() {
    if (_button) _click = _button->onClick.Subscribe([this] { ShowPreview(); });
}

void AlbumPicture::UpdateAlbumPicture(const AlbumSettings& settings) {
    _albumSettings = settings;
    const bool completed = GameStatistics::Instance().IsCompletedMetaStory(settings.MetaStoryType());
    if (_defaultImage) _defaultImage->gameObject()->SetActive(!completed);
    if (_image) {
        _image->gameObject()->SetActive(completed);
        if (completed) _image->SetSprite(engine::Sprite::Create(settings.MetaStoryImage(), {}));
    }
    if (_text) _text->SetText(completed ? settings.Text() : std::string());
}

void AlbumPicture::Show(float delay) {
    if (_group) {
        // A quick page turn can call this while the last fade still runs. SetTarget below ties the
        // fade to the group so that Kill finds it here; otherwise two fades would write the same
        // alpha.
        engine::Tweens::Kill(_group.get());
        _group->SetAlpha(0);
        engine::Tweens::NewSequence()
            .AppendInterval(delay)
            .Append(engine::DOFade(_group.get(), 1.0f, FadeInDuration).SetEase(Ease::OutBack))
            .SetUpdate(true)
            .SetTarget(_group.get());
    }
    // The caption fades through its own colour. With a delay of 0.3 it starts at 0.45 seconds,
    // after TextDelay.
    if (_text) {
        engine::Tweens::Kill(_text.get());
        _text->SetColor(_text->color().WithAlpha(0));
        engine::Tweens::NewSequence()
            .AppendInterval(delay + TextDelay)
            .Append(engine::DOFade(_text.get(), 1.0f, FadeInDuration).SetEase(Ease::OutBack))
            .SetUpdate(true)
            .SetTarget(_text.get());
    }
}

MetaStoryPhoto* AlbumPicture::ShowPreview() {
    // Completion is looked up at the moment of the tap, not remembered from the last update.
    if (!_albumSettings || !GameStatistics::Instance().IsCompletedMetaStory(_albumSettings->MetaStoryType()))
        return nullptr;
    MetaStoryPhoto* preview = MetaStoryPhoto::CreatePreview(*_albumSettings);
    if (!preview) return nullptr;
    engine::Transform* parent = transform()->parent();
    // The preview goes under the cell's grandparent, outside the container that holds the cell.
    // Without a grandparent it stays where CreatePreview put it.
    if (parent && parent->parent()) preview->transform()->SetParent(parent->parent(), false);
    return preview;
}
