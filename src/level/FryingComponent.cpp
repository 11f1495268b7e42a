/*
 * Keeps a list pairing each food in the pan with its effect. Enter and exit events from the colour
 * trigger add and remove pairs through CreateVFX and RemoveVFX, while Update drops pairs that lost
 * a side and moves the remaining effects onto their foods. Effects that leave the list go through
 * GiveBack, which decides whether they still need destroying.
 */
#include "level/FryingComponent.h"

#include <algorithm>
#include <iterator>

#include "level/ColorObjectTrigger.h"
#include "level/Vfx.h"
#include "level/VfxFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(FryingComponent);

void FryingComponent::Describe(engine::json::Members<FryingComponent>& m) {
    m.Field("_vfxType", &FryingComponent::_vfxType).Field("_vfxAnchor", &FryingComponent::_vfxAnchor);
}

void FryingComponent::Awake() {
    _colorObjectTrigger = GetComponent<ColorObjectTrigger>();
    ColorObjectTrigger* trigger = _colorObjectTrigger.get();
    // Without the trigger there are no subscriptions, so effects come solely from direct calls to
    // CreateVFX.
    if (!trigger) {
        engine::Log::Error(name() + ": a frying pan needs a ColorObjectTrigger on its own object.");
        return;
    }
    _enter = trigger->ObjectTriggerEnter.Subscribe([this](engine::GameObject* object) { CreateVFX(object); });
    _exit = trigger->ObjectTriggerExit.Subscribe([this](engine::GameObject* object) { RemoveVFX(object); });
}

std::vector<FryingComponent::Entry>::const_iterator FryingComponent::Find(
    const engine::GameObject* object) const {
    // The test on object matters: a reference to a destroyed food reads as null and would
    // otherwise match a null argument.
    return std::find_if(_vfxes.begin(), _vfxes.end(),
                        [object](const Entry& entry) { return object && entry.first.get() == object; });
}

Vfx* FryingComponent::EffectOf(const engine::GameObject* object) const {
    auto found = Find(object);
    return found != _vfxes.end() ? found->second.get() : nullptr;
}

void FryingComponent::CreateVFX(engine::GameObject* object) {
    if (!object) return;
    Vfx* vfx = EffectOf(object);
    if (!vfx) {
        VfxFactory* factory = VfxFactory::Instance();
        if (!factory) {
            engine::Log::Error(name() + ": a food lies in the pan, but the scene has no effect factory.");
            return;
        }
        // Not timed and not started here: the effect plays by being enabled and stays until removed.
        vfx = factory->Create(_vfxType, _vfxAnchor ? _vfxAnchor.get() : transform());
        if (!vfx) return;
        _vfxes.emplace_back(object, vfx);
    }
    // Reached for new and existing effects alike, so a second enter of the same food just
    // repositions its effect.
    vfx->transform()->SetPosition(object->transform()->position());
}

void FryingComponent::RemoveVFX(engine::GameObject* object) {
    auto found = Find(object);
    if (found == _vfxes.end()) return;
    // Copied out first, because erasing invalidates the iterator. The pair has then left the list
    // before its effect is destroyed.
    Entry entry = *found;
    _vfxes.erase(found);
    GiveBack(entry);
}

void FryingComponent::Update() {
    // A food destroyed or switched off in the pan raised no exit; an effect taken away has nothing
    // left to show.
    auto lying = [](const Entry& entry) {
        return entry.first && entry.first->activeInHierarchy() && entry.second;
    };
    // The stable form keeps the remaining pairs in order of entry, which a plain partition would
    // not promise.
    auto firstGone = std::stable_partition(_vfxes.begin(), _vfxes.end(), lying);
    std::vector<Entry> gone(std::make_move_iterator(firstGone), std::make_move_iterator(_vfxes.end()));
    _vfxes.erase(firstGone, _vfxes.end());
    // Given back after the erase, so the list no longer holds these pairs while their effects are
    // destroyed.
    for (const Entry& entry : gone) GiveBack(entry);
    // The pairs left have passed the test above, so both sides are dereferenced without another
    // check.
    for (const Entry& entry : _vfxes)
        entry.second->transform()->SetPosition(entry.first->transform()->position());
}

void FryingComponent::OnDestroy() {
    // The subscriptions go first, so no trigger event can add an effect while the list is being
    // emptied.
    _enter.Reset();
    _exit.Reset();
    std::vector<Entry> all = std::move(_vfxes);
    // A moved-from vector has unspecified contents, so it is cleared explicitly.
    _vfxes.clear();
    for (const Entry& entry : all) GiveBack(entry);
}

void FryingComponent::GiveBack(const Entry& entry) {
    // An effect below a pan that is being destroyed goes with the pan: given back, it would move under
    // the factory while its object is freed.
    Vfx* vfx = entry.second.get();
    if (vfx && !vfx->IsDestroyRequested()) vfx->Destroy();
}
