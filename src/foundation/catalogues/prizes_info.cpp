/*
 * Fills the prize catalogue from its data file and finds the prize a shop card stands for. A
 * card's prize item either names its prize, which is then a plain lookup, or leaves the id empty,
 * which asks for a random prize of its kind that the player lacks. The random draws come from the
 * catalogue's own generator, seeded once on construction.
 */
#include "foundation/catalogues/prizes_info.h"

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "foundation/catalogues/package_info.h"
#include "foundation/catalogues/prize_reading.h"
#include "foundation/config/json_reading.h"
#include "foundation/save/user_data.h"

namespace foundation {

std::string_view Name(PurchaseType type) {
  switch (type) {
    case PurchaseType::Consumables: return "Consumables";
    case PurchaseType::NonConsumables: return "NonConsumables";
    case PurchaseType::None: return "None";
  }
  return "";
}

std::string_view Name(ProductType type) {
  switch (type) {
    case ProductType::Coins: return "Coins";
    case ProductType::Spin: return "Spin";
    case ProductType::Energy: return "Energy";
    case ProductType::Decoration: return "Decoration";
    case ProductType::Clothes: return "Clothes";
    case ProductType::Building: return "Building";
    case ProductType::Character: return "Character";
    case ProductType::Gift: return "Gift";
    case ProductType::CarCustomizationDetail: return "CarCustomizationDetail";
    case ProductType::BuildingReward: return "BuildingReward";
    case ProductType::ApartementReward: return "ApartementReward";
    case ProductType::ShopCharacter: return "ShopCharacter";
  }
  return "";
}

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, PrizeModel& p) {
  Field(j, "purchaseType", p.purchaseType);
  Field(j, "productType", p.productType);
  Field(j, "id", p.id);
  Field(j, "amount", p.amount);
  Field(j, "sprite", p.sprite);
  Field(j, "weight", p.weight);
  Field(j, "hideAmountLabel", p.hideAmountLabel);
}

void ReadRecord(const Json& j, PrizesInfo& r) { Field(j, "prizesData", r.prizesData); }

PrizesInfo PrizesInfo::Load(std::string_view path) { return json_reading::LoadData<PrizesInfo>(path); }

// Seeded from the engine's generator when an engine exists and from the clock otherwise, so a
// catalogue can also be built without a running engine.
PrizesInfo::PrizesInfo()
    : rnd(engine::Engine::Exists()
              ? engine::Rand().Next()
              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

const PrizeModel* PrizesInfo::GetPrizeData(std::string_view id) const {
  for (const PrizeModel& p : prizesData) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const PrizeModel* PrizesInfo::GetPrizeData(const PrizeItem& item, const UserData& userData) {
  // A named prize is returned even when the player already owns it.
  if (!item.idPrize.empty()) return GetPrizeData(item.idPrize);
  const engine::ObservableList<std::string>* owned = nullptr;
  if (item.productType == ProductType::Decoration) owned = &userData.decorNames;
  else if (item.productType == ProductType::CarCustomizationDetail) owned = &userData.customizationPartNames;
  else return nullptr;

  struct Drawn {
    uint64_t key;
    const PrizeModel* prize;
  };
  std::vector<Drawn> unowned;
  for (const PrizeModel& p : prizesData) {
    if (p.productType != item.productType) continue;
    if (std::find(owned->begin(), owned->end(), p.id) != owned->end()) continue;
    // The shift drops the low 33 bits, which leaves a 64-bit draw as a key below 2147483648. The
    // prize's weight plays no part.
    unowned.push_back({rnd.Next() >> 33, &p});
  }
  // The smallest key wins: with keys 50, 7 and 90 the second prize is returned. Equal keys keep
  // catalogue order.
  std::stable_sort(unowned.begin(), unowned.end(), [](const Drawn& a, const Drawn& b) { return a.key < b.key; });
  // Null here means the player owns everything of that kind, or the catalogue has none.
  return unowned.empty() ? nullptr : unowned.front().prize;
}

}  // namespace foundation
