/*
 * Registers the sparking socket's opening scene and defines nothing else.
 */
#include "home/scenarios/S01_14_SocketAlert_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_14_SocketAlert_Intro);
