#pragma once
// The shop's cards: what each card gives, its price and how it is dressed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "foundation/catalogues/prizes_info.h"

namespace foundation {

/// The shop tab a card belongs to; the coin shop fills no `Others` tab.
enum class PackageType : int { Others = 0, Spins = 1, Energy = 2, Character = 3, AllCharacters = 4 };
/// How a card is paid; the coin shop handles `Coins`.
enum class PackagePurchaseMethod : int { Others = 0, Coins = 1 };
/// The slot of a card's layout that shows a prize.
enum class LayoutType : int {
  Top = 0, Bot = 1, Main = 2, AdditionalTL = 3, AdditionalTR = 4, AdditionalBL = 5, AdditionalBR = 6,
  MainAdditional = 7, Full = 8, FullPlus = 9,
};

std::string_view Name(PackageType type);
std::string_view Name(PackagePurchaseMethod method);
std::string_view Name(LayoutType type);

struct PackageViewInfo {
  /// The `idCard` of the card it dresses.
  std::string id{};
  std::string titleText{};
  engine::Color titleColor = engine::Color::White();
};

/// One prize of a card.
struct PrizeItem {
  /// A prize id of the catalogue; empty: a prize of `productType` the player does not own yet.
  std::string idPrize{};
  ProductType productType = ProductType::Coins;
  LayoutType layoutType = LayoutType::Main;
};

struct PackageCard {
  /// For a character card the character's name; for all characters "<still to buy>_characters".
  std::string idCard{};
  PackageType packageType = PackageType::Others;
  PackagePurchaseMethod packagePurchaseMethod = PackagePurchaseMethod::Others;
  /// 0 is a free card.
  int32_t priceInCoins = 0;
  std::string currencyIcon{};
  std::vector<PrizeItem> items{};
};

class PackageInfo {
 public:
  static constexpr const char* kFile = "data/catalogues/packages.json";
  static PackageInfo Load(std::string_view path = kFile);

  /// The first view with exactly this id; null when there is none.
  const PackageViewInfo* GetPackage(std::string_view id) const;
  // New lists of the catalogue's own records, in catalogue order.
  std::vector<const PackageViewInfo*> GetAllPackages() const;
  std::vector<const PackageCard*> GetAllPackageModels() const;

  std::vector<PackageViewInfo> packageViews{};
  std::vector<PackageCard> packageModels{};
};

}  // namespace foundation
