#pragma once
// Textures in scene files are named, as sprites are; the headless engine needs nothing of a picture but
// its name. Every read makes a texture of its own, so two fields naming one picture compare by name.
#include <memory>

#include "platform/json/ValueTraits.h"
#include "platform/render/Texture.h"

namespace engine::json {

template <>
struct ValueTraits<TexturePtr> {
    static void Write(const TexturePtr& texture, Node& out) {
        if (texture) {
            out.SetText(texture->name());
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, TexturePtr& texture, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            texture = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String || node.text.empty())
            return reader.Fail("expected a texture name, found " + Summarize(node));
        texture = std::make_shared<Texture>(node.text, 0, 0);
        return true;
    }
};

}  // namespace engine::json
