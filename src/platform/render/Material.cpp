#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace engine {

Material& Material::DeclareFloat(std::string_view name, float value) {
    int id = Shader::PropertyToID(name);
    _declared.insert(id);
    SetFloat(id, value);
    return *this;
}

Material& Material::DeclareVector(std::string_view name, Vector4 value) {
    int id = Shader::PropertyToID(name);
    _declared.insert(id);
    SetVector(id, value);
    return *this;
}

Material& Material::DeclareColor(std::string_view name, Color value) {
    int id = Shader::PropertyToID(name);
    _declared.insert(id);
    SetColor(id, value);
    return *this;
}

Material& Material::DeclareTexture(std::string_view name, TexturePtr value) {
    int id = Shader::PropertyToID(name);
    _declared.insert(id);
    SetTexture(id, std::move(value));
    return *this;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

float Material::GetFloat(int id) const {
    auto found = _values.find(id);
    if (found == _values.end()) return 0.0f;
    if (const auto* value = std::get_if<float>(&found->second)) return *value;
    return 0.0f;
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

Vector4 Material::GetVector(int id) const {
    auto found = _values.find(id);
    if (found == _values.end()) return {};
    if (const auto* value = std::get_if<Vector4>(&found->second)) return *value;
    return {};
}

Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}

Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

void Material::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}

TexturePtr Material::GetTexture(int id) const {
    auto found = _values.find(id);
    if (found == _values.end()) return nullptr;
    if (const auto* value = std::get_if<TexturePtr>(&found->second)) return *value;
    return nullptr;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
}

}  // namespace engine
