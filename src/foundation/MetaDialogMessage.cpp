/*
 * Builds a dialog line in code; the by-value text is moved into place.
 */
#include "foundation/MetaDialogMessage.h"

MetaDialogMessage MetaDialogMessage::CreateDialogMessage(CharacterType speaker, std::string message) {
    MetaDialogMessage line;
    line._speaker = speaker;
    line._message = std::move(message);
    return line;
}
