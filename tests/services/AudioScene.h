#pragma once
// The main scene's audio objects built in code, as the scene file has them, for tests of the audio
// services: the director with its five sources on the game's mixer, the haptics, and the sound
// catalogue with the game's clips and its two looping sources.
#include <string>

#include "platform/GameObject.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioSource.h"
#include "services/HapticManager.h"
#include "services/SoundDirector.h"
#include "services/SoundPlayer.h"

namespace testing_audio {

inline engine::AudioSource* AddSource(engine::GameObject* parent, const std::string& name,
                                      const std::string& group) {
    auto* source = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::AudioSource>();
    source->SetOutput({engine::AudioAssets::LoadMixer("AudioMixer"), group});
    return source;
}

// Objects made inactive wake once their fields are set, as loaded scene objects do.
inline engine::GameObject* Sleeping(const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object;
}

inline Tolvar::SoundDirector::SoundDirector* BuildDirector() {
    auto* object = Sleeping("SoundDirector");
    auto* director = object->AddComponent<Tolvar::SoundDirector::SoundDirector>();
    director->_musicSource1 = AddSource(object, "Music1", "Music1");
    director->_musicSource2 = AddSource(object, "Music2", "Music2");
    director->_sfxSource = AddSource(object, "Sfx", "Effects");
    director->_duckBgmSource = AddSource(object, "DuckBgm", "DuckBgm");
    director->_duckAllSource = AddSource(object, "DuckAll", "DuckAll");
    object->SetActive(true);
    return director;
}

inline HapticManager* BuildHaptics() {
    return engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
}

inline SoundPlayer* BuildPlayer() {
    auto* object = Sleeping("SoundPlayer");
    auto* player = object->AddComponent<SoundPlayer>();
    auto clip = [](const char* name) { return engine::AudioAssets::FindClip(std::string("Sounds/") + name); };
    player->_takeObject = clip("TakeObject");
    player->_dropObject = clip("DropObject");
    player->_objectFalls = clip("ObjectFalls");
    player->_waterSpill = clip("WaterSpill");
    player->_productPurchase = clip("ProductPurchase");
    player->_plugConnected = clip("PlugConnected");
    player->_wireTension = clip("WireTension");
    player->_turnOnWifi = clip("TurnOnWifi");
    player->_victory = clip("Victory");
    player->_wallBreaking = clip("WallBreaking");
    player->_targetCompleted = clip("TargetCompleted");
    player->_dropWire = clip("DropWire");
    player->_photoCapturing = clip("PhotoCapturing");
    player->_personExplosion = clip("PersonExplosion");
    auto* fire = AddSource(object, "FireSource", "Effects");
    fire->SetClip(clip("FireBurns"));
    fire->SetLoop(true);
    player->_fireSource = fire;
    auto* extinguisher = AddSource(object, "FireExtinguisher", "Effects");
    extinguisher->SetClip(clip("FireExtinguisher"));
    extinguisher->SetLoop(true);
    player->_fireExtinguisher = extinguisher;
    object->SetActive(true);
    return player;
}

}  // namespace testing_audio
