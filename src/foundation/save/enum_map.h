#pragma once
// A small dictionary keyed by one of the game's enumerations that keeps its entries in the order
// they were first added. The saved records write such dictionaries with the values' names as member
// names, and that order is the order of the text.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace foundation {

template <class K, class V>
class EnumMap {
 public:
  using Entry = std::pair<K, V>;

  EnumMap() = default;
  EnumMap(std::initializer_list<Entry> entries) : entries(entries) {}

  V* Find(K key) { return FindIn(entries, key); }
  const V* Find(K key) const { return FindIn(entries, key); }
  bool Contains(K key) const { return Find(key) != nullptr; }

  /// Replaces the value of a key already present (keeping its place), or appends the entry.
  V& Set(K key, V value) {
    if (V* v = Find(key)) return *v = std::move(value);
    return entries.emplace_back(key, std::move(value)).second;
  }
  /// The value of the key, appended as `V{}` when missing.
  V& operator[](K key) {
    if (V* v = Find(key)) return *v;
    return entries.emplace_back(key, V{}).second;
  }
  void Erase(K key) {
    std::erase_if(entries, [key](const Entry& e) { return e.first == key; });
  }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const EnumMap&) const = default;

 private:
  template <class List>
  static auto FindIn(List& list, K key) -> decltype(&list.begin()->second) {
    for (auto& e : list)
      if (e.first == key) return &e.second;
    return nullptr;
  }

  std::vector<Entry> entries;
};

}  // namespace foundation
