/*
 * Compares the two ways a friend's picture is dressed. A skeletal view passes a pick to the skins
 * manager but keeps drawing the garments from the save, while a sprite view hands the pick to its
 * resolver, which draws it and keeps it in the look's file.
 */
#include "characters/views/dressing_character.h"

#include <gtest/gtest.h>

#include "characters/views/base_skin_setter.h"
#include "engine/storage/files.h"
#include "views_fixture.h"

namespace characters {
namespace {

using foundation::CharactersName;
using foundation::ClothesGroup;
using foundation::ClothState;

class DressingCharacterTest : public testing::ViewsTest {
 protected:
  engine::Rig& Rig(engine::Object& o, const char* who) { return o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = who}); }
};

TEST_F(DressingCharacterTest, ARigPictureShowsTheSaveWhateverIsPicked) {
  Own(CharactersName::Dunmo, {{"hat_cap", ClothState::Selected, ClothesGroup::Hat}});
  engine::Object& o = scene().Create("Dunmo");
  engine::Rig& rig = Rig(o, "dunmo");
  // The rig reference is left empty, and the view finds the rig on its own object, as the Skeleton
  // check below shows.
  auto& view = o.Add<SkeletalDressingCharacter>(CharactersName::Dunmo, engine::Ref<engine::Rig>());
  // The raincoat becomes the single part in the manager's cache, yet the rig goes on wearing the
  // saved hat_cap. An empty name takes the part out of the cache again.
  view.UpdateSkin(ClothesGroup::Outfit, "outfit_raincoat");
  EXPECT_EQ(skins->GetCurrentSkinParts(CharactersName::Dunmo).size(), 1u);
  EXPECT_EQ(rig.garments(), std::vector<std::string>{"hat_cap"});
  view.UpdateSkin(ClothesGroup::Outfit, "");
  EXPECT_TRUE(skins->GetCurrentSkinParts(CharactersName::Dunmo).empty());
  EXPECT_EQ(view.Skeleton(), &rig);

  // A scene's own picture of a friend is dressed at its start.
  engine::Object& other = scene().Create("Poster");
  engine::Rig& poster = Rig(other, "dunmo");
  other.Add<BaseSkinSetter>(BaseSkinSetter::Settings{.characterName = CharactersName::Dunmo, .skeletonAnimation = poster});
  Run(0.05);
  EXPECT_EQ(poster.garments(), std::vector<std::string>{"hat_cap"});
}

TEST_F(DressingCharacterTest, TakingAGarmentOffASpritePictureLeavesTheGroupBare) {
  engine::Object& o = scene().Create("Lunabel");
  engine::Rig& rig = Rig(o, "lunabel");
  auto& resolver = o.Add<CharacterSpriteResolver>(
      CharacterSpriteResolver::Settings{.characterId = "lunabel", .categoryGroupsInfo = DressableGroups(rig)});
  auto& view = o.Add<SpriteDressingCharacter>(CharactersName::Lunabel, engine::Ref<CharacterSpriteResolver>());
  Run(0.05);
  view.UpdateSkin(ClothesGroup::Hat, "hat_cap");
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "hat_cap");
  view.UpdateSkin(ClothesGroup::Hat, "");
  // A bare group is kept as the label "0" instead of losing its entry. The file then records that
  // nothing is worn, so the reload below leaves the outfit bare and doesn't bring back a default
  // garment.
  EXPECT_EQ(resolver.GetLabel("Hat"), "0");
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "");
  view.RemoveSkin(ClothesGroup::Outfit);
  EXPECT_NE(engine::GameFiles()->ReadText("lunabel_customizations")->find(R"({"category":"Outfit","itemLabel":"0")"),
            std::string::npos);
  view.Show(false);
  // Reloading also switches the hidden object on again.
  view.ReloadSkin();
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(rig.FindSlot("outfit_body")->attachment(), "");
}

}  // namespace
}  // namespace characters
