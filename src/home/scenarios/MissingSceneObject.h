#pragma once
// A script's marks and the home scene's objects are authored data that the content check keeps whole.
// Should one still be missing while a scene plays, the script says so and skips the action that needed
// it, rather than taking the home down with it.
#include <string_view>

class ScenarioBehaviour;

// True when `object` is there; otherwise logs which scene lacks what and gives false.
bool IsSceneObjectPresent(const ScenarioBehaviour& scene, const void* object, std::string_view what);
