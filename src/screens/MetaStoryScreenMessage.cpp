/*
 * Takes one line of dialog through opening, typing and finish. Show cancels what the previous line
 * left running, places the bubble and starts two sequences together, the second waiting out the
 * first; its end starts the typing routine. CompleteAnimation is the shared finish, called by the
 * routine at its end or from outside to cut the line short. The tweens have the bubble as their
 * target, so one Kill stops both sequences.
 */
#include "screens/MetaStoryScreenMessage.h"

#include <utility>

#include "characters/BaseCharacter.h"
#include "foundation/Helpers.h"
#include "home/HomeHandler.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(MetaStoryScreenMessage);

namespace {

// Where the letter after the one starting at `at` starts: letters are the code points of UTF-8 text,
// so a letter is never split by the colour span.
std::size_t NextLetter(const std::string& text, std::size_t at) {
    // Steps over the lead byte, then over continuation bytes (10xxxxxx): a two-byte letter at 0
    // puts the next one at 2. Called at text.size() it returns size + 1, which is what ends the
    // loop in TypeText.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

void MetaStoryScreenMessage::Describe(engine::json::Members<MetaStoryScreenMessage>& m) {
    m.Field("_message", &MetaStoryScreenMessage::_message);
}

std::vector<std::string> MetaStoryScreenMessage::RequiredReferences() {
    return {"_message"};
}

void MetaStoryScreenMessage::Initialize(const MetaStoryStepData&) {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _bubblePositionController = GetComponentInChildren<SpeechBubblePositionController>();
}

// For "Hi" with one byte typed this gives H, the opening colour, i and the closing colour.
// typedBytes may equal the size, which leaves the span empty, but must not exceed it, or substr
// throws.
std::string MetaStoryScreenMessage::TypedText(const std::string& message, std::size_t typedBytes) {
    return message.substr(0, typedBytes) + RestColorOpen + message.substr(typedBytes) + RestColorClose;
}

void MetaStoryScreenMessage::SetText(std::string text) {
    if (_message) _message->SetText(std::move(text));
}

void MetaStoryScreenMessage::Show(CharacterType speakerType, std::string message) {
    // The old line's tweens and routine both have to stop here, or they would go on writing text
    // and scaling the bubble under the new line.
    engine::Tweens::Kill(this);
    engine::StopCoroutine(std::exchange(_textCoroutine, {}));
    _animationInProgress = true;
    _messageInProgress = std::move(message);

    PlaceOverSpeaker(speakerType);
    engine::Transform* bubble = transform();
    bubble->SetLocalScale(engine::Vector3::zero());
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    if (_bubblePositionController) _bubblePositionController->ResetPosition();
    SetText("");

    // Both halves are the bubble's, so that a tap in either completes them.
    engine::Ref<MetaStoryScreenMessage> self(this);
    engine::Sequence hide = engine::Tweens::NewSequence();
    hide.Append(engine::DOScale(bubble, 0.0f, ShowTime).SetEase(engine::Ease::InBack));
    if (_canvasGroup)
        hide.Join(engine::DOFade(_canvasGroup.get(), 0.0f, ShowTime).SetEase(engine::Ease::InBack));
    // The whole line, untyped, gives the bubble its final size before the typing begins.
    hide.AppendCallback([self] {
        if (self) self->SetText(TypedText(self->_messageInProgress, 0));
    });
    hide.SetUpdate(true).SetTarget(this);

    engine::Sequence show = engine::Tweens::NewSequence();
    // Holds the pop back until the hiding half is over: at normal time scale it runs from 0.15 to
    // 0.3 seconds, and typing follows.
    show.AppendInterval(ShowTime);
    show.Append(engine::DOScale(bubble, 1.0f, ShowTime).SetEase(engine::Ease::OutBack));
    if (_canvasGroup)
        show.Join(engine::DOFade(_canvasGroup.get(), 1.0f, ShowTime).SetEase(engine::Ease::OutBack));
    show.AppendCallback([self] {
        if (self) self->StartTyping();
    });
    show.SetTarget(this);
}

void MetaStoryScreenMessage::PlaceOverSpeaker(CharacterType speakerType) {
    HomeHandler* home = HomeHandler::Instance();
    BaseCharacter* speaker = home ? home->GetCharacter(speakerType) : nullptr;
    // The speaker's point is converted into the parent's space, since a local position is relative
    // to the parent. If the conversion fails, the bubble stays where it is.
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    if (speaker && Helpers::WorldToScreenPoint(speaker->GetBubblePosition(), parent, local))
        transform()->SetLocalPosition({local.x, local.y, 0});
}

void MetaStoryScreenMessage::StartTyping() {
    engine::Ref<MetaStoryScreenMessage> self(this);
    _textCoroutine = engine::StartCoroutine(this, TypeText(_messageInProgress, [self] {
                                                if (self) self->CompleteAnimation();
                                            }));
}

// The text is taken by value because the routine runs on after the call that created it, while
// Show may replace _messageInProgress.
engine::Routine MetaStoryScreenMessage::TypeText(std::string text, std::function<void()> callback) {
    if (!text.empty()) {
        // "Hi" is shown with 1 and then 2 letters typed, each followed by a wait; the next
        // position, 3, is past the size and ends the loop.
        for (std::size_t typed = NextLetter(text, 0); typed <= text.size(); typed = NextLetter(text, typed)) {
            SetText(TypedText(text, typed));
            co_yield engine::WaitForSecondsRealtime(LetterTime);
        }
    }
    // The routine ends with this step: the callback must not stop it.
    _textCoroutine = {};
    callback();
}

void MetaStoryScreenMessage::CompleteAnimation() {
    if (_animationInProgress) {
        _animationInProgress = false;
        // Completing the opening jumps over its callbacks: no typing starts after it.
        engine::Tweens::Kill(this, true);
        // Holds a routine only when the typing is cut short; during the opening, and when TypeText
        // makes the call, the handle is empty.
        engine::StopCoroutine(_textCoroutine);
        SetText(_messageInProgress);
    }
    _textCoroutine = {};
}

void MetaStoryScreenMessage::OnDisable() {
    engine::Tweens::Kill(this);
}
