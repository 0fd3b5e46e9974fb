/*
 * Fills the list of car parts from its data file and makes copies of a part that carry no effect.
 * The effect is not among the keys read, so a loaded part starts without one.
 */
#include "foundation/catalogues/cars_customization_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, CarCustomizationDetail& d) {
  Field(j, "id", d.id);
  Field(j, "partType", d.partType);
  Field(j, "icon", d.icon);
  Field(j, "color", d.color);
  Field(j, "price", d.price);
  Field(j, "onlyAds", d.onlyAds);
}

void ReadRecord(const Json& j, CarsCustomizationRepository& r) {
  Field(j, "carsCustomizationDetails", r.carsCustomizationDetails);
}

CarsCustomizationRepository CarsCustomizationRepository::Load(std::string_view path) {
  return json_reading::LoadData<CarsCustomizationRepository>(path);
}

CarCustomizationDetail CarCustomizationDetail::CopyOf(const CarCustomizationDetail& other) {
  CarCustomizationDetail copy = other;
  // Only the copy loses its reference; the part it was taken from keeps its effect.
  copy.particle = nullptr;
  return copy;
}

}  // namespace foundation
