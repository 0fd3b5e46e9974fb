/*
 * Turns layer names into indices and back by looking in the fixed list, with Default as the answer
 * when nothing matches.
 */
#include "engine/render/sorting_layers.h"

#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine {

int SortingLayerIndex(std::string_view name) {
  for (size_t i = 0; i < kSortingLayers.size(); ++i) {
    if (kSortingLayers[i] == name) return static_cast<int>(i);
  }
  // Lives across calls, so a name asked for again and again is logged once.
  static std::set<std::string, std::less<>> reported;
  if (reported.emplace(name).second) log::Error("there is no sorting layer named \"{}\"", name);
  return kDefaultSortingLayer;
}

std::string_view SortingLayerName(int index) {
  if (index < 0 || index >= static_cast<int>(kSortingLayers.size())) return kSortingLayers[kDefaultSortingLayer];
  return kSortingLayers[static_cast<size_t>(index)];
}

}  // namespace engine
