// The colouring bar: it climbs in 0.01 steps to the measured share and settles a hair under it, a
// page counts as full from 90 %, and the first climb past 55 % in a visit counts one colouring.
#include <gtest/gtest.h>

#include "../../engine/core/services_world.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builders.h"
#include "minigames/coloring/progress/coloring_progressbar.h"

namespace coloring::testing {
namespace {

// Starts the bar's fill routine with a given share, lets it run, and reads the label, the rewarded
// flag and the saved number_of_colorings. The routine advances as the engine runs, so Climb
// follows the start with 2.5 seconds, enough for the climbs used here. A bar remembers its reward
// for as long as its scene lives, so cases that need a fresh one set the scene up again.
class ProgressTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.ui = true});
    engine->RegisterScene("Bar", [this](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
      auto& fill = engine::MakeBox(canvas.object(), engine::Color::White(), {400.0f, 40.0f}, "Fill");
      fill.SetType(engine::ImageType::Filled);
      fill.SetFillAmount(0.0f);
      auto& label = engine::MakeLabel(canvas.object(), "0.0%");
      bar = &s.Create("Bar").Add<ColoringProgressbar>(ColoringProgressbar::Settings{.progress = fill, .percentageText = label});
      image = &fill;
      text = &label;
    });
    engine->Start("Bar");
    Run(0.5);
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  void Climb(float share) {
    bar->StartRoutine(bar->FillProgress(share));
    Run(2.5);
  }

  ColoringProgressbar* bar = nullptr;
  engine::Image* image = nullptr;
  engine::Label* text = nullptr;
};

TEST_F(ProgressTest, TheBarSettlesOnTheLastStepUnderTheShare) {
  struct Case {
    float share;
    const char* label;
    bool rewarded;
  };
  // The limits are strict: 0.55 earns nothing and 0.56 does, 0.9 still reads 90.0% and 0.91 jumps
  // to 100.0%. A share between steps drops to the lower one, 0.8765 to 87.0%.
  for (const Case& c : {Case{0.8765f, "87.0%", true}, Case{0.55f, "55.0%", false}, Case{0.56f, "56.0%", true},
                        Case{0.9f, "90.0%", true}, Case{0.91f, "100.0%", true}, Case{0.0f, "0.0%", false}}) {
    SetUp();
    // Removed so that a count of 1 can come from this row alone.
    prefs().DeleteKey("number_of_colorings");
    Climb(c.share);
    EXPECT_EQ(text->text(), c.label) << c.share;
    EXPECT_EQ(bar->rewarded(), c.rewarded) << c.share;
    EXPECT_EQ(prefs().GetInt("number_of_colorings", 0), c.rewarded ? 1 : 0) << c.share;
    TearDown();
  }
}

TEST_F(ProgressTest, AVisitRewardsOnce) {
  Climb(0.6f);
  Climb(0.3f);
  // This climb passes 55 % again, after a lower share, and must not add to the count.
  Climb(0.7f);
  EXPECT_EQ(prefs().GetInt("number_of_colorings", 0), 1);
}

}  // namespace
}  // namespace coloring::testing
