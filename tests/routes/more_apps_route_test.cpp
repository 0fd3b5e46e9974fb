// Our other apps, reached from the street by pointer alone: the more-apps button opens the grid of
// icons, an icon opens its store page, the button closes the grid; a newer catalogue from the
// content server shows up in the grid; and the button is the only thing that comes back with the
// street.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "../crosspromo/support/loopback_server.h"
#include "../crosspromo/support/zip_maker.h"
#include "../look_shots.h"
#include "app/game.h"
#include "crosspromo/in_house_data.h"
#include "crosspromo/zip_file_utility.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/services/platform.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using crosspromo::testing::HttpAnswer;
using crosspromo::testing::HttpRequest;
using crosspromo::testing::LoopbackServer;
using routes::Fresh;

/// A child who owns a friend and starts on the street, and the content server the folder names.
std::filesystem::path StreetStart(const std::string& name, const std::string& host = {}) {
  auto dir = Fresh(name);
  engine::PreferenceStore prefs(dir);
  prefs.SetString("game_config", R"({"FirstScene":"TownScene"})");
  prefs.SetInt("rc_characters_count", 1);
  prefs.Save();
  if (!host.empty()) std::ofstream(dir / "more-apps.json") << R"({"host":")" << host << R"("})";
  return dir;
}

bool HasEvent(const engine::PlaytestAnswer& a, const std::string& part) {
  return std::any_of(a.events.begin(), a.events.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

/// The icons in the grid that a press would reach.
std::set<std::string> Icons(engine::Playtest& p) {
  std::set<std::string> out;
  for (const auto& t : p.Targets().targets) {
    if (t.path.find("More Apps/Grid/") == std::string::npos || t.path.ends_with("/Close")) continue;
    out.insert(t.path.substr(t.path.rfind('/') + 1));
  }
  return out;
}

/// Plays through the splash into the street, on until the exchange with the content server is
/// over (the network takes real time, so the game plays on while it lasts), and the street settles.
void ReachStreet(engine::Playtest& p, std::vector<std::string>& errors) {
  auto keep = [&](const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); };
  for (int i = 0; i < 200; ++i) {
    auto a = p.Wait(0.25);
    keep(a);
    if (a.scene == "TownScene") break;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!crosspromo::ZipFileUtility::extractionDone && std::chrono::steady_clock::now() < deadline) {
    keep(p.Wait(0.05));
    std::this_thread::yield();
  }
  EXPECT_TRUE(crosspromo::ZipFileUtility::extractionDone) << "the content server's exchange ends";
  for (int i = 0; i < 40; ++i) keep(p.Wait(0.25));
}

const std::vector<std::string>& Links(engine::Playtest& p) {
  return p.game().engine().system<engine::ServicesSystem>()->platform().openedLinks();
}

std::string ReadFile(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(MoreAppsRoute, TheButtonOpensTheShippedGridAnIconOpensItsStorePageAndTheButtonCloses) {
  auto dir = StreetStart("more-apps");
  engine::Playtest p(routes::Options(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  ReachStreet(p, errors);
  EXPECT_TRUE(Icons(p).empty()) << "the grid waits for the button";

  const engine::PlaytestTarget* button = p.FindTarget("More Apps Button");
  ASSERT_NE(button, nullptr);
  float bx = button->x, by = button->y;
  const engine::PlaytestTarget* home = p.FindTarget("Building ApartmentScene");
  ASSERT_NE(home, nullptr);
  float homeX = home->x, homeY = home->y;
  auto opened = p.Tap(bx, by);
  p.Wait(0.5);
  EXPECT_TRUE(HasEvent(opened, "in_house_ads_grid_clicked"));
  // Eight apps with store pages; our own entry has no icon.
  std::set<std::string> icons = Icons(p);
  EXPECT_EQ(icons.size(), 8u);
  EXPECT_TRUE(icons.contains("app_icon_0"));
  EXPECT_NE(p.FindTarget("More Apps Button"), nullptr) << "the open grid leaves the button uncovered";

  const engine::PlaytestTarget* drums = p.FindTarget("app_icon_7");
  ASSERT_NE(drums, nullptr);
  auto tapped = p.Tap(drums->x, drums->y);
  EXPECT_TRUE(HasEvent(tapped, "ostrel_icon_popup_clicked"));
  EXPECT_TRUE(HasEvent(tapped, "Drum Parade"));
  EXPECT_EQ(Links(p), (std::vector<std::string>{"market://details?id=com.example.drumparade"}));

  // The veil under the grid keeps the street from a tap on the way home.
  p.Tap(homeX, homeY);
  EXPECT_EQ(p.Wait(1.0).scene, "TownScene");

  auto closed = p.Tap(bx, by);
  p.Wait(0.5);
  EXPECT_TRUE(HasEvent(closed, "in_house_ads_grid_clicked"));
  EXPECT_TRUE(Icons(p).empty());
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
  std::string log = ReadFile(dir / "analytics.jsonl");
  EXPECT_NE(log.find("in_house_ads_grid_clicked"), std::string::npos);
  EXPECT_NE(log.find("ostrel_icon_popup_clicked"), std::string::npos);
}

TEST(MoreAppsRoute, ANewerCatalogueFromTheContentServerFillsTheGrid) {
  std::string sheet = ReadFile(PUDDLEWICK_SOURCE_DIR "/assets/data/crosspromo/icons.png");
  crosspromo::InHouseData newer;
  newer.iconsVersion = newer.inHouseJsonVersion = 9;
  for (std::string n : {"0", "1", "2"}) {
    crosspromo::App a;
    a.appName = "New " + n;
    a.androidAppId = "com.example.new" + n;
    a.iconSpriteId = "new_icon_" + n;
    newer.apps.push_back(a);
  }
  std::string zip = crosspromo::testing::MakeZip(
      {{"InHouseData.json", crosspromo::ToJson(newer)},
       {"icons.png", sheet},
       {"icons.txt", "new_icon_0;0;200;200;200\nnew_icon_1;200;200;200;200\nnew_icon_2;400;200;200;200\n"}});
  std::unique_ptr<LoopbackServer> server;
  server = std::make_unique<LoopbackServer>([&](const HttpRequest& r) {
    return r.method == "POST" ? HttpAnswer::Ok(server->Address("/newer.zip")) : HttpAnswer::Ok(zip);
  });
  auto dir = StreetStart("more-apps-newer", server->host());
  engine::Playtest p(routes::Options(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  ReachStreet(p, errors);
  for (int i = 0; i < 40 && std::filesystem::exists(dir / "DataFromServer.zip"); ++i) p.Wait(0.5);

  EXPECT_FALSE(std::filesystem::exists(dir / "DataFromServer.zip"));
  auto stored = crosspromo::InHouseDataFromJson(ReadFile(dir / "DataFromServer/InHouseData.json"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->iconsVersion, 9);
  EXPECT_EQ(ReadFile(dir / "DataFromServer/icons.png"), sheet);
  const engine::PlaytestTarget* button = p.FindTarget("More Apps Button");
  ASSERT_NE(button, nullptr);
  p.Tap(button->x, button->y);
  p.Wait(0.5);
  EXPECT_EQ(Icons(p), (std::set<std::string>{"new_icon_0", "new_icon_1", "new_icon_2"}));
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(MoreAppsRoute, WithTheServerDownTheGridStillFills) {
  auto dir = StreetStart("more-apps-down", "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()));
  engine::Playtest p(routes::Options(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  ReachStreet(p, errors);
  const engine::PlaytestTarget* button = p.FindTarget("More Apps Button");
  ASSERT_NE(button, nullptr);
  p.Tap(button->x, button->y);
  p.Wait(0.5);
  EXPECT_EQ(Icons(p).size(), 8u);
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(MoreAppsRoute, BackOnTheStreetOnlyTheButtonShows) {
  auto dir = StreetStart("more-apps-return");
  engine::Playtest p(routes::Options(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  ReachStreet(p, errors);
  const engine::PlaytestTarget* button = p.FindTarget("More Apps Button");
  ASSERT_NE(button, nullptr);
  float bx = button->x, by = button->y;
  p.Tap(bx, by);
  p.Wait(0.5);
  ASSERT_FALSE(Icons(p).empty());
  p.Tap(bx, by);  // closed again, so the street takes presses
  p.Wait(0.5);
  const engine::PlaytestTarget* home = p.FindTarget("Building ApartmentScene");
  ASSERT_NE(home, nullptr);
  p.Tap(home->x, home->y);
  auto inside = p.Wait(1.0);
  ASSERT_EQ(inside.scene, "ApartmentScene");
  EXPECT_EQ(p.FindTarget("More Apps Button"), nullptr) << "the button belongs to the street";
  // Out through the room's door, once whatever the room greets the child with is closed.
  std::string scene = inside.scene;
  for (int i = 0; i < 12 && scene != "TownScene"; ++i) {
    const engine::PlaytestTarget* way = p.FindTarget("Close");
    if (!way) way = p.FindTarget("Door Out");
    if (way) {
      p.Tap(way->x, way->y);
    } else {
      p.Tap(640, 360);  // the day's calendar covers the room: a tap takes its gift
    }
    scene = p.Wait(1.0).scene;
  }
  ASSERT_EQ(scene, "TownScene");
  p.Wait(0.5);
  EXPECT_NE(p.FindTarget("More Apps Button"), nullptr);
  EXPECT_TRUE(Icons(p).empty());
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace

namespace {

// The street with the button, the open grid and the full-page panel, at a small 16:9 and a wide
// 21:9 window: drawn to more_apps_*.png in the build folder to be held against the art standard.
TEST(MoreAppsRoute, ScreensAtBothShapes) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2520, 1080}}) {
    for (std::string layout : {"grid", "fullpage"}) {
      std::string size = std::to_string(w) + "x" + std::to_string(h);
      auto dir = StreetStart("more-apps-shot-" + layout + size);
      std::ofstream(dir / "more-apps.json") << R"({"inHouseLayout":")" << layout << R"("})";
      engine::Playtest p(routes::Options(dir, w, h), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      std::vector<std::string> errors;
      ReachStreet(p, errors);
      std::string out = std::string(PUDDLEWICK_BUILD_DIR) + "/more_apps_";
      if (layout == "grid") looks::Shot(p, out + "street_" + size + ".png");
      const engine::PlaytestTarget* button = p.FindTarget("More Apps Button");
      ASSERT_NE(button, nullptr);
      EXPECT_GE(button->x - button->w / 2, 0);
      EXPECT_LE(button->x + button->w / 2, w);
      p.Tap(button->x, button->y);
      p.Wait(1.0);
      looks::Shot(p, out + layout + "_" + size + ".png");
      if (layout == "grid") {
        for (const auto& t : p.Targets().targets) {
          if (t.path.find("More Apps/Grid/") == std::string::npos || t.path.ends_with("/Close")) continue;
          EXPECT_GE(t.y - t.h / 2, 0) << t.path << " " << size;
          EXPECT_LE(t.y + t.h / 2, h) << t.path << " " << size;
        }
      }
      auto last = p.Quit();
      errors.insert(errors.end(), last.errors.begin(), last.errors.end());
      for (const auto& e : errors) ADD_FAILURE() << e;
    }
  }
}

}  // namespace
