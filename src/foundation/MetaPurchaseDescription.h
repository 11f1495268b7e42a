/*
 * Ties a description text to a story type, so the text can be matched to its story; the fields
 * have no setters and are named for JSON in Describe.
 */
#pragma once
// The text of the story purchase screen for one story.
#include <string>

#include "foundation/MetaStoryType.h"
#include "platform/json/ValueTraits.h"

// The getter MetaStoryType hides the enum of that name inside the class, hence the leading ::
// wherever the enum is meant.
class MetaPurchaseDescription {
public:
    ::MetaStoryType MetaStoryType() const { return _metaStoryType; }
    const std::string& Description() const { return _description; }

    bool operator==(const MetaPurchaseDescription&) const = default;

    static void Describe(engine::json::Members<MetaPurchaseDescription>& m) {
        m.Field("_metaStoryType", &MetaPurchaseDescription::_metaStoryType)
            .Field("_description", &MetaPurchaseDescription::_description);
    }

private:
    ::MetaStoryType _metaStoryType = ::MetaStoryType::None;
    std::string _description;
};
