/*
 * Puts a sprite-drawn friend through choosing, keeping, reloading and temporarily replacing a
 * look, and compares three things: the label the resolver reports, the picture in the rig's slots,
 * and the text in the look's file. The file's name comes from the character id, as in
 * "lunabel_customizations", so two resolvers with the same id share one look. Changes made through
 * Set reach the file at once, while uniforms change only the pictures. The damaged file and the
 * missing assets have to be in place before the resolver is made.
 */
#include "characters/views/character_sprite_resolver.h"

#include <gtest/gtest.h>

#include "characters/views/sprite_resolver.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "views_fixture.h"

namespace characters {
namespace {

class CharacterSpriteResolverTest : public testing::ViewsTest {
 protected:
  /// A friend drawn by sprite labels, with its look kept under `id`.
  CharacterSpriteResolver& SpriteFriend(const std::string& id = "lunabel") {
    // The rig is added first because DressableGroups builds the category groups from it. The id
    // names the object and the look's file; the rig's character stays "lunabel", so the "tibbet"
    // friend is drawn with lunabel's pictures.
    engine::Object& o = scene().Create("Friend " + id);
    auto& rig = o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "lunabel"});
    return o.Add<CharacterSpriteResolver>(
        CharacterSpriteResolver::Settings{.characterId = id, .categoryGroupsInfo = DressableGroups(rig)});
  }
  // Reads the slot on the rig, so a test sees what is drawn and not what the resolver remembers.
  // The slot must exist, since the result of FindSlot is used at once.
  static std::string Shown(CharacterSpriteResolver& r, const char* slot) {
    return r.object().Get<engine::Rig>()->FindSlot(slot)->attachment();
  }
  engine::Files files() { return *engine::GameFiles(); }
};

TEST_F(CharacterSpriteResolverTest, ALookIsKeptInItsFileAndWornAgainNextTime) {
  CharacterSpriteResolver& first = SpriteFriend();
  // No file yet: the built-in look, which is not written down.
  EXPECT_EQ(first.GetLabel("Outfit"), "outfit_tshirt");
  EXPECT_FALSE(files().Exists("lunabel_customizations"));
  first.Set("Hat", "hat_crown");
  first.Set("Outfit", "outfit_raincoat");
  EXPECT_EQ(Shown(first, "hat"), "hat_crown");
  // One label drives several slots, each taking its own part of the garment: "outfit_raincoat"
  // appears in the slot "outfit_cuff_l" as "outfit_raincoat_cuff_l".
  EXPECT_EQ(Shown(first, "outfit_cuff_l"), "outfit_raincoat_cuff_l");
  // The whole text is compared, so the order of fields and entries counts. Hat was set before
  // Outfit yet stands last, so entries don't follow the order of the Set calls. The shoes were
  // never set here: they come from the built-in look, which is written out along with the changed
  // groups.
  EXPECT_EQ(*files().ReadText("lunabel_customizations"),
            R"({"version":0,"customizationArray":[{"category":"Outfit","itemLabel":"outfit_raincoat","itemLabelIndex":-1},)"
            R"({"category":"Other","itemLabel":"shoes_sneaker","itemLabelIndex":-1},)"
            R"({"category":"Hat","itemLabel":"hat_crown","itemLabelIndex":-1}]})");
  EXPECT_TRUE(first.avatarChanged());
  first.UpdateAvatarVersion("7");
  // "seven" is not a number, so the version stays at 7, as the second resolver confirms from the
  // file.
  first.UpdateAvatarVersion("seven");

  // Only the shared id links this friend to the first one, so everything checked below has passed
  // through the file.
  CharacterSpriteResolver& again = SpriteFriend();
  Run(0.1);
  EXPECT_EQ(again.GetAvatarVersion(), 7);
  EXPECT_EQ(Shown(again, "hat"), "hat_crown");
  EXPECT_EQ(Shown(again, "outfit_body"), "outfit_raincoat_body");
  EXPECT_EQ(Shown(again, "outfit_leg_l"), "");
  EXPECT_EQ(Shown(again, "shoe_r"), "shoes_sneaker_r");
}

TEST_F(CharacterSpriteResolverTest, ADamagedFileIsSetAsideAndTheDefaultWorn) {
  files().WriteText("lunabel_customizations", R"({"version":"one","customizationArray":[)");
  CharacterSpriteResolver& r = SpriteFriend();
  Run(0.1);
  EXPECT_EQ(r.GetLabel("Outfit"), "outfit_tshirt");
  EXPECT_FALSE(files().Exists("lunabel_customizations"));
  EXPECT_EQ(files().List("lunabel_customizations.damaged-*").size(), 1u);
  EXPECT_TRUE(engine::log::TakeErrors().empty());

  // A record without index or version is fine.
  files().WriteText("tibbet_customizations", R"({"customizationArray":[{"category":"Hat","itemLabel":"hat_cap"}]})");
  EXPECT_EQ(SpriteFriend("tibbet").GetLabel("Hat"), "hat_cap");
}

TEST_F(CharacterSpriteResolverTest, WithoutAFileOrADefaultEveryGroupShowsNothingWorn) {
  // With the asset store pointed at a folder without assets there is no built-in look to fall back
  // on. This has to come before the resolver is made.
  engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(folder.path() / "no assets"));
  CharacterSpriteResolver& r = SpriteFriend();
  Run(0.1);
  EXPECT_TRUE(r.Customizations().customizationArray.empty());
  for (const char* slot : {"hat", "outfit_body", "outfit_sleeve_r", "shoe_l"}) EXPECT_EQ(Shown(r, slot), "") << slot;
  // A label no picture has falls back to "0".
  r.Set("Hat", "hat_of_the_moon");
  EXPECT_EQ(r.object().Get<engine::Rig>()->FindSlot("hat")->object().Get<SpriteResolver>()->GetLabel(), "0");
}

TEST_F(CharacterSpriteResolverTest, AUniformForAWhileLeavesTheKeptLookAlone) {
  CharacterSpriteResolver& r = SpriteFriend();
  r.Set("Hat", "hat_party");
  std::string kept = *files().ReadText("lunabel_customizations");
  // Both ways of putting on a uniform must give the same pictures. The Reload at the end of the
  // first pass restores the kept look, so the second pass starts from the same state.
  for (int way = 0; way < 2; ++way) {
    if (way == 0) r.SetAll("Firestation");
    if (way == 1) r.UpdateCategories({"Hat", "Outfit", "Other"}, "Firestation");
    EXPECT_EQ(Shown(r, "hat"), "hat_fire") << way;
    EXPECT_EQ(Shown(r, "outfit_body"), "outfit_fire_body") << way;
    EXPECT_EQ(Shown(r, "shoe_l"), "shoes_fire_l") << way;
    EXPECT_EQ(*files().ReadText("lunabel_customizations"), kept) << way;
    // GetLabel still answers with the kept hat while the slot shows the uniform's.
    EXPECT_EQ(r.GetLabel("Hat"), "hat_party") << way;
    r.Reload(false);
    EXPECT_EQ(Shown(r, "hat"), "hat_party") << way;
    EXPECT_EQ(Shown(r, "outfit_body"), "outfit_tshirt_body") << way;
  }
  // Only the named pictures change.
  r.UpdateCategories({"hat"}, "Firestation");
  EXPECT_EQ(Shown(r, "hat"), "hat_fire");
  EXPECT_EQ(Shown(r, "outfit_body"), "outfit_tshirt_body");
}

TEST_F(CharacterSpriteResolverTest, GroupsThatDriveOnePictureNeverBothKeepAnEntry) {
  engine::Object& o = scene().Create("Friend");
  auto& rig = o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "lunabel"});
  // The Crown group added below copies its categories from groups[0], so the test relies on the
  // hat's group being first in this list.
  auto groups = DressableGroups(rig);
  // A second group on the hat's picture, named with an index and a prefix.
  groups.push_back(CategoryGroupInfo{.name = "Crown", .prefix = "hat", .categories = groups[0].categories});
  auto& r = o.Add<CharacterSpriteResolver>(CharacterSpriteResolver::Settings{.characterId = "lunabel", .categoryGroupsInfo = groups});
  EXPECT_EQ(r.SubcategoryWithSameSpriteResolver("Hat"), "Crown");
  EXPECT_EQ(r.SubcategoryWithSameSpriteResolver("Outfit"), std::nullopt);
  EXPECT_EQ(r.SubcategoryWithSameSpriteResolver("Cape"), std::nullopt);
  // Hat and Crown drive the same picture, so the later Set wins: storing Crown drops Hat's entry
  // from the record and from the file.
  r.Set("Hat", "hat_cap");
  r.Set("Crown", "hat_crown");
  EXPECT_EQ(r.Customizations().GetCustomization("Hat"), nullptr);
  EXPECT_NE(files().ReadText("lunabel_customizations")->find("Crown"), std::string::npos);
  EXPECT_EQ(files().ReadText("lunabel_customizations")->find("hat_cap"), std::string::npos);

  CharacterCustomizations record;
  record.customizationArray.push_back({.category = "Crown", .itemLabel = "", .itemLabelIndex = 2});
  // With an empty label the name is built from the prefix and the index, counting from one: index
  // 2 with "hat" gives "hat_3". A category without an entry gives an empty label.
  EXPECT_EQ(record.GetLabel("Crown", "hat"), "hat_3");
  EXPECT_EQ(record.GetLabel("Hat", "hat"), "");
}

}  // namespace
}  // namespace characters
