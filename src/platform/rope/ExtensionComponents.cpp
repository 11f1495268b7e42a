/*
 * Copies a component through JSON nodes: each eligible member of the source is written to a node
 * and read back into the target, using the description registered for the source's type.
 */
#include "platform/rope/ExtensionComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/Description.h"

namespace Lashline {

void ExtensionComponents::CopyDescribed(engine::Component& comp, const engine::Component& other) {
    const engine::ComponentType* type = engine::ComponentRegistry::FindFor(other);
    if (!type || !type->description) return;
    // The description reads members from the start of the registered type's object.
    void* to = dynamic_cast<void*>(&comp);
    const void* from = dynamic_cast<const void*>(&other);
    // Properties first, then fields.
    for (bool properties : {true, false}) {
        for (const engine::json::MemberInfo& member : type->description->Entries()) {
            if (member.isProperty != properties || !member.upcasts.empty() || member.Has<NotCopyAttribute>())
                continue;
            engine::json::Node value;
            member.write(from, value);
            // Each member gets its own reader, and the result of the read is not checked, so a
            // failure does not stop the loop.
            engine::json::Reader reader;
            member.read(to, value, reader);
        }
    }
}

}  // namespace Lashline
