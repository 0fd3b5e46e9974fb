#pragma once
// Reading prizes from designer data: their kinds written by name ("Coins") or number. Brings in
// the JSON library, so only .cpp files include it.
#include "foundation/catalogues/prizes_info.h"
#include "foundation/config/json_reading.h"

namespace foundation::json_reading {

template <>
struct EnumRange<PurchaseType> {
  static constexpr int first = 0, last = static_cast<int>(PurchaseType::None);
};
template <>
struct EnumRange<ProductType> {
  static constexpr int first = 0, last = static_cast<int>(ProductType::ShopCharacter);
};

}  // namespace foundation::json_reading
