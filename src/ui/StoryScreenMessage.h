#pragma once
// The line of the level story that is on screen: each line is typed in quickly, letter by letter, on
// game time. A new line starts typing at once, also while the one before is still being typed.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Text.h"

class StoryScreenMessage : public engine::Behaviour {
public:
    // Seconds that typing a whole line takes, however long it is.
    static constexpr float TypingDuration = 0.25f;

    // Set in the scene.
    engine::Ref<engine::Text> _text;

    // Clears the line and types `text` over it.
    void Show(std::string text);

    void OnDisable() override;

    static void Describe(engine::json::Members<StoryScreenMessage>& m);
    static std::vector<std::string> RequiredReferences();
};
