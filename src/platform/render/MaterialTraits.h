#pragma once
// Materials in scene files, each a material of its own: {"shader": "Standard" | "Unlit" |
// "Transparent" | a shader with registered passes, "color", "emission", "texture" (a sprite name),
// "keywords": [...]}. The built-in shaders read "_Color", "_EmissionColor" and "_MainTex".
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/BuiltInMaterials.h"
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
        ValueTraits<Color>::Write(material->GetColor("_Color"), out.Slot("color"));
        ValueTraits<Color>::Write(material->GetColor("_EmissionColor"), out.Slot("emission"));
        if (auto texture = material->GetTexture("_MainTex")) out.Slot("texture").SetText(texture->name());
    }
    static bool Read(const Node& node, MaterialPtr& material, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            material = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::Object)
            return reader.Fail("expected a material, found " + Summarize(node));
        std::string shader = "Standard";
        Color color = Color::white(), emission = Color::black();
        std::string texture;
        std::vector<std::string> keywords;
        for (const auto& member : node.members) {
            auto step = reader.Member(member.key);
            if (member.key == "shader") {
                if (member.value.kind != Node::Kind::String ||
                    !(IsBuiltInShader(member.value.text) || ShaderPasses::Find(member.value.text, 0)))
                    return reader.Fail(
                        "expected Standard, Unlit, Transparent or a shader with passes, found " +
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
            } else {
                return reader.Fail("unknown material key");
            }
        }
        material = MakeBuiltInMaterial(shader, color);
        material->SetColor("_EmissionColor", emission);
        if (!texture.empty()) material->SetTexture("_MainTex", std::make_shared<Texture>(texture, 0, 0));
        for (const auto& keyword : keywords) material->EnableKeyword(keyword);
        return true;
    }
};

}  // namespace engine::json
