#pragma once
// The garage's record: the parts chosen for each car type, worn by that car wherever it drives.
// Saved under "CarsSaver".
#include <string>
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct CustomizePartData {
  PartType partType = PartType::Glass;
  std::string partId;

  template <class V>
  void Fields(V& v) {
    v("partType", partType);
    v("partId", partId);
  }
  bool operator==(const CustomizePartData&) const = default;
};

/// The parts of one car type.
struct CarData {
  CarType carType = CarType::Car1;
  std::vector<CustomizePartData> customizePartsData;

  /// Puts the part on: the first entry of its type takes the id, or a new entry is appended.
  void SavePart(PartType partType, const std::string& partId);

  template <class V>
  void Fields(V& v) {
    v("carType", carType);
    v("customizePartsData", customizePartsData);
  }
  bool operator==(const CarData&) const = default;
};

class CarsData {
 public:
  /// Adds the car's entry when its type has none; an existing entry stays as it is.
  void SaveCarData(CarData car);
  bool HasCarData(CarType type) const;
  /// Removes the first entry of the type.
  void DeleteCarData(CarType type);
  /// A copy of the first entry of the type, or a new entry without parts (not stored). To change a
  /// stored car, delete its entry and save the changed copy.
  CarData GetCarData(CarType type) const;
  /// Leaves out, with a log line each, what a damaged or newer record holds that this game does not
  /// know: a car of an unknown type, a part of an unknown kind. The rest stays.
  void DropUnknown();

  template <class V>
  void Fields(V& v) {
    v("carsData", carsData);
  }

  std::vector<CarData> carsData;
};

}  // namespace foundation
