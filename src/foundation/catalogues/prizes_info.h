#pragma once
// The prize catalogue: every prize the game can hand out (coins, spins, decorations, car parts,
// a street reward), with its picture and draw weight.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace foundation {

struct PrizeItem;
class UserData;

enum class PurchaseType : int { Consumables = 0, NonConsumables = 1, None = 2 };

enum class ProductType : int {
  Coins = 0, Spin = 1, Energy = 2, Decoration = 3, Clothes = 4, Building = 5, Character = 6, Gift = 7,
  CarCustomizationDetail = 8, BuildingReward = 9, ApartementReward = 10,
  /// The character a shop character card gives.
  ShopCharacter = 11,
};

std::string_view Name(PurchaseType type);
std::string_view Name(ProductType type);

struct PrizeModel {
  /// Consumables are added to counters; the others are owned once.
  PurchaseType purchaseType = PurchaseType::Consumables;
  ProductType productType = ProductType::Coins;
  /// For a decoration or a car part, also its id in the player record.
  std::string id{};
  int32_t amount = 0;
  std::string sprite{};
  /// A generator puts the prize into its draw pool this many times.
  int32_t weight = 0;
  bool hideAmountLabel = false;
};

class PrizesInfo {
 public:
  static constexpr const char* kFile = "data/catalogues/prizes.json";
  static PrizesInfo Load(std::string_view path = kFile);

  /// Its own generator, seeded from the engine's when there is one.
  PrizesInfo();

  /// The first prize with exactly this id; null when there is none.
  const PrizeModel* GetPrizeData(std::string_view id) const;
  /// A shop item's prize: the one it names, else a decoration or car part the player does not own
  /// yet, each equally likely; null when there is none, and for any other kind.
  const PrizeModel* GetPrizeData(const PrizeItem& item, const UserData& userData);

  std::vector<PrizeModel> prizesData{};
  engine::Random rnd;
};

}  // namespace foundation
