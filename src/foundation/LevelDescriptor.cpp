/*
 * Derives a level's number from its scene's place in GameSettings.
 */
#include "foundation/LevelDescriptor.h"

#include "foundation/GameSettings.h"

int LevelDescriptor::Level() const {
    return GameSettings::Instance().LevelIndex(_scene) + 1;
}
