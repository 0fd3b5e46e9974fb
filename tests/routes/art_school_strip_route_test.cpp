// The strip of a friend's finished pages, tried in a classroom of its own: each finished page
// stands in a frame that opens it again, and a page not yet finished has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_school_route_fixture.h"
#include "engine/core/engine.h"
#include "minigames/artschool/scene/art_school_scene.h"

namespace {

constexpr const char* kStripScene = "ArtSchool.Strip";
void RegisterStrip(engine::Engine& e) { e.RegisterScene(kStripScene, artschool::BuildColoredStrip); }

class ArtSchoolStrip : public routes::ArtSchoolRoute {};

TEST_F(ArtSchoolStrip, EachFinishedPageHasAFrameThatOpensItAgain) {
  PrepareSchool("artschool-strip");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserColoringData",
                    R"({"pagesInfo":[{"pageId":"page_garage_car","coloredPercentage":0.9},{"pageId":"page_sun","coloredPercentage":1.0},)"
                    R"({"pageId":"page_flower","coloredPercentage":0.5}],"pickedPages":null})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = kStripScene;
  o.character = "Tibbet";
  p = std::make_unique<engine::Playtest>(o, app::Game({RegisterStrip}));
  ASSERT_TRUE(p->ok()) << p->error();
  who = "Tibbet";
  Wait(3.0);
  Shot("strip");
  EXPECT_NE(Target("Strip/Content/page_garage_car"), nullptr);
  EXPECT_NE(Target("Strip/Content/page_sun"), nullptr);
  EXPECT_EQ(Target("Strip/Content/page_flower"), nullptr) << "an unfinished page has no frame";
  Tap(*Target("Strip/Content/page_sun"));
  AwaitScene("ColoringScene");
  EXPECT_TRUE(Logged(R"("name":"art_school_images_clicked","parameter":"Tibbet","value":"page_sun")"));
  EXPECT_EQ(PickedBy("Tibbet"), "page_sun");
}

}  // namespace
