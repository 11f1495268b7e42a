/*
 * Builds a level scene's name from its number: 7 loads "Level 7".
 */
#include "level/Level.h"

#include <string>

#include "platform/SceneManager.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(Level);

void Level::Load(int number) {
    engine::SceneManager::LoadScene("Level " + std::to_string(number), engine::LoadSceneMode::Additive);
}
