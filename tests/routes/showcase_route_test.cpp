// The showcase street played by pointer alone, as a child would: scroll, flick, tap a building.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "route_support.h"

namespace {

using routes::Fresh;

// The showcase is no longer where the game opens; the driver starts in it.
engine::RunOptions ShowcaseOptions(const std::filesystem::path& dir) {
  // The shared route options come first and only the scene is replaced, so each test here starts
  // directly in the street.
  engine::RunOptions o = routes::Options(dir);
  o.scene = "Showcase";
  return o;
}

// Gives the target's x, or -1e9 when there is no such target. That lies far left of any real
// position, so a caller that needs the building present checks for more than -1e8f.
float BuildingX(engine::Playtest& p, const char* name) {
  const engine::PlaytestTarget* t = p.FindTarget(name);
  return t ? t->x : -1e9f;
}

TEST(ShowcaseRoute, TheStreetScrollsGlidesAndStopsAtItsEnds) {
  auto dir = Fresh("showcase-scroll");
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  // An ASSERT leaves the test at once, so nothing below runs on a game that failed to start.
  ASSERT_TRUE(p.ok()) << p.error();
  auto first = p.Wait(0.5);
  EXPECT_EQ(first.scene, "Showcase");
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();

  float before = BuildingX(p, "Building garage");
  ASSERT_GT(before, -1e8f) << "the garage is not on screen";
  // The finger moves 300 px left in 0.25 s. The check after it asks for more than 250 px of that,
  // and the speed at release feeds the glide measured next.
  p.Drag(900, 500, 600, 500, 0.25);
  float released = BuildingX(p, "Building garage");
  EXPECT_LT(released, before - 250) << "the street follows the finger";
  p.Wait(1.0);
  float glided = BuildingX(p, "Building garage");
  EXPECT_LT(glided, released - 20) << "a flick keeps the street gliding";
  // Four seconds after the release the street must stand still, not just move slowly: the position
  // is compared again a second later as an equal float.
  p.Wait(3.0);
  float settled = BuildingX(p, "Building garage");
  p.Wait(1.0);
  EXPECT_FLOAT_EQ(BuildingX(p, "Building garage"), settled) << "the glide comes to rest";

  // Far to the right the street ends: more dragging changes nothing.
  for (int i = 0; i < 12; ++i) p.Drag(1100, 500, 100, 500, 0.2);
  // Lets the last glide run out, so that the end position is read at rest. One more drag of 1000
  // px may then shift it by 1 px at most.
  p.Wait(2.0);
  float end = BuildingX(p, "Building post_office");
  ASSERT_GT(end, -1e8f) << "the last building is on screen at the end of the street";
  p.Drag(1100, 500, 100, 500, 0.2);
  p.Wait(2.0);
  EXPECT_NEAR(BuildingX(p, "Building post_office"), end, 1.0f);
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(ShowcaseRoute, ATappedBuildingSquashesAndSounds) {
  auto dir = Fresh("showcase-tap");
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(0.5);
  const engine::PlaytestTarget* garage = p.FindTarget("Building garage");
  ASSERT_NE(garage, nullptr);
  // The numbers are copied out because the target is looked up afresh after the tap, and the
  // resting height is needed for both later checks.
  float x = garage->x, y = garage->y, h = garage->h;
  auto tapped = p.Tap(x, y);
  EXPECT_NE(std::find(tapped.sounds.begin(), tapped.sounds.end(), "tap"), tapped.sounds.end());
  // Mid-squash the building is lower than at rest; then it stands as before.
  p.Wait(0.05);
  const engine::PlaytestTarget* squashed = p.FindTarget("Building garage");
  ASSERT_NE(squashed, nullptr);
  EXPECT_LT(squashed->h, h - 2);
  p.Wait(1.0);
  EXPECT_NEAR(p.FindTarget("Building garage")->h, h, 1.0f);
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

// Drawing along the way (a picture after every step) must not change what happens.
TEST(ShowcaseRoute, AFriendCanBeLiftedAndPutDownOnTheRoad) {
  auto dir = Fresh("showcase-friend");
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(0.5);
  const engine::PlaytestTarget* bear = p.FindTarget("Friend torvik");
  ASSERT_NE(bear, nullptr);
  float x = bear->x, y = bear->y;
  // Held by the tummy and carried down over the road, then let go.
  auto carried = p.Drag(x, y, x + 150, 560, 0.5);
  // The sounds belong to the step that returned them: the pop must come during the drag, the
  // whoosh only in the wait after letting go.
  EXPECT_NE(std::find(carried.sounds.begin(), carried.sounds.end(), "pop"), carried.sounds.end());
  auto landed = p.Wait(2.0);
  EXPECT_NE(std::find(landed.sounds.begin(), landed.sounds.end(), "whoosh"), landed.sounds.end());
  bear = p.FindTarget("Friend torvik");
  ASSERT_NE(bear, nullptr);
  // Screen y grows downwards, so a larger y means nearer the bottom.
  EXPECT_GT(bear->y, y + 100) << "the friend stands lower down the street, on the road";
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(ShowcaseRoute, TheBallFallsBouncesSettlesAndJumpsWhenTapped) {
  auto dir = Fresh("showcase-ball");
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  // Both bounces must be heard within these first three seconds, since only this answer's sounds
  // are counted.
  auto falling = p.Wait(3.0);
  EXPECT_GE(std::count(falling.sounds.begin(), falling.sounds.end(), "pop"), 2) << "it bounces on the road";
  p.Wait(6.0);
  const engine::PlaytestTarget* ball = p.FindTarget("Street/Ball");
  ASSERT_NE(ball, nullptr);
  float x = ball->x, y = ball->y;
  p.Wait(1.0);
  ball = p.FindTarget("Street/Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->x, x, 1.0f) << "it has come to rest";
  EXPECT_NEAR(ball->y, y, 1.0f);
  auto tapped = p.Tap(x, y);
  EXPECT_NE(std::find(tapped.sounds.begin(), tapped.sounds.end(), "tap"), tapped.sounds.end());
  p.Wait(0.3);
  ball = p.FindTarget("Street/Ball");
  ASSERT_NE(ball, nullptr);
  // Up means a smaller y: 0.3 s after the tap the ball must be more than 60 px above where it lay.
  EXPECT_LT(ball->y, y - 60) << "a tap sends it up";
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(ShowcaseRoute, TheButtonOpensACardThatGrowsInAndItsCrossClosesIt) {
  auto dir = Fresh("showcase-popup");
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(0.5);
  EXPECT_EQ(p.FindTarget("Window/Close"), nullptr);
  const engine::PlaytestTarget* open = p.FindTarget("Open Favourites");
  ASSERT_NE(open, nullptr);
  auto opened = p.Tap(open->x, open->y);
  EXPECT_NE(std::find(opened.sounds.begin(), opened.sounds.end(), "click"), opened.sounds.end());
  EXPECT_NE(std::find(opened.sounds.begin(), opened.sounds.end(), "pop"), opened.sounds.end());
  // It grows past its size and settles back: a small overshoot.
  float biggest = 0;
  // Twenty samples 1/30 s apart cover about 0.67 s, close enough together to catch the widest
  // moment of the cross.
  for (int i = 0; i < 20; ++i) {
    p.Wait(1.0 / 30);
    // The cross may not be a target yet in the early samples; those are skipped.
    if (auto* cross = p.FindTarget("Window/Close")) biggest = std::max(biggest, cross->w);
  }
  const engine::PlaytestTarget* cross = p.FindTarget("Window/Close");
  ASSERT_NE(cross, nullptr);
  // The width after the loop counts as the settled one. If it is 60 px, some sample must have been
  // wider than 61.2 px.
  EXPECT_GT(biggest, cross->w * 1.02f);
  // While it is open the street behind takes no presses.
  EXPECT_EQ(p.FindTarget("Building garage"), nullptr);
  float cx = cross->x, cy = cross->y;
  p.Tap(cx, cy);
  p.Wait(0.5);
  EXPECT_EQ(p.FindTarget("Window/Close"), nullptr);
  // The garage was no target while the card was open, so finding it and hearing its tap shows that
  // the street takes presses again.
  const engine::PlaytestTarget* garage = p.FindTarget("Building garage");
  ASSERT_NE(garage, nullptr);
  auto tapped = p.Tap(garage->x, garage->y);
  EXPECT_NE(std::find(tapped.sounds.begin(), tapped.sounds.end(), "tap"), tapped.sounds.end());
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

// Plays one fixed script and joins the answers as JSON, one per line, so that two runs can be
// compared as plain text. With drawAlong a picture is also taken after each step.
std::string Play(const std::filesystem::path& dir, const std::filesystem::path& shot, bool drawAlong = false) {
  engine::Playtest p(ShowcaseOptions(dir), app::Game());
  std::string stream;
  for (const char* line : {"wait 0.5", "drag 900 500 500 500 0.3", "tap 640 300", "wait 1.5", "targets"}) {
    stream += p.Run(line).ToJson() + "\n";
    if (drawAlong) {
      // This answer is checked but left out of the stream; otherwise the run that draws along
      // would differ by its extra lines.
      EXPECT_TRUE(p.Shot((dir / "along.png").string()).errors.empty());
    }
  }
  stream += p.Shot(shot.string()).ToJson() + "\n";
  stream += p.Quit().ToJson() + "\n";
  return stream;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShowcaseRoute, TheSameSeedClockAndInputGiveTheSameRun) {
  auto a = Fresh("showcase-same-a"), b = Fresh("showcase-same-b");
  std::string runA = Play(a, a / "shot.png");
  // Only the second run draws along, so equal streams also show that drawing does not disturb the
  // game.
  std::string runB = Play(b, b / "shot.png", true);
  EXPECT_EQ(runA, runB);
  std::string shotA = Bytes(a / "shot.png");
  // Without this size check, two missing pictures would both read as empty and pass as equal.
  EXPECT_GT(shotA.size(), 10000u);
  EXPECT_EQ(shotA, Bytes(b / "shot.png"));
}

}  // namespace
