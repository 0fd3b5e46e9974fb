// The claw game of the art school by pointer alone, from the town: Scowlox grabs a page object and
// colours its page; Lunabel misses three times and leaves with nothing; Grizzet's one miss still
// lets the easel open the page; and Scowlox, back with a page left unfinished, finds no claw and
// the object lying ready on the table. The presses are the child's; to miss on purpose the test
// watches where the claw is, as the child would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art_school_route_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/framework/hearts_system.h"

namespace {

// Beyond the outer objects, in the claw's own swing (the objects lie at -0.5, 0 and 0.5 of it).
constexpr float kPastTheObjects = 0.9f;
constexpr double kWatchStep = 0.02;

class ArtSchoolClaw : public routes::ArtSchoolRoute {
 protected:
  /// Waits `before`, presses the machine's button, and waits for the claw to be back up.
  void Drop(double before) {
    Wait(before);
    const auto* button = Target("Claw Button");
    ASSERT_NE(button, nullptr) << "the machine's button can be pressed";
    Tap(*button);
    Wait(kDropAndBack);
  }
  /// Watches the claw as the child does and presses the button once it swings past the outer
  /// objects, so the drop meets the dead line; then waits for the claw to be back up.
  void DropPastTheObjects() {
    auto* claw = engine::Engine::Current().activeScene().FindObjectOfType<artschool::AutomatedCatcher>();
    ASSERT_NE(claw, nullptr);
    for (double waited = 0.0; waited < kMostWatch; waited += kWatchStep) {
      if (claw->prepared() && !claw->movingY() && std::abs(claw->transform().localPosition().x) > kPastTheObjects) break;
      Wait(kWatchStep);
    }
    Drop(0.0);
  }
  /// Presses the button once the teacher walks under the claw, so the drop bumps into her.
  void DropOnTheTeacher() {
    auto& room = engine::Engine::Current().activeScene();
    auto* claw = room.FindObjectOfType<artschool::AutomatedCatcher>();
    auto* teacher = room.FindObjectOfType<artschool::ArtTeacher>();
    ASSERT_TRUE(claw && teacher);
    for (double waited = 0.0; waited < kMostTeacherWatch; waited += kWatchStep) {
      float apart = std::abs(claw->transform().position().x - teacher->transform().position().x);
      if (claw->prepared() && !claw->movingY() && apart < kUnderTheClaw) break;
      Wait(kWatchStep);
    }
    Drop(0.0);
  }
  bool Caught() const { return Logged(R"("parameter":"catcher_)" + who + R"(_catching","value":"complete")"); }

  static constexpr double kDropAndBack = 2.8;
  static constexpr double kMostWatch = 8.0;
  // She walks the room end to end and back in about eleven seconds.
  static constexpr double kMostTeacherWatch = 12.0;
  static constexpr float kUnderTheClaw = 0.3f;
};

TEST_F(ArtSchoolClaw, ScowloxGrabsAnObjectAndColoursItsPage) {
  PrepareSchool("artschool-scowlox");
  OpenTown();
  EnterSchool("Scowlox");
  EXPECT_TRUE(Logged(R"("name":"art_school_flows","parameter":"catcher_Scowlox_catching","value":"start")"));
  Shot("claw");
  const auto* easel = Target("Easel 1");
  ASSERT_NE(easel, nullptr);
  Tap(*easel);
  Wait(1.0);
  EXPECT_EQ(scene, "ArtSchool") << "the easel waits for the claw";
  for (int i = 0; i < 3 && !Caught(); ++i) Drop(0.4);
  ASSERT_TRUE(Caught()) << "a drop grabs an object";
  Shot("caught");
  Tap(*Target("Easel 1"));
  AwaitScene("ColoringScene");
  std::vector<std::string> opened = Values("art_school_images_clicked", "Scowlox");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(PickedBy("Scowlox"), opened.front()) << "the grabbed object's page is the pick";
  engine::PreferenceStore prefs(dir);
  EXPECT_GE(prefs.GetInt("ArtSchool_click_on_coloring_board_Scowlox", 0), 1) << "the hint moved to the easel";
}

TEST_F(ArtSchoolClaw, LunabelMissesThreeTimesAndLeavesWithNothing) {
  PrepareSchool("artschool-lunabel");
  OpenTown();
  EnterSchool("Lunabel");
  auto hearts = [&] {
    const auto* h = p->game().engine().activeScene().FindObjectOfType<minigames::HeartsSystem>(true);
    return h ? h->Hearts() : -1;
  };
  EXPECT_EQ(hearts(), 3);
  DropOnTheTeacher();
  EXPECT_TRUE(Sounded("artschool_teacher_ohno")) << "the teacher is caught and stands";
  Shot("teacher_caught");
  EXPECT_EQ(hearts(), 2) << "a drop on the teacher costs one heart, whatever else it touches on its way";
  DropPastTheObjects();
  EXPECT_EQ(hearts(), 1);
  // The third miss ends the game at once; its heart stays coloured, as the game always had it.
  DropPastTheObjects();
  EXPECT_FALSE(Caught());
  const auto* take = AwaitTarget("/GetCoins", 4.0);
  Shot("lost");
  ASSERT_NE(take, nullptr) << "the loss popup";
  EXPECT_EQ(Target("Easel 1"), nullptr) << "the popup covers the classroom";
  Tap(*take);
  AwaitScene("TownScene", 12.0);
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"ArtSchool","value":"Lunabel")"));
  Close();
  EXPECT_EQ(routes::SavedCoins(dir), routes::kColouringStartCoins);
}

TEST_F(ArtSchoolClaw, GrizzetsOneMissLetsTheEaselOpenThePage) {
  PrepareSchool("artschool-grizzet");
  OpenTown();
  EnterSchool("Grizzet");
  DropPastTheObjects();
  EXPECT_FALSE(Caught());
  Wait(1.0);
  Shot("missed");
  Tap(*Target("Easel 1"));
  AwaitScene("ColoringScene");
  EXPECT_EQ(Values("art_school_images_clicked", "Grizzet"), std::vector<std::string>{"page_fish"}) << "the current page";
}

TEST_F(ArtSchoolClaw, ScowloxBackWithAPageLeftUnfinishedFindsItOnTheTable) {
  PrepareSchool("artschool-scowlox-again");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserColoringData", R"({"pagesInfo":null,"pickedPages":[{"owner":"Scowlox","pageId":"page_star"}]})");
    prefs.Save();
  }
  OpenTown();
  EnterSchool("Scowlox");
  Shot("no_claw");
  EXPECT_EQ(Target("Claw Button"), nullptr) << "no claw this time";
  EXPECT_FALSE(Logged(R"("parameter":"catcher_Scowlox_catching")"));
  const auto* table = Target("Classroom/Table");
  ASSERT_NE(table, nullptr);
  Tap(*table);
  AwaitScene("ColoringScene");
  EXPECT_EQ(Values("art_school_images_clicked", "Scowlox"), std::vector<std::string>{"page_star"});
}

}  // namespace
