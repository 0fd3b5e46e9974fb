#pragma once
// The art school's routes as a child plays them: a folder owning the art school and its four
// residents, the town, the school's door and the friend picked in its popup; then the classroom,
// the colouring scene and back. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "coloring_route_fixture.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace routes {

/// The art school's residents in the order its popup offers them.
inline const std::vector<std::string> kArtSchoolResidents = {"Tibbet", "Grizzet", "Scowlox", "Lunabel"};

class ArtSchoolRoute : public ColoringRoute {
 protected:
  /// A folder that owns the art school and Tibbet, Grizzet, Scowlox and Lunabel.
  void PrepareSchool(const std::string& name) { Prepare(name, {1, 4, 5, 9}); }

  /// The game on the prepared folder, in the town.
  void OpenTown(int width = 1280, int height = 720) {
    engine::RunOptions o = Options(dir, width, height);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
  }

  /// Scrolls to the art school, taps it and picks `who` in its popup; the advert card that opens
  /// every game has gone when this returns.
  void EnterSchool(const std::string& who) {
    const engine::PlaytestTarget* door = nullptr;
    for (int attempt = 0; attempt < 12 && !door; ++attempt) {
      if (const auto* t = Target("Building ArtSchool"); t && t->x > 200 && t->x < 1080) {
        door = t;
        break;
      }
      float way = attempt < 6 ? 1.0f : -1.0f;
      Keep(p->Drag(640 - 300 * way, 500, 640 + 300 * way, 500, 0.4));
      Wait(1.5);
    }
    ASSERT_NE(door, nullptr) << "the art school comes into view";
    Tap(*door);
    Wait(0.6);
    std::vector<engine::PlaytestTarget> slots;
    for (const auto& t : Keep(p->Targets()).targets) {
      if (t.path.find("ChoosingPopUp") != std::string::npos && t.path.find("/Slot ") != std::string::npos && t.path.find("/Buy") == std::string::npos)
        slots.push_back(t);
    }
    std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    auto at = std::find(kArtSchoolResidents.begin(), kArtSchoolResidents.end(), who) - kArtSchoolResidents.begin();
    ASSERT_GT(slots.size(), static_cast<size_t>(at)) << "the popup offers " << who;
    Tap(slots[static_cast<size_t>(at)]);
    ASSERT_TRUE(Logged(R"("parameter":"button","value":")" + who + "\"")) << who << " is the one picked";
    Wait(1.0);
    if (const auto* ok = Target("Alert/OK")) Tap(*ok);
    for (int i = 0; i < 10 && scene != "ArtSchool"; ++i) Wait(0.5);
    ASSERT_EQ(scene, "ArtSchool");
    Wait(3.0);
    EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"ArtSchool","value":")" + who + "\""));
    EXPECT_TRUE(Logged(R"("name":"screen_view","parameter":"screen_name","value":"ArtSchool")"));
    this->who = who;
  }

  void Shot(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("artschool_" + who + "_" + what + ".png")).string()));
  }

  /// Waits, half a second at a time, until the scene is `name`.
  void AwaitScene(const std::string& name, double most = 8.0) {
    for (double waited = 0.0; waited < most && scene != name; waited += 0.5) Wait(0.5);
    ASSERT_EQ(scene, name);
  }

  /// Colours regions of the page, largest first: all of them, or only the smallest one.
  void Colour(const std::string& page, bool finish) {
    Wait(1.5);
    auto regions = RegionsOf(page);
    ASSERT_FALSE(regions.empty());
    if (!finish) regions = {regions.back()};
    for (const PageRegion& r : regions) {
      glm::vec2 at = OnScreen(r.inside);
      Keep(p->Tap(at.x, at.y));
      Wait(0.4);
    }
    Wait(1.5);
  }

  /// Back from the colouring screen to the classroom.
  void BackToSchool() {
    const auto* back = Target("Canvas/Back");
    ASSERT_NE(back, nullptr);
    Tap(*back);
    AwaitScene("ArtSchool");
  }

  nlohmann::json Records() {
    engine::PreferenceStore prefs(dir);
    return nlohmann::json::parse(prefs.GetString("UserColoringData", "{}"), nullptr, false);
  }

  /// The page the record says `owner` picked last; empty when none.
  std::string PickedBy(const std::string& owner) {
    auto j = Records();
    if (!j.is_object() || !j.contains("pickedPages") || !j["pickedPages"].is_array()) return {};
    for (const auto& r : j["pickedPages"])
      if (r.value("owner", "") == owner) return r.value("pageId", "");
    return {};
  }

  /// The share the record keeps for a page; -1 when it keeps none.
  float ShareOf(const std::string& page) {
    auto j = Records();
    if (!j.is_object() || !j.contains("pagesInfo") || !j["pagesInfo"].is_array()) return -1.0f;
    for (const auto& r : j["pagesInfo"])
      if (r.value("pageId", "") == page) return r.value("coloredPercentage", -1.0f);
    return -1.0f;
  }

  std::string who;
};

}  // namespace routes
