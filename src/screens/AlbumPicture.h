#pragma once
// One cell of the album: the photo and caption of a completed story, or a placeholder until the
// player has completed it. A tap on a completed story's photo opens it full size.
#include <optional>
#include <string>
#include <vector>

#include "foundation/MetaSettings.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MetaStoryPhoto;

class AlbumPicture : public engine::Behaviour {
public:
    static constexpr float FadeInDuration = 0.6f;
    // The caption follows its photo by this much.
    static constexpr float TextDelay = 0.15f;

    // Set in the scene.
    engine::Ref<engine::Image> _defaultImage;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Button> _button;

    void UpdateAlbumPicture(const AlbumSettings& settings);
    // Fades the cell in after `delay` seconds of real time, its caption a little later.
    void Show(float delay);
    // The full-size photo of a completed story, over the album; nothing for a placeholder.
    MetaStoryPhoto* ShowPreview();

    const std::optional<AlbumSettings>& Settings() const { return _albumSettings; }

    void Awake() override;

    static void Describe(engine::json::Members<AlbumPicture>& m);
    static std::vector<std::string> RequiredReferences();

private:
    std::optional<AlbumSettings> _albumSettings;
    engine::Subscription _click;
};
