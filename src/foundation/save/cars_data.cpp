#include "foundation/save/cars_data.h"

#include <algorithm>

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

}  // namespace foundation
