#pragma once
// The home scene's taps on its characters: a tapped character shows its own emoji, stops wandering
// and dances. It also cheers every character with an emoji when a story is done.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/PointerEventData.h"

class IGameplayCamera;

class ObjectsEmojiHandler : public engine::Behaviour {
public:
    // The emoji every character shows after a story.
    static const std::vector<int> kCharactersEmoji;

    // Every home character with an emoji shows one of kCharactersEmoji; nothing outside home.
    void ShowCharactersEmoji();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<ObjectsEmojiHandler>&) {}

private:
    // Casts from the gameplay camera through the press onto the layer "Character"; without a
    // gameplay camera there is nothing to cast from, and the press is let go.
    void OnPointerDown(const engine::PointerEventData& eventData);

    engine::Subscription _pointerDown;
    engine::Ref<IGameplayCamera> _camera;
};
