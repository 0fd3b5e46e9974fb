#pragma once
// What the colouring routes share: a child's folder that owns the art school, the album opened
// straight with a friend, and the page's regions found where the child sees them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/game.h"
#include "engine/render/pixel_image.h"
#include "engine/runtime/playtest.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "minigames/coloring/scene/coloring_scenes.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

constexpr int kColouringStartCoins = 40;

/// The album with its gift card on: the last picture is left out of the order, so a card takes
/// the first place, with a short wait and the advert service a run through the splash would have.
constexpr const char* kGiftAlbum = "ColoringAlbumGift";
constexpr float kGiftSeconds = 20.0f;

inline void RegisterGiftAlbum(engine::Engine& e) {
  e.RegisterScene(kGiftAlbum, [](engine::Scene& s) {
    coloring::BuildColoringAlbum(s, coloring::AlbumGift{.imagesOrder = "pic_0 pic_1 pic_2 pic_3 pic_4", .seconds = kGiftSeconds, .adverts = true});
  });
}

/// One region of a baked page: its index, its size and a pixel well inside it (page pixels, row 0
/// the bottom row).
struct PageRegion {
  int index = 0;
  int pixels = 0;
  glm::vec2 inside{0.0f};
};

/// The regions of a shipped page, largest first, read from its baked map.
inline std::vector<PageRegion> RegionsOf(const std::string& page) {
  auto map = engine::PixelImage::Load(std::string(PUDDLEWICK_BUILD_DIR) + "/assets/pictures/" + page + "_reg.png");
  std::vector<PageRegion> out;
  if (!map) return out;
  std::vector<int> longest(256, 0);
  out.resize(256);
  for (int y = 0; y < map->height(); ++y) {
    int x = 0;
    while (x < map->width()) {
      int r = map->Get(x, y).r, start = x;
      while (x < map->width() && map->Get(x, y).r == r) ++x;
      if (r == 0) continue;
      out[static_cast<size_t>(r)].index = r;
      out[static_cast<size_t>(r)].pixels += x - start;
      // The middle of the region's widest run, a few rows in from where it was first met.
      if (x - start > longest[static_cast<size_t>(r)]) {
        longest[static_cast<size_t>(r)] = x - start;
        out[static_cast<size_t>(r)].inside = {0.5f * static_cast<float>(start + x), static_cast<float>(y) + 0.5f};
      }
    }
  }
  std::erase_if(out, [](const PageRegion& r) { return r.pixels == 0; });
  std::sort(out.begin(), out.end(), [](const PageRegion& a, const PageRegion& b) { return a.pixels > b.pixels; });
  return out;
}

/// Whether two screenshots show the same pixels inside a target's rectangle (a few stray pixels of
/// a sparkle aside).
inline bool SameArea(const std::string& a, const std::string& b, const engine::PlaytestTarget& t) {
  auto one = engine::PixelImage::Load(a), two = engine::PixelImage::Load(b);
  if (!one || !two) return false;
  int differ = 0, seen = 0;
  for (int y = static_cast<int>(t.y - t.h * 0.45f); y < static_cast<int>(t.y + t.h * 0.45f); y += 3) {
    for (int x = static_cast<int>(t.x - t.w * 0.45f); x < static_cast<int>(t.x + t.w * 0.45f); x += 3) {
      ++seen;
      differ += one->Get(x, one->height() - 1 - y) == two->Get(x, two->height() - 1 - y) ? 0 : 1;
    }
  }
  return differ * 50 < seen;
}

class ColoringRoute : public PlayedGame {
 protected:
  /// A folder where Tibbet is owned with the art school and the building after it.
  void Prepare(const std::string& name, const std::vector<int>& friends = {1}) {
    dir = Fresh(name);
    nlohmann::json user;
    user["coins"] = kColouringStartCoins;
    user["characters"] = nlohmann::json::array();
    for (int who : friends) {
      user["characters"].push_back({{"name", who}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}});
    }
    std::vector<int> slots(15, -1);
    slots[0] = 8;  // the art school
    slots[1] = 6;  // the fire station, next in the order
    user["purchasedBuildings"] = {{"buildings", slots}};
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", user.dump());
    prefs.SetInt("rc_characters_count", static_cast<int>(friends.size()));
    prefs.Save();
  }

  void OpenAlbum(int width = 1280, int height = 720, const std::string& album = "ColoringAlbum") {
    engine::RunOptions o = Options(dir, width, height);
    o.scene = album;
    o.character = "Tibbet";
    p = std::make_unique<engine::Playtest>(o, app::Game({RegisterGiftAlbum}));
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
  }

  /// Taps the album's picture of a page and waits for the colouring screen.
  void OpenPage(const std::string& page) {
    const auto* entry = Target("/" + page);
    ASSERT_NE(entry, nullptr) << page << " is in the album";
    Tap(*entry);
    for (int i = 0; i < 10 && scene != "ColoringScene"; ++i) Wait(0.5);
    ASSERT_EQ(scene, "ColoringScene");
    Wait(1.5);
  }

  /// Where a page pixel is in the window, through the painted picture the child sees.
  glm::vec2 OnScreen(glm::vec2 pagePixel) {
    const auto* paint = Target("Page/Paper/Paint");
    if (!paint) {
      ADD_FAILURE() << "the page is on the screen";
      return {0.0f, 0.0f};
    }
    return {paint->x - paint->w * 0.5f + pagePixel.x / 2048.0f * paint->w, paint->y + paint->h * 0.5f - pagePixel.y / 1536.0f * paint->h};
  }

  /// Taps the page's regions, largest first, until `until` is logged; the regions tapped.
  int FillUntil(const std::string& page, const std::string& until, int most = 40) {
    int tapped = 0;
    for (const PageRegion& r : RegionsOf(page)) {
      if (Logged(until) || tapped >= most) break;
      glm::vec2 at = OnScreen(r.inside);
      Keep(p->Tap(at.x, at.y));
      Wait(0.5);
      ++tapped;
    }
    Wait(2.0);
    return tapped;
  }

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events) n += e.find(what) != std::string::npos ? 1 : 0;
    return n;
  }

  void TearDown() override {
    PlayedGame::TearDown();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
};

}  // namespace routes
