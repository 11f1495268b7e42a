/*
 * Turns game events into an effect plus, for nearly all of them, a haptic. Clip events hand their
 * clip to SoundDirector, while the fire and the extinguisher drive their own AudioSource directly.
 * The three effects that last (wire tension, extinguisher, fire) each remember the scene active at
 * their start, and ending them clears it again. Awake subscribes to scene unloading, and
 * OnSceneUnloaded uses the remembered scenes to end whatever the departing scene had started.
 */
#include "services/SoundPlayer.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioTraits.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/HapticManager.h"
#include "services/SoundDirector.h"

HOUSEDAYS_COMPONENT(SoundPlayer);

namespace {

engine::Ref<SoundPlayer> instance;

using Tolvar::SoundDirector::SoundDirector;

}  // namespace

SoundPlayer* SoundPlayer::Instance() {
    return engine::CachedInstance(instance);
}

void SoundPlayer::Describe(engine::json::Members<SoundPlayer>& m) {
    m.Field("_takeObject", &SoundPlayer::_takeObject)
        .Field("_dropObject", &SoundPlayer::_dropObject)
        .Field("_objectFalls", &SoundPlayer::_objectFalls)
        .Field("_waterSpill", &SoundPlayer::_waterSpill)
        .Field("_productPurchase", &SoundPlayer::_productPurchase)
        .Field("_plugConnected", &SoundPlayer::_plugConnected)
        .Field("_wireTension", &SoundPlayer::_wireTension)
        .Field("_turnOnWifi", &SoundPlayer::_turnOnWifi)
        .Field("_victory", &SoundPlayer::_victory)
        .Field("_wallBreaking", &SoundPlayer::_wallBreaking)
        .Field("_targetCompleted", &SoundPlayer::_targetCompleted)
        .Field("_dropWire", &SoundPlayer::_dropWire)
        .Field("_photoCapturing", &SoundPlayer::_photoCapturing)
        .Field("_personExplosion", &SoundPlayer::_personExplosion)
        .Field("_fireSource", &SoundPlayer::_fireSource)
        .Field("_fireExtinguisher", &SoundPlayer::_fireExtinguisher);
}

std::vector<std::string> SoundPlayer::RequiredReferences() {
    return {"_fireSource", "_fireExtinguisher"};
}

void SoundPlayer::Awake() {
    // The lambda holds a bare this, so the subscription must end no later than the component that
    // keeps its handle.
    _sceneUnloaded = engine::SceneManager::sceneUnloaded().Subscribe(
        [this](engine::Scene scene) { OnSceneUnloaded(scene); });
}

// ---- The catalogue ----

void SoundPlayer::TakeObject() {
    PlaySound(_takeObject, &HapticManager::LightImpact);
}

void SoundPlayer::DropObject() {
    PlaySound(_dropObject, &HapticManager::LightImpact);
}

void SoundPlayer::ObjectFalls() {
    PlaySound(_objectFalls, &HapticManager::LightImpact);
}

void SoundPlayer::WaterSpill() {
    PlaySound(_waterSpill, &HapticManager::LightImpact);
}

void SoundPlayer::ProductPurchase() {
    PlaySound(_productPurchase, &HapticManager::LightImpact);
}

void SoundPlayer::PlugConnected() {
    PlaySound(_plugConnected, &HapticManager::LightImpact);
}

void SoundPlayer::WireTension() {
    // No single impact is passed, because the impact loop below supplies the haptic.
    PlaySound(_wireTension, nullptr);
    if (HapticManager* haptics = HapticManager::Instance()) {
        // The clip pointer identifies the loop: EndWireTension passes the same one to stop it. The
        // scene is noted only when a loop was requested, since the haptic is the part that has to
        // be ended.
        haptics->PlayImpactLoop(HapticTypes::LightImpact, _wireTension.get());
        _wireTensionScene = engine::SceneManager::GetActiveScene();
    }
}

void SoundPlayer::DropWire() {
    PlaySound(_dropWire, &HapticManager::LightImpact);
    EndWireTension();
}

void SoundPlayer::TurnOnWifi() {
    PlaySound(_turnOnWifi, &HapticManager::LightImpact);
}

void SoundPlayer::Victory() {
    PlaySound(_victory, &HapticManager::TripleMediumImpact);
}

void SoundPlayer::WallBreaking() {
    PlaySound(_wallBreaking, &HapticManager::TripleMediumImpact);
}

void SoundPlayer::TargetCompleted() {
    PlaySound(_targetCompleted, &HapticManager::LightImpact);
}

void SoundPlayer::PhotoCapturing() {
    PlaySound(_photoCapturing, &HapticManager::LightImpact);
}

void SoundPlayer::PersonExplosion() {
    PlaySound(_personExplosion, &HapticManager::MediumImpact);
}

void SoundPlayer::PlayFireExtinguisher() {
    // The true adds a repeating light impact tied to the source, which StopSound ends using the
    // same pointer.
    PlaySound(_fireExtinguisher.get(), true);
    _extinguisherScene = engine::SceneManager::GetActiveScene();
}

void SoundPlayer::StopFireExtinguisher() {
    StopSound(_fireExtinguisher.get());
    // Back to the empty scene, so a later unload does not stop the extinguisher a second time.
    _extinguisherScene = {};
}

void SoundPlayer::StartFireBurns() {
    // The false means that the fire has sound but no haptic loop.
    PlaySound(_fireSource.get(), false);
    _fireScene = engine::SceneManager::GetActiveScene();
}

void SoundPlayer::StopFireBurns() {
    StopSound(_fireSource.get());
    _fireScene = {};
}

// ---- How effects play ----

void SoundPlayer::PlaySound(const engine::AudioClipPtr& clip, HapticAction haphicAction) {
    if (SoundDirector* director = SoundDirector::Instance())
        director->PlaySfx(clip, SoundDirector::DuckType::None);
    // The haptic follows even when the clip was refused or is missing.
    HapticManager* haptics = HapticManager::Instance();
    if (haptics && haphicAction) (haptics->*haphicAction)();
}

void SoundPlayer::PlaySound(engine::AudioSource* source, bool tapticLoop) {
    // StopSfx in SoundDirector stops just its own three sources, so a loop started here has to be
    // ended through StopSound.
    if (source) source->Play();
    HapticManager* haptics = HapticManager::Instance();
    if (haptics && tapticLoop) haptics->PlayImpactLoop(HapticTypes::LightImpact, source);
}

void SoundPlayer::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
    if (HapticManager* haptics = HapticManager::Instance()) haptics->StopImpactLoop(source);
}

void SoundPlayer::EndWireTension() {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->StopImpactLoop(_wireTension.get());
    _wireTensionScene = {};
}

void SoundPlayer::OnSceneUnloaded(engine::Scene scene) {
    auto startedIn = [&scene](const engine::Scene& started) {
        // Handle 0 marks a loop that is not running; without that test an unloaded scene with an
        // empty handle could equal the idle entries and trigger needless stops.
        return started.handle() != 0 && started == scene;
    };
    // Separate tests, because one scene may have started several loops: wire tension and fire
    // begun in the same level are both ended by its one unload.
    if (startedIn(_wireTensionScene)) EndWireTension();
    if (startedIn(_extinguisherScene)) StopFireExtinguisher();
    if (startedIn(_fireScene)) StopFireBurns();
}
