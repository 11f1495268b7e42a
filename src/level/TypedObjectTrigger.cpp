/*
 * Turns the counts reported by trigger zones into a total per colour, and drives the bubbles, the
 * HUD and the end of the level from it. Awake subscribes to the zones whose colour has a pair,
 * applies their current state to the bubbles and sends the starting targets to the HUD. After that
 * a count report goes to OnZoneUpdated, which rebuilds the totals from the stored counts, and a
 * change of active state goes to ApplyBubbleRule. During a rebuild _results holds first what was
 * collected, then what is still wanted, so the order of its steps matters.
 */
#include "level/TypedObjectTrigger.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "level/GameState.h"
#include "level/ObjectColorBubbleServices.h"
#include "level/ObjectTriggerZone.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(TypedObjectTrigger);

void TypedObjectTrigger::TypePair::Describe(engine::json::Members<TypePair>& m) {
    m.Field("_color", &TypePair::_color)
        .Field("_destinationCount", &TypePair::_destinationCount)
        .Field("_bubbleRoot", &TypePair::_bubbleRoot);
}

void TypedObjectTrigger::Describe(engine::json::Members<TypedObjectTrigger>& m) {
    m.Inherit<QuestTrigger>().Field("_typePairs", &TypedObjectTrigger::_typePairs);
}

void TypedObjectTrigger::CheckPlacement(const TypedObjectTrigger& goal, engine::ContentCheckReport& report) {
    for (std::size_t i = 0; i < goal._typePairs.size(); ++i) {
        const TypePair& pair = goal._typePairs[i];
        // Pairs are compared by address: with colours A, B, A the lookup for index 2 returns index
        // 0, so only index 2 is reported.
        if (goal.FirstPairOf(pair.Color()) == &pair) continue;
        report.Error("_typePairs[" + std::to_string(i) + "]._color",
                     ObjectColorName(pair.Color()) + " has an earlier pair; a colour has one pair");
    }
}

int TypedObjectTrigger::GetDestinationCount() const {
    // Summed in 64 bits because two unset targets already give 4294967294, which the clamp brings
    // down to 2147483647.
    std::int64_t sum = 0;
    for (const TypePair& pair : _typePairs) sum += pair.DestinationCount();
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TypedObjectTrigger::GetDestinationCount(::ObjectColor color) const {
    const TypePair* pair = FirstPairOf(color);
    return pair ? pair->DestinationCount() : 0;
}

const TypedObjectTrigger::TypePair* TypedObjectTrigger::FirstPairOf(::ObjectColor color) const {
    for (const TypePair& pair : _typePairs) {
        if (pair.Color() == color) return &pair;
    }
    return nullptr;
}

void TypedObjectTrigger::Awake() {
    QuestTrigger::Awake();
    for (ObjectTriggerZone* zone : engine::FindObjectsOfType<ObjectTriggerZone>()) {
        ::ObjectColor color = zone->Color();
        // A zone without a pair would add a colour that nothing clears, and the level could never be won.
        if (!FirstPairOf(color)) {
            engine::Log::Error(gameObject()->name() + ": the zone " + zone->gameObject()->name() + " wants " +
                               ObjectColorName(color) +
                               ", which the goal has no pair for; the zone is not counted.");
            continue;
        }
        // The handlers capture a bare this, so the subscriptions must not outlive the goal;
        // OnDestroy clears them first.
        _zoneSubscriptions.push_back(zone->StateUpdated.Subscribe(
            [this](ObjectTriggerZone* updated, int count) { OnZoneUpdated(updated, count); }));
        _zoneSubscriptions.push_back(zone->ActiveStateChanged.Subscribe(
            [this, color](bool active) { ApplyBubbleRule(color, active); }));
        // The subscription only hears later changes, so a zone that is already active needs its
        // bubble now.
        ApplyBubbleRule(color, zone->Active());
    }
    for (const TypePair& pair : _typePairs) {
        if (FirstPairOf(pair.Color()) == &pair) _results.Set(pair.Color(), pair.DestinationCount());
    }
    PushProgress(0);
}

void TypedObjectTrigger::OnDestroy() {
    _zoneSubscriptions.clear();
    // The bubbles live in the main scene's canvas: they go back to their pool with the level.
    std::vector<::ObjectColor> shown;
    // The colours are copied first because DestroyBubble removes entries from the map being
    // walked.
    for (const auto& [color, bubble] : _objectColorBubbles) shown.push_back(color);
    for (::ObjectColor color : shown) DestroyBubble(color);
    QuestTrigger::OnDestroy();
}

void TypedObjectTrigger::ApplyBubbleRule(::ObjectColor color, bool active) {
    const TypePair* pair = FirstPairOf(color);
    if (!pair || !pair->BubbleRoot()) return;
    if (!active) {
        DestroyBubble(color);
        return;
    }
    // A second active zone of the colour keeps the bubble there is: one more would stay on screen with
    // nothing to take it away.
    if (const auto* shown = _objectColorBubbles.Find(color); shown && *shown) return;
    // When no bubble is created nothing is stored, so the next activation of the colour tries
    // again.
    if (ObjectColorBubbleServices* bubble = ObjectColorBubbleServices::Create(color, pair->BubbleRoot()))
        _objectColorBubbles.Set(color, bubble);
}

void TypedObjectTrigger::DestroyBubble(::ObjectColor color) {
    const auto* shown = _objectColorBubbles.Find(color);
    if (!shown) return;
    engine::Ref<ObjectColorBubbleServices> bubble = *shown;
    // The entry goes before the bubble is destroyed; the local copy still refers to it.
    _objectColorBubbles.Remove(color);
    if (bubble) bubble->Destroy();
}

void TypedObjectTrigger::OnZoneUpdated(ObjectTriggerZone* zone, int count) {
    if (_completed) return;
    _progress.Set(zone, count);

    // Rebuilt from zero on every report, so a count that went down lowers the total too.
    _results.Clear();
    for (const TypePair& pair : _typePairs) _results.Set(pair.Color(), 0);
    for (const ZoneCounts::Count& entry : _progress) {
        int* collected = _results.Find(entry.color);
        if (!collected) continue;
        *collected += entry.count;
        // Tested on the running total: entries of 2 and 3 against a target of 5 remove the bubble
        // at the second one.
        if (*collected >= GetDestinationCount(entry.color)) DestroyBubble(entry.color);
    }

    int sum = 0;
    int done = 0;
    for (const TypePair& pair : _typePairs) {
        if (FirstPairOf(pair.Color()) != &pair) continue;
        // A reference into _results: the collected count is added to the sum before the remainder
        // replaces it. With a target of 5, 3 collected leaves 2, and 7 leaves 0 while the sum
        // still gets 7.
        int& collected = _results[pair.Color()];
        sum += collected;
        collected = std::max(0, pair.DestinationCount() - collected);
        if (collected == 0) ++done;
    }

    // _results has one entry per distinct colour, matching the first pairs counted in done.
    if (done == static_cast<int>(_results.size())) {
        // Set before the event is raised, so a zone report caused by a handler returns at once.
        _completed = true;
        Completed.Raise(this);
        if (GameState* session = GameState::Instance()) {
            session->CompleteScene(_completeSceneDelay);
        } else {
            engine::Log::Error(gameObject()->name() + ": the goal is reached but there is no level session.");
        }
    }
    PushProgress(sum);
}

void TypedObjectTrigger::PushProgress(int collected) {
    UpdateHUDProgressView(HUDManagerServices::ProgressType::Items, collected, 1, _results);
}
