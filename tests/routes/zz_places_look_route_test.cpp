// The places a child walks through before any game, reached by finger alone at a small 16:9, a 4:3
// and a wide 21:9 window: the street, the apartment from its door, and the dressing room from the
// wardrobe. Each is drawn to places_look_<place>_<window>.png in the build folder to be held
// against the art standard; each picture must show something and every target lie on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "../look_shots.h"
#include "garage_entry.h"
#include "route_support.h"

namespace {

class PlacesLookRoute : public ::testing::TestWithParam<looks::Window> {
 protected:
  void TearDown() override {
    if (p) Keep(p->Quit());
    for (const auto& e : errors) ADD_FAILURE() << e;
    p.reset();
    std::filesystem::remove_all(dir);
  }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    scene = a.scene;
    return a;
  }
  void Wait(double s) { Keep(p->Wait(s)); }
  const engine::PlaytestTarget* Target(const std::string& suffix) {
    Keep(p->Targets());
    return p->FindTarget(suffix);
  }
  std::filesystem::path ShotFile(const std::string& place) const {
    return std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("places_look_" + place + "_" + GetParam().name + ".png");
  }
  void Shot(const std::string& place) {
    looks::Shot(*p, ShotFile(place), [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  /// Taps what ends in `suffix` until the scene is `next`; a tap elsewhere first takes away the
  /// day's calendar when it covers the place.
  void TapInto(const std::string& suffix, const std::string& next) {
    const std::string from = scene;
    bool found = false;
    for (int i = 0; i < 8 && scene == from; ++i) {
      if (const engine::PlaytestTarget* t = Target(suffix)) {
        found = true;
        Keep(p->Tap(t->x, t->y));
      } else {
        Keep(p->Tap(GetParam().width * 0.5f, GetParam().height * 0.5f));
      }
      Wait(1.0);
    }
    for (int i = 0; i < 10 && scene != next; ++i) Wait(0.5);
    EXPECT_TRUE(found) << suffix << " can be pressed";
    ASSERT_EQ(scene, next);
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::string scene;
};

TEST_P(PlacesLookRoute, TheStreetTheApartmentAndTheDressingRoomShowWhole) {
  const looks::Window w = GetParam();
  dir = routes::Fresh(std::string("places-look-") + w.name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":120,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]},)"
                                 R"({"name":1,"clothers":[],"carriedPrizes":[]}]})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir, w.width, w.height);
  o.scene = "TownScene";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  Wait(2.0);
  ASSERT_EQ(scene, "TownScene");
  // The street runs on past both edges, and its buildings' colliders with it: its picture is
  // checked for being drawn, the rest of its targets by the finger-size walk.
  auto home = routes::BringIntoView(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "ApartmentScene", w.width, w.height);
  ASSERT_TRUE(home) << "the child's home comes into view";
  Wait(1.0);
  Keep(p->Shot(ShotFile("street").string()));
  auto street = engine::PixelImage::Load(ShotFile("street"));
  ASSERT_TRUE(street);
  looks::ExpectDrawn(*street, "street");

  TapInto("Building ApartmentScene", "ApartmentScene");
  Wait(1.5);
  // The day's calendar may greet the child first; a tap in the middle takes its gift.
  for (int i = 0; i < 6 && !Target("closet_clothes"); ++i) {
    Keep(p->Tap(w.width * 0.5f, w.height * 0.5f));
    Wait(1.0);
  }
  Shot("apartment");

  TapInto("closet_clothes", "DressingRoomScene");
  Wait(1.5);
  Shot("dressing_room");
}

INSTANTIATE_TEST_SUITE_P(Windows, PlacesLookRoute, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string("w") + std::to_string(info.param.width); });

}  // namespace
