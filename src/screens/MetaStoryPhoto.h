#pragma once
// The photo card of a completed home story, flown into the album or shown as its preview; a pooled
// product of the scene's MetaStoryPhotoFactory. Every use starts from the card as it was authored: its
// local position is taken once, when the photo is made, so a reused photo starts where a new one would.
#include <functional>
#include <string>
#include <vector>

#include "foundation/MetaSettings.h"
#include "foundation/factories/FactoryProduct.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MetaStoryPhoto : public FactoryProduct {
public:
    // Set in the scene.
    engine::Ref<engine::Image> _photo;
    engine::Ref<engine::Image> _flash;
    engine::Ref<engine::Image> _shadow;
    // The card: picture and caption, moved, scaled, turned and faded as a whole.
    engine::Ref<engine::CanvasGroup> _photoGroup;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _button;

    // A flash, the photo held for a moment, then its flight into `target` (to where the target was when
    // the flight began), which pulses as it arrives. `callback` runs once: when the photo has gone
    // back to its factory, or when the flight is cut short (the photo destroyed with its scene), so
    // whatever waits for the photo is never left waiting. Null, and no callback, when no photo can fly
    // (no factory or no target; logged).
    static MetaStoryPhoto* Create(const AlbumSettings& settings, engine::Transform* target,
                                  std::function<void()> callback);
    // The full-size card over a shade; it closes on its first tap. Null when there is no factory (logged).
    static MetaStoryPhoto* CreatePreview(const AlbumSettings& settings);
    void HidePreview();

    // The card's local position as authored.
    engine::Vector3 PhotoGroupPosition() const { return _photoGroupPosition; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<MetaStoryPhoto>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static MetaStoryPhoto* Take();
    void Reset(const AlbumSettings& settings);
    void Fly(engine::Transform* target, std::function<void()> callback);
    void ShowPreview();

    engine::Vector3 _photoGroupPosition;
};
