#pragma once
// The game's catalogue of sound effects: one operation per game event, each playing its clip (or its
// looping source) and giving the matching haptic feedback. Game code never plays effects by name; it
// calls the catalogue. Clips go through the audio service and its same-clip rate limit; the two looping
// sources bypass it. Loops started while a level scene was active (the wire tension, the extinguisher,
// the fire) end when that scene unloads, so none outlives its level.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/json/Members.h"

class HapticManager;

class SoundPlayer : public engine::Behaviour {
public:
    // The cached instance while it exists, else the first one found in the loaded scenes.
    static SoundPlayer* Instance();

    // Set in the scene.
    engine::AudioClipPtr _takeObject;
    engine::AudioClipPtr _dropObject;
    engine::AudioClipPtr _objectFalls;
    engine::AudioClipPtr _waterSpill;
    engine::AudioClipPtr _productPurchase;
    engine::AudioClipPtr _plugConnected;
    engine::AudioClipPtr _wireTension;
    engine::AudioClipPtr _turnOnWifi;
    engine::AudioClipPtr _victory;
    engine::AudioClipPtr _wallBreaking;
    engine::AudioClipPtr _targetCompleted;
    engine::AudioClipPtr _dropWire;
    engine::AudioClipPtr _photoCapturing;
    engine::AudioClipPtr _personExplosion;
    engine::Ref<engine::AudioSource> _fireSource;        // loops
    engine::Ref<engine::AudioSource> _fireExtinguisher;  // loops

    void TakeObject();
    void DropObject();
    void ObjectFalls();
    void WaterSpill();
    void ProductPurchase();
    void PlugConnected();
    // Starts an endless light impact, ended by DropWire.
    void WireTension();
    void DropWire();
    void TurnOnWifi();
    void Victory();
    void WallBreaking();
    void TargetCompleted();
    void PhotoCapturing();
    void PersonExplosion();
    void PlayFireExtinguisher();
    void StopFireExtinguisher();
    void StartFireBurns();
    void StopFireBurns();

    void Awake() override;

    static void Describe(engine::json::Members<SoundPlayer>& m);
    static std::vector<std::string> RequiredReferences();

private:
    using HapticAction = void (HapticManager::*)();

    void PlaySound(const engine::AudioClipPtr& clip, HapticAction haphicAction);
    void PlaySound(engine::AudioSource* source, bool tapticLoop);
    void StopSound(engine::AudioSource* source);
    void EndWireTension();
    void OnSceneUnloaded(engine::Scene scene);

    // The scene that was active when each loop started; an invalid scene while none runs.
    engine::Scene _wireTensionScene;
    engine::Scene _extinguisherScene;
    engine::Scene _fireScene;
    engine::Subscription _sceneUnloaded;
};
