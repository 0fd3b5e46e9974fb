#pragma once
// Shuffling by random keys: each prize draws one key and the list is sorted by it, equal keys
// keeping their order.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/catalogues/prizes_info.h"

namespace economy {

template <class KeyFn>
void ShuffleByKeys(std::vector<const foundation::PrizeModel*>& list, KeyFn drawKey) {
  using Key = decltype(drawKey());
  std::vector<std::pair<Key, const foundation::PrizeModel*>> keyed;
  keyed.reserve(list.size());
  for (const foundation::PrizeModel* p : list) keyed.emplace_back(drawKey(), p);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

}  // namespace economy
