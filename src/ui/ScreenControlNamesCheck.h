#pragma once
// What the content check asks of the screen scenes (every scene named "...Screen", the home's among
// them) and of the cheat panel's scene "CheatPanel": an object that an editor field names as a control (a
// button, toggle, input field or dropdown) is named after the field, without its underscore and with its
// first letter upper case
// (`_buttonMusic` names "ButtonMusic"), unless the control is on the referencing component's own object.
// Scripts that play the game from outside find the controls by
// these names.
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"

// "ButtonMusic" for "_buttonMusic"; empty for a field that is not an editor field.
std::string ControlNameForField(const std::string& field);

std::vector<engine::ContentError> CheckScreenControlNames();
