/*
 * Pairs a text with its speaker and offers no setters: a line is filled through the members listed
 * in Describe or made by CreateDialogMessage, which as a member can reach the private fields.
 */
#pragma once
// One line of a story dialog and who says it.
#include <string>

#include "foundation/CharacterType.h"
#include "platform/json/ValueTraits.h"

class MetaDialogMessage {
public:
    static MetaDialogMessage CreateDialogMessage(CharacterType speaker, std::string message);

    const std::string& Message() const { return _message; }
    CharacterType Speaker() const { return _speaker; }

    bool operator==(const MetaDialogMessage&) const = default;

    static void Describe(engine::json::Members<MetaDialogMessage>& m) {
        m.Field("_message", &MetaDialogMessage::_message).Field("_speaker", &MetaDialogMessage::_speaker);
    }

private:
    std::string _message;
    // A line made without a speaker is the hero's.
    CharacterType _speaker = CharacterType::Hero;
};
