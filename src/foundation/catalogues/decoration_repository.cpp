/*
 * Fills the list of decorations from its data file and gives decoration types their text names.
 * The enum lives in the nested Models namespace, while the records and their reading sit one level
 * up.
 */
#include "foundation/catalogues/decoration_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation::Models {

std::string_view Name(DecorationType type) {
  switch (type) {
    case DecorationType::Tree: return "Tree";
    case DecorationType::Light: return "Light";
    case DecorationType::Traffic: return "Traffic";
    case DecorationType::Animal: return "Animal";
    case DecorationType::Grocery: return "Grocery";
    case DecorationType::Car: return "Car";
    case DecorationType::Other: return "Other";
  }
  // A value outside the enum, such as 7 cast to it, gets an empty name.
  return "";
}

}  // namespace foundation::Models

namespace foundation {

namespace json_reading {
// The bounds are the lowest and highest enum values, Tree at 0 and Other at 6. A type added as 7
// needs last raised to 7 and a case in Name.
template <>
struct EnumRange<Models::DecorationType> {
  static constexpr int first = 0, last = 6;
};
}  // namespace json_reading

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, DecorInfo& d) {
  Field(j, "decorName", d.decorName);
  Field(j, "type", d.type);
  Field(j, "activeIcon", d.activeIcon);
  Field(j, "notActiveIcon", d.notActiveIcon);
  Field(j, "price", d.price);
}

void ReadRecord(const Json& j, DecorationRepository& r) { Field(j, "decorList", r.decorList); }

DecorationRepository DecorationRepository::Load(std::string_view path) {
  return json_reading::LoadData<DecorationRepository>(path);
}

}  // namespace foundation
