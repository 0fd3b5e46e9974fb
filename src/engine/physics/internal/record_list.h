#pragma once
// Inside the physics module: the lists of records a world keeps for its colliders, bodies and
// joints. Each record knows its place in its list, so it can leave without a search.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {

/// A new record at the end of the list, belonging to the given world.
template <class Record, class World>
Record& Enlist(std::vector<std::unique_ptr<Record>>& list, World* world) {
  Record& rec = *list.emplace_back(std::make_unique<Record>());
  rec.world = world;
  rec.index = list.size() - 1;
  return rec;
}

/// Drops the record at i, moving the last one into its place.
template <class Record>
void Unlist(std::vector<std::unique_ptr<Record>>& list, size_t i) {
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}

}  // namespace engine::detail
