#pragma once
// A material: a shader name, the properties that shader declares (floats, vectors and colours,
// textures) with their values, and keywords. Materials are shared by the graphics and renderers
// that use them; copying one makes an instance whose changes stay its own.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/Color.h"
#include "platform/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

class Shader;

class Material {
public:
    explicit Material(std::string shaderName = "Default") : _shaderName(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& shaderName() const { return _shaderName; }
    // Draws with another shader from now on: its properties are declared, with the shader's starting
    // values where this material holds none yet; the values it holds stay.
    void SetShader(const Shader& shader);

    // Authoring: the properties the material's shader has, with their initial values.
    Material& DeclareFloat(std::string_view name, float value);
    Material& DeclareVector(std::string_view name, Vector4 value);
    Material& DeclareColor(std::string_view name, Color value);
    Material& DeclareTexture(std::string_view name, TexturePtr value = nullptr);

    // Whether the shader has the property. Values can be set for any name, as on a device, but only
    // declared ones mean anything to the shader.
    bool HasProperty(int id) const { return _declared.count(id) > 0; }
    bool HasProperty(std::string_view name) const;

    // The declared properties' ids, in no particular order, and which kind of value one holds.
    const std::unordered_set<int>& declaredProperties() const { return _declared; }
    bool HoldsFloat(int id) const { return Holds<float>(id); }
    bool HoldsVector(int id) const { return Holds<Vector4>(id); }

    // Reading a property that holds no value of that kind gives 0 (or null).
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(int id, float value) { _values[id] = value; }
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetVector(int id, Vector4 value) { _values[id] = value; }
    void SetVector(std::string_view name, Vector4 value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void SetColor(int id, Color value) { SetVector(id, Vector4(value.r, value.g, value.b, value.a)); }
    void SetColor(std::string_view name, Color value);
    TexturePtr GetTexture(int id) const;
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(int id, TexturePtr value) { _values[id] = std::move(value); }
    void SetTexture(std::string_view name, TexturePtr value);

    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }

private:
    using Value = std::variant<float, Vector4, TexturePtr>;

    // Marks the property as one the shader has; gives its id.
    int Declare(std::string_view name);
    template <class V>
    bool Holds(int id) const {
        auto found = _values.find(id);
        return found != _values.end() && std::holds_alternative<V>(found->second);
    }
    // The property's value when it holds one of that kind, else the kind's zero.
    template <class V>
    V Read(int id) const {
        auto found = _values.find(id);
        if (found == _values.end()) return V{};
        if (const auto* value = std::get_if<V>(&found->second)) return *value;
        return V{};
    }

    std::string _name;
    std::string _shaderName;
    std::unordered_set<int> _declared;
    std::unordered_map<int, Value> _values;
    std::unordered_set<std::string> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
