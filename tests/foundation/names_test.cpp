#include "foundation/names.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

// Saved dictionaries and scene loads go through these names, so each must read back as its value.
TEST(Names, EveryValueReadsBackFromItsName) {
  for (int v = 0; v <= 13; ++v) EXPECT_EQ(CharacterFromName(Name(CharactersName(v))), CharactersName(v)) << v;
  for (int v = -1; v <= 18; ++v) EXPECT_EQ(BuildingFromName(Name(BuildingName(v))), BuildingName(v)) << v;
  for (int v = 0; v <= 4; ++v) EXPECT_EQ(NeedFromName(Name(CharacterNeedType(v))), CharacterNeedType(v)) << v;
  for (int v = 0; v <= 3; ++v) EXPECT_EQ(CarTypeFromName(Name(CarType(v))), CarType(v)) << v;
  for (int v = 0; v <= 8; ++v) EXPECT_EQ(PartTypeFromName(Name(PartType(v))), PartType(v)) << v;
}

TEST(Names, UnknownNamesAndValuesGiveNothing) {
  EXPECT_EQ(Name(BuildingName(42)), "");
  EXPECT_FALSE(BuildingFromName("Bakery"));
  EXPECT_FALSE(CharacterFromName("torvik"));
  EXPECT_EQ(Name(BuildingName::Pizza), "Pizza");
  EXPECT_EQ(Name(CharactersName::Dabbit), "Dabbit");
}

}  // namespace
}  // namespace foundation
