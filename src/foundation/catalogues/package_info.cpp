/*
 * Fills the shop catalogue from its data file and hands out its records. Views, which hold a
 * card's title and colour, and cards, which hold price and prizes, are two separate lists joined
 * only by id. The lookups return pointers into those lists, so the catalogue has to outlive them
 * and its lists must stay unchanged while they are in use.
 */
#include "foundation/catalogues/package_info.h"

#include "foundation/catalogues/prize_reading.h"
#include "foundation/config/json_reading.h"

namespace foundation {

// The three Name overloads return the enumerator's own spelling, and an empty text for a number
// that is no enumerator.
std::string_view Name(PackageType type) {
  switch (type) {
    case PackageType::Others: return "Others";
    case PackageType::Spins: return "Spins";
    case PackageType::Energy: return "Energy";
    case PackageType::Character: return "Character";
    case PackageType::AllCharacters: return "AllCharacters";
  }
  return "";
}

std::string_view Name(PackagePurchaseMethod method) {
  switch (method) {
    case PackagePurchaseMethod::Others: return "Others";
    case PackagePurchaseMethod::Coins: return "Coins";
  }
  return "";
}

std::string_view Name(LayoutType type) {
  switch (type) {
    case LayoutType::Top: return "Top";
    case LayoutType::Bot: return "Bot";
    case LayoutType::Main: return "Main";
    case LayoutType::AdditionalTL: return "AdditionalTL";
    case LayoutType::AdditionalTR: return "AdditionalTR";
    case LayoutType::AdditionalBL: return "AdditionalBL";
    case LayoutType::AdditionalBR: return "AdditionalBR";
    case LayoutType::MainAdditional: return "MainAdditional";
    case LayoutType::Full: return "Full";
    case LayoutType::FullPlus: return "FullPlus";
  }
  return "";
}

namespace json_reading {
// These ranges repeat the enums' limits by hand, so a value added at the end of an enum needs its
// last raised as well. LayoutType, for one, runs from Top at 0 to FullPlus at 9.
template <>
struct EnumRange<PackageType> {
  static constexpr int first = 0, last = 4;
};
template <>
struct EnumRange<PackagePurchaseMethod> {
  static constexpr int first = 0, last = 1;
};
template <>
struct EnumRange<LayoutType> {
  static constexpr int first = 0, last = 9;
};
}  // namespace json_reading

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, PackageViewInfo& v) {
  Field(j, "id", v.id);
  Field(j, "titleText", v.titleText);
  Field(j, "titleColor", v.titleColor);
}

// The kinds of prize are read here too, and their range comes from prize_reading.h rather than
// from the ones above.
void ReadRecord(const Json& j, PrizeItem& p) {
  Field(j, "idPrize", p.idPrize);
  Field(j, "productType", p.productType);
  Field(j, "layoutType", p.layoutType);
}

void ReadRecord(const Json& j, PackageCard& c) {
  Field(j, "idCard", c.idCard);
  Field(j, "packageType", c.packageType);
  Field(j, "packagePurchaseMethod", c.packagePurchaseMethod);
  Field(j, "priceInCoins", c.priceInCoins);
  Field(j, "currencyIcon", c.currencyIcon);
  Field(j, "items", c.items);
}

void ReadRecord(const Json& j, PackageInfo& r) {
  Field(j, "packageViews", r.packageViews);
  Field(j, "packageModels", r.packageModels);
}

PackageInfo PackageInfo::Load(std::string_view path) { return json_reading::LoadData<PackageInfo>(path); }

// Exact, case-sensitive match; when two views share an id, the earlier one wins.
const PackageViewInfo* PackageInfo::GetPackage(std::string_view id) const {
  for (const PackageViewInfo& v : packageViews) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

std::vector<const PackageViewInfo*> PackageInfo::GetAllPackages() const {
  std::vector<const PackageViewInfo*> out;
  // The loop variable must stay a reference: with a copy, the stored addresses would point at a
  // local that is gone after each pass.
  for (const PackageViewInfo& v : packageViews) out.push_back(&v);
  return out;
}

std::vector<const PackageCard*> PackageInfo::GetAllPackageModels() const {
  std::vector<const PackageCard*> out;
  for (const PackageCard& c : packageModels) out.push_back(&c);
  return out;
}

}  // namespace foundation
