/*
 * Finds the sorting group on its own object once at scene start and remembers that group's order;
 * later calls write a new order to it or put the remembered one back. Without a group, both calls
 * log a warning and change nothing.
 */
#include "foundation/ui/helpers/change_sorting_group_order.h"

#include "engine/core/log.h"
#include "engine/render/sorting_group.h"

namespace foundation {

void ChangeSortingGroupOrder::OnSceneStart() {
  auto* group = Get<engine::SortingGroup>();
  if (!group) return;
  sortingGroup = *group;
  original = current = group->sortingOrder();
}

void ChangeSortingGroupOrder::ChangeOrder(int32_t newOrder) {
  engine::SortingGroup* group = sortingGroup.get();
  if (!group) {
    engine::log::Warning("Tried to change sorting group order, but none were found");
    return;
  }
  group->SetSortingOrder(newOrder);
  current = newOrder;
}

void ChangeSortingGroupOrder::ResetOrder() {
  engine::SortingGroup* group = sortingGroup.get();
  if (!group) {
    engine::log::Warning("Tried to reset sorting group order, but none were found");
    return;
  }
  group->SetSortingOrder(original);
}

}  // namespace foundation
