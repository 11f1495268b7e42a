/*
 * Keeps a material's values in one table keyed by property id, beside a separate set of the ids
 * its shader declares. The overloads that take a name turn it into an id and call the id versions,
 * so all of them share the same entries. Setting a value does not declare the property; the
 * Declare methods and SetShader do that, and HasProperty asks the declared set alone.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace engine {

void Material::SetShader(const Shader& shader) {
    _shaderName = shader.name();
    const Material& properties = shader.properties();
    for (int id : properties._declared) {
        _declared.insert(id);
        auto value = properties._values.find(id);
        // try_emplace leaves an existing entry alone: a "_Color" already set to red stays red when
        // the shader starts with white. An entry of another kind, or a null texture, counts as
        // existing too.
        if (value != properties._values.end()) _values.try_emplace(id, value->second);
    }
}

int Material::Declare(std::string_view name) {
    int id = Shader::PropertyToID(name);
    _declared.insert(id);
    return id;
}

Material& Material::DeclareFloat(std::string_view name, float value) {
    SetFloat(Declare(name), value);
    return *this;
}

Material& Material::DeclareVector(std::string_view name, Vector4 value) {
    SetVector(Declare(name), value);
    return *this;
}

Material& Material::DeclareColor(std::string_view name, Color value) {
    SetColor(Declare(name), value);
    return *this;
}

Material& Material::DeclareTexture(std::string_view name, TexturePtr value) {
    SetTexture(Declare(name), std::move(value));
    return *this;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

float Material::GetFloat(int id) const {
    return Read<float>(id);
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

Vector4 Material::GetVector(int id) const {
    return Read<Vector4>(id);
}

Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}

Color Material::GetColor(int id) const {
    // Colours are stored as vectors, so GetColor and GetVector read the same entry; a property
    // without one gives all zeros, alpha included.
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
    return Read<TexturePtr>(id);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
}

}  // namespace engine
