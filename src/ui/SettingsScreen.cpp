#include "ui/SettingsScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SettingsScreen);
