/*
 * Types one line at a time into a label; a new line replaces the typing still running, and
 * disabling the component stops it.
 */
#include "ui/StoryScreenMessage.h"

#include <utility>

#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenText.h"

HOUSEDAYS_COMPONENT(StoryScreenMessage);

void StoryScreenMessage::Describe(engine::json::Members<StoryScreenMessage>& m) {
    m.Field("_text", &StoryScreenMessage::_text);
}

std::vector<std::string> StoryScreenMessage::RequiredReferences() {
    return {"_text"};
}

void StoryScreenMessage::Show(std::string text) {
    // Without this, the earlier tween would go on writing to the same label; the id set below is
    // what it is found by.
    engine::Tweens::Kill(this);
    if (!_text) {
        engine::Log::Error("The story line has no text to type into.");
        return;
    }
    _text->SetText("");
    engine::DOText(_text.get(), std::move(text), TypingDuration).SetId(this);
}

void StoryScreenMessage::OnDisable() {
    engine::Tweens::Kill(this);
}
