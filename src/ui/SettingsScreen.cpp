#include "ui/SettingsScreen.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(SettingsScreen);
