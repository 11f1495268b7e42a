#pragma once
// The shaders every back end draws: "Standard" (lit, opaque), "Unlit" (its colour as it is) and
// "Transparent" (lit, blended by alpha). Each reads "_Color", "_EmissionColor" and "_MainTex".
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace engine {

bool IsBuiltInShader(std::string_view shader);
// A material of a built-in shader with its three properties declared.
MaterialPtr MakeBuiltInMaterial(const std::string& shader, Color color);

}  // namespace engine
