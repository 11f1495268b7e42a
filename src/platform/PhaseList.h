#pragma once
// The components that take part in one phase of the frame (waiting for their start, fixed update,
// update, late update), kept in the order they were added to their objects, so that a frame walks only
// those and not every component.
//
// A walk stays sound under the changes its own calls make, with the rules of a walk over all
// components: one that leaves the list before its turn is skipped (its entry empties, and entries are
// closed up only between walks); one that joins ahead of the walk's place gets its call in this walk,
// one that joins behind it does not; one added to its object during the walk waits for the next.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class PhaseList {
public:
    // `order` is the component's place among all components, the key the list is sorted by.
    void Add(Component* component, std::uint64_t order);
    void Remove(std::uint64_t order);
    void Clear();
    // Closes up emptied entries; does nothing while a walk is under way.
    void Compact();

    // Calls fn for each member whose order is below `limit` (those added before the walk began).
    template <class Fn>
    void ForEach(std::uint64_t limit, Fn&& fn) {
        std::size_t at = 0;
        _cursors.push_back(&at);
        struct Leave {
            std::vector<std::size_t*>& cursors;
            ~Leave() { cursors.pop_back(); }
        } leave{_cursors};
        // A quit inside the walk clears the list.
        for (; at < _entries.size() && _entries[at].order < limit; ++at) {
            if (Component* component = _entries[at].component) fn(component);
        }
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null once it left during a walk, until closed up
    };

    std::vector<Entry>::iterator LowerBound(std::uint64_t order);

    std::vector<Entry> _entries;
    // The places of the walks under way (a call may start another walk of the same list).
    std::vector<std::size_t*> _cursors;
    bool _hasGaps = false;
};

}  // namespace engine
