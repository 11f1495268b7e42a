/*
 * Turns a material into a scene-file object and reads one back. Write puts out the shader name and
 * the common properties, then sorts the further declared ones by the kind of value they hold. Read
 * gathers the members into locals and builds the material only after the last one has passed, so
 * the order of keys does not matter and a failed read leaves the caller's material as it was. The
 * order of the build steps then decides which value wins where the shader and the file both give
 * one.
 */
#pragma once
// Materials in scene files, each a material of its own: {"shader": "Standard" | "Unlit" |
// "Transparent" | a registered shader (with its properties) | a shader with registered passes, "color",
// "emission", "texture" (a sprite name), "keywords": [...], "floats": {name: number}, "vectors": {name: [x,
// y, z, w]}}. The built-in shaders read "_Color", "_EmissionColor" and "_MainTex"; "floats" and "vectors"
// declare the further properties of shaders that take more (an interface shade's hole), with their initial
// values.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderPasses.h"

namespace engine::json {

template <>
struct ValueTraits<MaterialPtr> {
    static void Write(const MaterialPtr& material, Node& out) {
        if (!material) {
            out.SetNull();
            return;
        }
        out.SetObject();
        out.Slot("shader").SetText(material->shaderName());
        // Both colours are written even when the material holds no value for them; they then come
        // out as all zeros.
        ValueTraits<Color>::Write(material->GetColor("_Color"), out.Slot("color"));
        ValueTraits<Color>::Write(material->GetColor("_EmissionColor"), out.Slot("emission"));
        if (auto texture = material->GetTexture("_MainTex")) out.Slot("texture").SetText(texture->name());
        OrderedMap<std::string, float> floats;
        OrderedMap<std::string, Vector4> vectors;
        for (const std::string& name : FurtherProperties(*material)) {
            int id = Shader::PropertyToID(name);
            // A property that holds a texture, or no value yet, passes neither test and is left
            // out of the text.
            if (material->HoldsFloat(id)) floats.Set(name, material->GetFloat(id));
            if (material->HoldsVector(id)) vectors.Set(name, material->GetVector(id));
        }
        if (floats.size() > 0) ValueTraits<OrderedMap<std::string, float>>::Write(floats, out.Slot("floats"));
        if (vectors.size() > 0)
            ValueTraits<OrderedMap<std::string, Vector4>>::Write(vectors, out.Slot("vectors"));
    }
    static bool Read(const Node& node, MaterialPtr& material, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            material = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::Object)
            return reader.Fail("expected a material, found " + Summarize(node));
        // These values stand for keys the file leaves out: an empty object gives a white
        // "Standard" material with black emission and no texture.
        std::string shader = "Standard";
        Color color = Color::white(), emission = Color::black();
        std::string texture;
        std::vector<std::string> keywords;
        OrderedMap<std::string, float> floats;
        OrderedMap<std::string, Vector4> vectors;
        for (const auto& member : node.members) {
            auto step = reader.Member(member.key);
            if (member.key == "shader") {
                // A shader known only by its passes is looked up by pass 0, so it must have a pass
                // of that number to be accepted here.
                if (member.value.kind != Node::Kind::String ||
                    !(Shader::Find(member.value.text) || ShaderPasses::Find(member.value.text, 0)))
                    return reader.Fail(
                        "expected Standard, Unlit, Transparent, a registered shader or a shader with "
                        "passes, found " +
                        Summarize(member.value));
                shader = member.value.text;
            } else if (member.key == "color") {
                if (!ValueTraits<Color>::Read(member.value, color, reader)) return false;
            } else if (member.key == "emission") {
                if (!ValueTraits<Color>::Read(member.value, emission, reader)) return false;
            } else if (member.key == "texture") {
                if (member.value.kind != Node::Kind::String) return reader.Fail("expected a sprite name");
                texture = member.value.text;
            } else if (member.key == "keywords") {
                if (!ValueTraits<std::vector<std::string>>::Read(member.value, keywords, reader))
                    return false;
            } else if (member.key == "floats") {
                if (!ValueTraits<OrderedMap<std::string, float>>::Read(member.value, floats, reader))
                    return false;
            } else if (member.key == "vectors") {
                if (!ValueTraits<OrderedMap<std::string, Vector4>>::Read(member.value, vectors, reader))
                    return false;
            } else {
                return reader.Fail("unknown material key");
            }
        }
        // This runs for every shader, not just the built-in ones. It sets the common properties
        // before SetShader, which fills only gaps, so the file's colour, or white when it gives
        // none, wins over a registered shader's own starting "_Color".
        material = MakeBuiltInMaterial(shader, color);
        if (auto registered = Shader::Find(shader)) material->SetShader(*registered);
        material->SetColor("_EmissionColor", emission);
        // Each material gets a texture object of its own, even when two name the same sprite. With
        // no name given, the slot keeps the null it was declared with.
        if (!texture.empty()) material->SetTexture("_MainTex", std::make_shared<Texture>(texture, 0, 0));
        for (const auto& keyword : keywords) material->EnableKeyword(keyword);
        // These come after SetShader so that the file's numbers replace the shader's starting
        // values: a float that starts at 1 and is listed as 0.25 ends at 0.25. A name present in
        // both lists ends up as a vector, because the vectors are declared last.
        for (const auto& [name, value] : floats) material->DeclareFloat(name, value);
        for (const auto& [name, value] : vectors) material->DeclareVector(name, value);
        return true;
    }

private:
    // The declared properties beyond the three every built-in shader has, by name, sorted so that the
    // text is the same on every run.
    static std::vector<std::string> FurtherProperties(const Material& material) {
        std::vector<std::string> names;
        for (int id : material.declaredProperties()) {
            std::string name = Shader::PropertyName(id);
            // Write gives these three slots of their own; without this test the two colours would
            // appear again under "vectors", since a colour is held as a Vector4.
            if (name != "_Color" && name != "_EmissionColor" && name != "_MainTex") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace engine::json
