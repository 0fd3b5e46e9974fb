#pragma once
// The car parts of the garage: what each fits, looks like and costs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "foundation/names.h"

namespace foundation {

struct CarCustomizationDetail {
  /// Saved in the player record when owned and per car type when worn.
  std::string id{};
  PartType partType = PartType::Glass;
  /// On the part's selection button.
  std::string icon{};
  engine::Color color = engine::Color::White();
  /// The effect shown while the part is put on; set by the garage as it applies the part.
  engine::Ref<engine::Object> particle{};
  int32_t price = 0;
  /// Unlocked by watching an advert, not with coins.
  bool onlyAds = false;

  /// A copy without the effect.
  static CarCustomizationDetail CopyOf(const CarCustomizationDetail& other);
};

class CarsCustomizationRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/car_parts.json";
  static CarsCustomizationRepository Load(std::string_view path = kFile);

  /// The list itself: the garage sets a part's effect in it.
  std::vector<CarCustomizationDetail>& CarsCustomizationDetails() { return carsCustomizationDetails; }
  const std::vector<CarCustomizationDetail>& CarsCustomizationDetails() const { return carsCustomizationDetails; }

  std::vector<CarCustomizationDetail> carsCustomizationDetails{};
};

}  // namespace foundation
