/*
 * Exercises a list of unlocked labels, grouped by category and kept in a file. Every change is
 * checked through a new InverntoryInfo on the same path, so what it reports must have come from
 * the file.
 */
#include "characters/views/inverntory_info.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "views_fixture.h"

namespace characters {
namespace {

using InverntoryInfoTest = testing::ViewsTest;

TEST_F(InverntoryInfoTest, UnlockedLabelsAreKeptAndReadBack) {
  auto files = *engine::GameFiles();
  InverntoryInfo first("stickers/inventory.json");
  EXPECT_TRUE(first.IsLocked("", "star"));
  // An empty category is filed under "general", which is why the check below finds the star there
  // and not under Hat.
  first.UnlockItem("", "star");
  first.UnlockItem("Hat", "hat_cap");
  EXPECT_FALSE(first.IsLocked("general", "star"));
  EXPECT_TRUE(first.IsLocked("Hat", "star"));
  // The added space marks the file: a rewrite would drop it, so finding it at the end proves
  // nothing was written.
  files.WriteText("stickers/inventory.json", *files.ReadText("stickers/inventory.json") + " ");
  // Unlocking what is unlocked writes nothing.
  first.UnlockItem("Hat", "hat_cap");
  EXPECT_EQ(files.ReadText("stickers/inventory.json")->back(), ' ');

  InverntoryInfo again("stickers/inventory.json");
  EXPECT_FALSE(again.IsLocked("", "star"));
  EXPECT_FALSE(again.IsLocked("Hat", "hat_cap"));
  again.ReloadInventroy(R"({"Outfit":["outfit_raincoat"]})");
  // Text that can't be read changes nothing, so the list from the call before stays in the file.
  // That list replaced the old one, and the star is locked again.
  again.ReloadInventroy("not a list");
  EXPECT_TRUE(InverntoryInfo("stickers/inventory.json").IsLocked("", "star"));
  EXPECT_FALSE(InverntoryInfo("stickers/inventory.json").IsLocked("Outfit", "outfit_raincoat"));
}

TEST_F(InverntoryInfoTest, ADamagedListIsSetAsideAndStartsEmpty) {
  auto files = *engine::GameFiles();
  // This is valid JSON, but "general" holds a string where a list of labels belongs, and that
  // counts as damage too.
  files.WriteText("inventory", R"({"general":"star"})");
  InverntoryInfo list("inventory");
  EXPECT_TRUE(list.data.empty());
  EXPECT_FALSE(files.Exists("inventory"));
  EXPECT_EQ(files.List("inventory.damaged-*").size(), 1u);
}

}  // namespace
}  // namespace characters
