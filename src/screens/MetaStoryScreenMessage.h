#pragma once
// The speech bubble of the story dialog screen. Each line moves the bubble over its speaker in the
// home scene, pops it open and types the line letter by letter on real time; the untyped rest stays
// in the layout in the bubble's own colour, so the bubble keeps the size of the whole line. A tap
// completes a line: during the opening it ends the opening and shows the whole line, during the
// typing it shows the rest at once.
#include <functional>
#include <string>
#include <vector>

#include "characters/SpeechBubblePositionController.h"
#include "foundation/CharacterType.h"
#include "foundation/MetaStoryStepData.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class MetaStoryScreenMessage : public engine::Behaviour {
public:
    // Seconds of each half of the bubble's opening: closing the old line, then popping the new one.
    static constexpr float ShowTime = 0.15f;
    // Real seconds per typed letter.
    static constexpr float LetterTime = 0.012f;
    // The span the untyped rest of a line is written in.
    static constexpr const char* RestColorOpen = "<color=#FFFCF1>";
    static constexpr const char* RestColorClose = "</color>";

    // Set in the scene: the bubble's text, read as rich text.
    engine::Ref<engine::Text> _message;
    // Taken from the bubble in Initialize.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<SpeechBubblePositionController> _bubblePositionController;

    // Takes the bubble's group and the position controller among its children. The dialog's record
    // is not read.
    void Initialize(const MetaStoryStepData& metaStoryStep);
    // Opens the bubble over the speaker and types the line. Without a home or a speaker to stand
    // over, the bubble opens where it is.
    void Show(CharacterType speakerType, std::string message);
    // Ends the opening and the typing at once, showing the whole line; nothing when the line is done.
    void CompleteAnimation();
    bool AnimationInProgress() const { return _animationInProgress; }
    void SetText(std::string text);

    void OnDisable() override;

    static void Describe(engine::json::Members<MetaStoryScreenMessage>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // `message` with its first `typedBytes` bytes typed and the rest inside the rest's colour span.
    static std::string TypedText(const std::string& message, std::size_t typedBytes);
    void PlaceOverSpeaker(CharacterType speakerType);
    // The opening has ended: the typing begins.
    void StartTyping();
    engine::Routine TypeText(std::string text, std::function<void()> callback);

    engine::RoutineHandle _textCoroutine;
    std::string _messageInProgress;
    bool _animationInProgress = false;
};
