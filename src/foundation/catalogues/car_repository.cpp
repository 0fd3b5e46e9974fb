/*
 * Fills the car list from its data file; the quoted strings are the file's keys, so renaming one
 * means changing the data too.
 */
#include "foundation/catalogues/car_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, CarView& c) {
  Field(j, "name", c.name);
  Field(j, "carTemplate", c.carTemplate);
}

void ReadRecord(const Json& j, CarRepository& r) { Field(j, "carsList", r.carsList); }

CarRepository CarRepository::Load(std::string_view path) { return json_reading::LoadData<CarRepository>(path); }

}  // namespace foundation
