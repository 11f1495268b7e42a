/*
 * Ties a story type to a sprite name, and extends that record with a text for the album. Both
 * records name their fields for JSON in Describe, and the album's version takes over the base
 * fields before adding its own.
 */
#pragma once
// The pictures of the told stories, and the album's captioned pictures.
#include <string>

#include "foundation/MetaStoryType.h"
#include "platform/json/ValueTraits.h"

class MetaSettings {
public:
    ::MetaStoryType MetaStoryType() const { return _metaStoryType; }
    // Sprite resource name.
    const std::string& MetaStoryImage() const { return _metaStoryImage; }

    bool operator==(const MetaSettings&) const = default;

    static void Describe(engine::json::Members<MetaSettings>& m) {
        m.Field("_metaStoryType", &MetaSettings::_metaStoryType)
            .Field("_metaStoryImage", &MetaSettings::_metaStoryImage);
    }

private:
    ::MetaStoryType _metaStoryType = ::MetaStoryType::None;
    std::string _metaStoryImage;
};

class AlbumSettings : public MetaSettings {
public:
    const std::string& Text() const { return _text; }

    // The defaulted comparison covers the base part too, so equal texts with different pictures or
    // stories are unequal.
    bool operator==(const AlbumSettings&) const = default;

    static void Describe(engine::json::Members<AlbumSettings>& m) {
        // Without Inherit the story type and image would be missing from the album's description.
        m.Inherit<MetaSettings>().Field("_text", &AlbumSettings::_text);
    }

private:
    std::string _text;
};
