#pragma once
// Marks a described member that the component copy helpers (ExtensionComponents) leave out:
//     m.Field("_initialLength", &Rope::_initialLength).Attribute<Lashline::NotCopyAttribute>();
namespace Lashline {

struct NotCopyAttribute {};

}  // namespace Lashline
