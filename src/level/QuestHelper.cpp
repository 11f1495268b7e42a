/*
 * Runs a repeating hint in the HUD. Awake subscribes to the session's level event, and from then
 * on each Update calls UpdateHintState, where a subclass can switch the hint through
 * SetIsHintActive. The loop is a tween sequence targeted at this object, so killing the tweens of
 * this target stops it.
 */
#include "level/QuestHelper.h"

#include "level/GameState.h"
#include "level/HUDManagerServices.h"
#include "platform/Log.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/Tween.h"

void QuestHelper::Describe(engine::json::Members<QuestHelper>& m) {
    m.Field("_hintText", &QuestHelper::_hintText)
        .Field("_helpDelay", &QuestHelper::_helpDelay)
        .Field("_hintLifetime", &QuestHelper::_hintLifetime);
}

namespace {

// Looked up at each use, so a callback that fires without a HUD does nothing.
HintsHandlerServices* Hints() {
    HUDManagerServices* hud = HUDManagerServices::Instance();
    return hud ? hud->HintsHandler() : nullptr;
}

}  // namespace

void QuestHelper::Awake() {
    GameState* session = GameState::Instance();
    if (!session) {
        engine::Log::Warning(gameObject()->name() + ": no level session, so no hints.");
        return;
    }
    _levelLoaded = session->NewLevelSceneLoaded.Subscribe([this] { _isLevelLoaded = true; });
}

void QuestHelper::Update() {
    if (_isLevelLoaded) UpdateHintState();
}

void QuestHelper::OnDestroy() {
    engine::Tweens::Kill(this);
    _levelLoaded.Reset();
}

void QuestHelper::SetIsHintActive(bool value) {
    // A subclass may set the same value every frame; without this test each call would restart the
    // delay and the hint would never appear.
    if (_isHintActive == value) return;
    _isHintActive = value;
    engine::Tweens::Kill(this);
    if (!value) {
        if (HintsHandlerServices* hints = Hints()) hints->HideHint(true);
        return;
    }
    // The callbacks keep this copy, so a changed _hintText shows only after the hint is switched
    // off and on.
    std::string text = _hintText;
    // With the default times the hint shows at 4 s, hides at 12 s and shows again at 16 s.
    engine::Tweens::NewSequence()
        .AppendInterval(_helpDelay)
        .AppendCallback([text] {
            if (HintsHandlerServices* hints = Hints()) hints->ShowHint(text, true);
        })
        .AppendInterval(_hintLifetime)
        .AppendCallback([] {
            if (HintsHandlerServices* hints = Hints()) hints->HideHint(true);
        })
        .SetLoops(-1)
        .SetTarget(this);
}
