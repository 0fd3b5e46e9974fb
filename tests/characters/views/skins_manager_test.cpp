/*
 * Follows a friend's garments through the skins manager's cache, which can be filled from the
 * save, changed part by part and put on a rig. The save stays as it was meanwhile, so dressing a
 * rig from the cache and from the save gives different results at the end.
 */
#include "characters/views/skins_manager.h"

#include <gtest/gtest.h>

#include "views_fixture.h"

namespace characters {
namespace {

using foundation::CharactersName;
using foundation::ClothesGroup;
using foundation::ClothState;

using SkinsManagerTest = testing::ViewsTest;

// Keeps the order of the parts, so the comparisons below check order as well as content.
std::vector<std::string> Names(const std::vector<CachedSkin>& parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.push_back(p.skeletalSkinName);
  return out;
}

TEST_F(SkinsManagerTest, TheWardrobeCacheHoldsOnePartAGroup) {
  Own(CharactersName::Grizzet, {{"hat_cap", ClothState::Available, ClothesGroup::Hat},
                                {"outfit_tshirt", ClothState::Selected, ClothesGroup::Outfit},
                                {"hat_crown", ClothState::NoCloth, ClothesGroup::Hat}});
  // Two hats are owned but one part remains for the group: hat_crown, standing after the outfit.
  skins->PreLoadCachedClothersFromClotherData();
  EXPECT_EQ(Names(skins->GetCurrentSkinParts(CharactersName::Grizzet)), (std::vector<std::string>{"outfit_tshirt", "hat_crown"}));
  skins->SaveSkin(CharactersName::Grizzet, "hat_party", ClothesGroup::Hat);
  // A name that is no garment is ignored, and hat_party stays in the cache.
  skins->SaveSkin(CharactersName::Grizzet, "no_such_hat", ClothesGroup::Hat);
  EXPECT_EQ(Names(skins->GetCurrentSkinParts(CharactersName::Grizzet)), (std::vector<std::string>{"outfit_tshirt", "hat_party"}));
  skins->RemoveSkin(CharactersName::Grizzet, ClothesGroup::Outfit);
  EXPECT_EQ(Names(skins->GetCurrentSkinParts(CharactersName::Grizzet)), (std::vector<std::string>{"hat_party"}));

  // The cache dresses a rig on request; what is drawn otherwise comes from the save.
  engine::Object& o = scene().Create("Grizzet");
  auto& rig = o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "grizzet"});
  skins->SetCachedSkinsFor(CharactersName::Grizzet, &rig);
  EXPECT_EQ(rig.garments(), (std::vector<std::string>{"hat_party"}));
  // The save still has outfit_tshirt as its one Selected garment, so it replaces the cached
  // hat_party on the rig, although the outfit was removed from the cache above.
  skins->SetSkinsRuntimeFromClotherData(CharactersName::Grizzet, &rig);
  EXPECT_EQ(rig.garments(), (std::vector<std::string>{"outfit_tshirt"}));
  skins->RestoreDefaultSkin(CharactersName::Grizzet);
  EXPECT_TRUE(skins->GetCurrentSkinParts(CharactersName::Grizzet).empty());
  // A number cast to the enum, with nothing cached for it, gives an empty list.
  EXPECT_TRUE(skins->GetCurrentSkinParts(static_cast<CharactersName>(40)).empty());
  // Every friend's skins are the garments of the rig.
  EXPECT_EQ(skins->skinsInfo().front().skins.size(), 14u);
}

}  // namespace
}  // namespace characters
