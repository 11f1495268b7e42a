/*
 * Pairs a vector, which holds the entries in insertion order, with a hash index from each key to
 * its position in that vector. Lookups go through the index and enumeration goes through the
 * vector. Each change must keep the two in step: adding records the vector's size as the new
 * position, and removal renumbers the entries behind the gap. Removal therefore takes time
 * proportional to the size, while a lookup takes constant time on average.
 */
#pragma once
// Maps and sets that enumerate in insertion order, as the game's saved data and registries expect.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Removes the entry at `position` from an insertion-ordered container and renumbers its index.
template <class Items, class Index>
void EraseOrdered(Items& items, Index& index, typename Index::iterator found) {
    // Copied first, because erasing from the index invalidates `found`.
    std::size_t position = found->second;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
    index.erase(found);
    // With a, b, c, d at 0 to 3, removing b leaves a at 0 and moves c to 1 and d to 2.
    for (auto& entry : index) {
        if (entry.second > position) --entry.second;
    }
}
}  // namespace detail

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value.
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Set(item.first, item.second);
    }

    // Values may be changed through this iterator, but changing a key would leave the index
    // pointing from the old one.
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool Contains(const K& key) const { return _index.count(key) != 0; }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    // The pointer leads into the vector, so adding or removing entries can invalidate it.
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    // Adds the key at the end or replaces its value in place.
    void Set(const K& key, V value) {
        if (auto* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        // The size before the append is the position the new entry will get.
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
    }
    // Returns the value, adding a default one at the end when the key is new.
    V& operator[](const K& key) {
        if (auto* existing = Find(key)) return *existing;
        _index.emplace(key, _items.size());
        _items.emplace_back(key, V{});
        return _items.back().second;
    }
    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        detail::EraseOrdered(_items, _index, it);
        return true;
    }
    void Clear() {
        _items.clear();
        _index.clear();
    }
    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _items == other._items; }

private:
    std::vector<value_type> _items;
    std::unordered_map<K, std::size_t, Hash> _index;
};

template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        // Repeated items are dropped, and the first one sets the place.
        for (const auto& item : items) Add(item);
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    bool Contains(const T& item) const { return _index.count(item) != 0; }

    // Returns false when the item was already there.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        _index.emplace(item, _items.size());
        _items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        auto it = _index.find(item);
        if (it == _index.end()) return false;
        detail::EraseOrdered(_items, _index, it);
        return true;
    }
    void Clear() {
        _items.clear();
        _index.clear();
    }
    bool operator==(const OrderedSet& other) const { return _items == other._items; }

private:
    std::vector<T> _items;
    std::unordered_map<T, std::size_t, Hash> _index;
};

}  // namespace engine
