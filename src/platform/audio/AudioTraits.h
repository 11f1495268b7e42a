/*
 * Lets the JSON layer store audio assets as names and resolve them again through AudioAssets when
 * reading. Null clears the pointer and succeeds; other non-string nodes and unknown names fail
 * through the reader and leave the target unchanged. Clips and mixers must therefore be registered
 * before content that names them is read.
 */
#pragma once
// Audio assets in content files: a clip or a mixer is written as its registered name, null for none.
#include <memory>

#include "platform/audio/AudioAssets.h"
#include "platform/json/ValueTraits.h"

namespace engine::json {

template <>
struct ValueTraits<AudioClipPtr> {
    static void Write(const AudioClipPtr& clip, Node& out) {
        if (clip) {
            out.SetText(clip->name());
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, AudioClipPtr& clip, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            clip = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a clip name or null, found " + Summarize(node));
        AudioClipPtr found = AudioAssets::FindClip(node.text);
        // An unknown name is an error, not a silent null, so a misspelt clip is reported.
        if (!found) return reader.Fail("no audio clip is named '" + node.text + "'");
        clip = std::move(found);
        return true;
    }
};

template <>
struct ValueTraits<std::shared_ptr<AudioMixer>> {
    static void Write(const std::shared_ptr<AudioMixer>& mixer, Node& out) {
        if (mixer) {
            out.SetText(mixer->name());
        } else {
            out.SetNull();
        }
    }
    static bool Read(const Node& node, std::shared_ptr<AudioMixer>& mixer, Reader& reader) {
        if (node.kind == Node::Kind::Null) {
            mixer = nullptr;
            return true;
        }
        if (node.kind != Node::Kind::String)
            return reader.Fail("expected a mixer name or null, found " + Summarize(node));
        // Reading can build the mixer, as the first load in an engine runs its authoring. It needs
        // a current engine, and components naming the same mixer there share one object.
        auto found = AudioAssets::LoadMixer(node.text);
        if (!found) return reader.Fail("no audio mixer is named '" + node.text + "'");
        mixer = std::move(found);
        return true;
    }
};

}  // namespace engine::json
