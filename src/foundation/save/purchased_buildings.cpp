/*
 * Places buildings on a row of slots that grows outwards from the middle in both directions. Add
 * works out the next slot from the ends of the occupied run, so the run stays unbroken as long as
 * Add does the filling.
 */
#include "foundation/save/purchased_buildings.h"

#include <algorithm>

namespace foundation {
namespace {

// Slot 5: the five quiet buildings fit exactly into slots 4 down to 0, which leaves slots 5 to 14
// for ten game buildings.
constexpr int kFirstActivitySlot = static_cast<int>(std::size(PurchasedBuildings::kNonActivityBuildings));

bool IsNonActivity(BuildingName b) {
  return std::ranges::find(PurchasedBuildings::kNonActivityBuildings, b) !=
         std::end(PurchasedBuildings::kNonActivityBuildings);
}

}  // namespace

int PurchasedBuildings::Add(BuildingName building) {
  // An empty slot is not a building: asking for one must not answer with some free slot.
  if (building == BuildingName::UNDEFINED) return -1;
  for (int i = 0; i < kSlots; ++i)
    if (buildings[i] == building) return i;

  int first = FirstPurchasedBuildingIndex();
  int slot = -1;
  if (IsNonActivity(building)) {
    // On an empty street the first quiet building takes slot 4 and the next one slot 3. If a game
    // building already stands in slot 5, the first quiet one still gets 4.
    slot = first == -1 ? kFirstActivitySlot - 1 : first - 1;
  } else {
    slot = first == -1 ? kFirstActivitySlot : LastPurchasedBuildingIndex() + 1;
  }
  // A full left side gives slot -1 and a full right side gives 15; neither may index the array.
  if (slot < 0 || slot >= kSlots) return -1;
  buildings[slot] = building;
  return slot;
}

int PurchasedBuildings::PurchasedBuildingsCount() const {
  return static_cast<int>(std::ranges::count_if(buildings, [](BuildingName b) { return b != BuildingName::UNDEFINED; }));
}

int PurchasedBuildings::FirstPurchasedBuildingIndex() const {
  for (int i = 0; i < kSlots; ++i)
    if (buildings[i] != BuildingName::UNDEFINED) return i;
  return -1;
}

int PurchasedBuildings::LastPurchasedBuildingIndex() const {
  int first = FirstPurchasedBuildingIndex();
  if (first == -1) return -1;
  int last = first;
  while (last + 1 < kSlots && buildings[last + 1] != BuildingName::UNDEFINED) ++last;
  return last;
}

}  // namespace foundation
