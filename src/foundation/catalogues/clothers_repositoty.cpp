/*
 * Fills the wardrobes from their data file and picks a friend's garment list by group. The three
 * garment lists share one record type, so a new garment field is read in a single place.
 */
#include "foundation/catalogues/clothers_repositoty.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, ClothesInfo& c) {
  Field(j, "clothName", c.clothName);
  Field(j, "noCloth", c.noCloth);
  Field(j, "cloth", c.cloth);
  Field(j, "cost", c.cost);
}

void ReadRecord(const Json& j, KidCloth& k) {
  Field(j, "kidName", k.kidName);
  Field(j, "categoryIcons", k.categoryIcons);
  Field(j, "outfitInfos", k.outfitInfos);
  Field(j, "shoesInfos", k.shoesInfos);
  Field(j, "hatsInfos", k.hatsInfos);
}

void ReadRecord(const Json& j, ClothersRepositoty& r) { Field(j, "kidCloths", r.kidCloths); }

ClothersRepositoty ClothersRepositoty::Load(std::string_view path) {
  return json_reading::LoadData<ClothersRepositoty>(path);
}

const std::vector<ClothesInfo>* KidCloth::GetInfos(ClothesGroup group) const {
  switch (group) {
    case ClothesGroup::Hat: return &hatsInfos;
    case ClothesGroup::Outfit: return &outfitInfos;
    // The shoes are filed under the group called Other.
    case ClothesGroup::Other: return &shoesInfos;
  }
  // Reached only by a number cast to the enum; a group without garments gives a pointer to an
  // empty list instead.
  return nullptr;
}

}  // namespace foundation
