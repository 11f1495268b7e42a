#pragma once
// Sprites in scene files are named; the headless engine needs nothing of a picture but its name.
#include "platform/json/ValueTraits.h"
#include "platform/render/Sprite.h"

namespace engine::json {

template <>
struct ValueTraits<SpritePtr> {
    static void Write(const SpritePtr& sprite, Node& out) {
        if (sprite) {
            out.SetText(sprite->name);
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, SpritePtr& sprite, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            sprite = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a sprite name, found " + Summarize(node));
        sprite = Sprite::Create(node.text, {});
        return true;
    }
};

}  // namespace engine::json
