/*
 * Keeps the garage as plain lists searched by type, where the first match counts. SavePart changes
 * the car it is called on; for one from GetCarData that is a copy, which DeleteCarData and then
 * SaveCarData put back. DropUnknown tidies a record after it was read from text.
 */
#include "foundation/save/cars_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace foundation {

void CarData::SavePart(PartType partType, const std::string& partId) {
  auto it = std::ranges::find(customizePartsData, partType, &CustomizePartData::partType);
  if (it != customizePartsData.end()) {
    it->partId = partId;
  } else {
    customizePartsData.push_back(CustomizePartData{partType, partId});
  }
}

void CarsData::SaveCarData(CarData car) {
  if (HasCarData(car.carType)) return;
  carsData.push_back(std::move(car));
}

bool CarsData::HasCarData(CarType type) const {
  return std::ranges::find(carsData, type, &CarData::carType) != carsData.end();
}

void CarsData::DeleteCarData(CarType type) {
  auto it = std::ranges::find(carsData, type, &CarData::carType);
  if (it != carsData.end()) carsData.erase(it);
}

CarData CarsData::GetCarData(CarType type) const {
  auto it = std::ranges::find(carsData, type, &CarData::carType);
  return it != carsData.end() ? *it : CarData{type, {}};
}

// The text reader casts a number to an enumeration without checking that a value has it, so an
// empty Name is the test for an unknown one.
void CarsData::DropUnknown() {
  std::erase_if(carsData, [](const CarData& car) {
    if (!Name(car.carType).empty()) return false;
    engine::log::Warning("saved cars: a car of unknown type {} is left out", static_cast<int>(car.carType));
    return true;
  });
  // Cars are filtered first, so the car type written to the log below has a name.
  for (CarData& car : carsData) {
    std::erase_if(car.customizePartsData, [&car](const CustomizePartData& part) {
      if (!Name(part.partType).empty()) return false;
      engine::log::Warning("saved cars: part {} of unknown kind {} on {} is left out", part.partId,
                           static_cast<int>(part.partType), Name(car.carType));
      return true;
    });
  }
}

}  // namespace foundation
