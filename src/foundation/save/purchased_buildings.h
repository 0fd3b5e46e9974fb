#pragma once
// The street: fifteen slots from left to right, each holding a building or empty. The quiet places
// (the apartment, the shops, the ferris wheel, the post office) line up leftwards from the middle,
// the game buildings rightwards after them, in the order the child gets them.
#include <array>

#include "foundation/names.h"

namespace foundation {

class PurchasedBuildings {
 public:
  static constexpr int kSlots = 15;
  /// The buildings without a game of their own, in the order they take slots leftwards.
  static constexpr BuildingName kNonActivityBuildings[] = {
      BuildingName::ApartmentScene, BuildingName::Morvelle, BuildingName::Vambra,
      BuildingName::FerrisWheel,    BuildingName::PostOffice,
  };

  PurchasedBuildings() { buildings.fill(BuildingName::UNDEFINED); }

  /// Puts the building on the street and gives its slot: the slot it already holds, else the next
  /// one on its side of the street; -1 when that side is full.
  int Add(BuildingName building);

  int PurchasedBuildingsCount() const;
  /// The first occupied slot, -1 for an empty street.
  int FirstPurchasedBuildingIndex() const;
  /// The last slot of the first run of occupied slots, -1 for an empty street.
  int LastPurchasedBuildingIndex() const;

  template <class V>
  void Fields(V& v) {
    v("buildings", buildings);
    v.Computed("PurchasedBuildingsCount", PurchasedBuildingsCount());
    v.Computed("FirstPurchasedBuildingIndex", FirstPurchasedBuildingIndex());
    v.Computed("LastPurchasedBuildingIndex", LastPurchasedBuildingIndex());
  }

  std::array<BuildingName, kSlots> buildings;
};

}  // namespace foundation
