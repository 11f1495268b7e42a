/*
 * Keeps the entries sorted by order, so that joining and leaving find their place by binary
 * search. Removal only empties an entry; Compact erases the empty ones once no walk holds a
 * cursor.
 */
#include "platform/PhaseList.h"

#include <algorithm>

namespace engine {
std::vector<PhaseList::Entry>::iterator PhaseList::LowerBound(std::uint64_t order) {
    return std::lower_bound(_entries.begin(), _entries.end(), order,
                            [](const Entry& entry, std::uint64_t key) { return entry.order < key; });
}

void PhaseList::Add(Component* component, std::uint64_t order) {
    // Most joiners are the newest component, or one that left and comes back before its entry closed up.
    if (_entries.empty() || _entries.back().order < order) {
        _entries.push_back({order, component});
        return;
    }
    auto it = LowerBound(order);
    if (it != _entries.end() && it->order == order) {
        // Refills an entry that was emptied but not yet closed up.
        it->component = component;
        return;
    }
    auto place = static_cast<std::size_t>(it - _entries.begin());
    _entries.insert(it, {order, component});
    for (std::size_t* cursor : _cursors) {
        // With a walk at 2, an insertion at 2 pushes its current entry to 3. The cursor follows,
        // so that member is not called twice.
        if (place <= *cursor) ++*cursor;
    }
}

void PhaseList::Remove(std::uint64_t order) {
    auto it = LowerBound(order);
    if (it == _entries.end() || it->order != order) return;
    // Erasing here would shift later entries under a running walk and make it skip one.
    it->component = nullptr;
    _hasGaps = true;
}

void PhaseList::Clear() {
    _entries.clear();
    _hasGaps = false;
}

void PhaseList::Compact() {
    if (!_hasGaps || !_cursors.empty()) return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
    _hasGaps = false;
}

}  // namespace engine
