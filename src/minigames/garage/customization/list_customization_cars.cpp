/*
 * Finds a car model's template by linear search, passing over rows whose `make` is empty, so a row
 * it returns can be built from directly.
 */
#include "minigames/garage/customization/list_customization_cars.h"

#include <algorithm>

namespace garage {

const ListCustomizationCars::Row* ListCustomizationCars::GetCarByType(foundation::CarType carType) const {
  auto found = std::find_if(customizationCars.begin(), customizationCars.end(),
                            [carType](const Row& row) { return row.carType == carType && row.make; });
  return found == customizationCars.end() ? nullptr : &*found;
}

}  // namespace garage
