// The memory game played by pointer alone: from the town into the apartment, Lunabel carried onto
// the toy box, her face on the card backs, pairs found by turning cards and remembering them, the
// time-out popup's coins collected and back in the apartment; and the pause panel's home button.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/result_view.h"
#include "playground_route_fixture.h"

namespace {


class MemoryRoute : public routes::PlaygroundRouteBase {
 protected:
  /// Starts in the room owning Lunabel, the day's gift already taken.
  void StartInTheApartment(const std::string& name) {
    who = "Lunabel";
    dir = routes::Fresh(name);
    // The friend is brought in as the run starts, as a child who owns her would find her in the room.
    nlohmann::json user = {{"coins", routes::kPlaygroundStartCoins}};
    auto tomorrow = routes::Options(dir).now->AddSeconds(24.0 * 3600.0);
    user["dailyGiftsData"] = {{"lastDayNumber", 1}, {"nextPrizeDate", tomorrow.ToIso()}, {"dailyGifts", nlohmann::json::array()}};
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", user.dump());
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "ApartmentScene";
    o.character = "Lunabel";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
    ASSERT_EQ(scene, "ApartmentScene");
  }

  /// Starts on the street owning Lunabel, the day's gift already taken, and walks into the
  /// apartment by its building; only the friend owned is in the room.
  void StartFromTheTown(const std::string& name) {
    who = "Lunabel";
    dir = routes::Fresh(name);
    nlohmann::json user = {{"coins", routes::kPlaygroundStartCoins},
                           {"characters", nlohmann::json::array({{{"name", 9}, {"clothers", nlohmann::json::array()},
                                                                  {"carriedPrizes", nlohmann::json::array()}}})}};
    auto tomorrow = routes::Options(dir).now->AddSeconds(24.0 * 3600.0);
    user["dailyGiftsData"] = {{"lastDayNumber", 1}, {"nextPrizeDate", tomorrow.ToIso()}, {"dailyGifts", nlohmann::json::array()}};
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", user.dump());
      prefs.SetInt("rc_characters_count", 1);
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
    ASSERT_EQ(scene, "TownScene");
    const engine::PlaytestTarget* home = nullptr;
    for (int attempt = 0; attempt < 12; ++attempt) {
      home = Target("Building ApartmentScene");
      if (home && home->x > 150 && home->x < 1130) break;
      // By the sky, one way and then the other.
      float way = attempt < 6 ? 1.0f : -1.0f;
      Keep(p->Drag(640 - 300 * way, 200, 640 + 300 * way, 200, 0.4));
      Wait(1.5);
    }
    ASSERT_NE(home, nullptr) << "the apartment building comes into view";
    Tap(*home);
    for (int i = 0; i < 16 && scene != "ApartmentScene"; ++i) Wait(0.5);
    ASSERT_EQ(scene, "ApartmentScene");
    Wait(1.5);
    for (const char* other : {"Torvik", "Tibbet", "Dunmo", "Jelvy", "Grizzet", "Scowlox", "Dabbit", "Fennaby"}) {
      EXPECT_EQ(Target(std::string("Characters/") + other), nullptr) << other << " is not the child's and not in the room";
    }
  }

  /// Where the toy box's reach shows, in window pixels.
  std::optional<glm::vec2> ToyBox() {
    engine::Object* o = p->game().engine().activeScene().FindByName("toy_box_pairs");
    engine::Object* reach = o ? o->Find("Reach") : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!reach || !camera) return std::nullopt;
    return engine::Screen::ScreenToWindow(glm::vec2(camera->WorldToScreenPoint(reach->transform().position())));
  }

  /// Lunabel held, carried onto the toy box and let go there.
  void CarryLunabelToTheToyBox() {
    auto box = ToyBox();
    // The toy box may stand past the right edge: the room is slid a little that way.
    for (int i = 0; i < 4 && box && box->x > 1150.0f; ++i) {
      Keep(p->Drag(900.0f, 120.0f, 750.0f, 120.0f, 1.5));
      Wait(1.5);
      box = ToyBox();
    }
    const engine::PlaytestTarget* lunabel = Target("Characters/Lunabel");
    if (!lunabel) {
      Shot("apartment");
      for (const auto& t : Keep(p->Targets()).targets) std::printf("  target %s %.0f %.0f\n", t.path.c_str(), t.x, t.y);
    }
    ASSERT_NE(lunabel, nullptr);
    ASSERT_TRUE(box.has_value());
    glm::vec2 from{lunabel->x, lunabel->y};
    // Held by the middle, the friend is let go with her feet on the box, clear of the rug before it.
    box->y -= 110.0f;
    Keep(p->Down(from.x, from.y));
    Wait(0.4);
    for (int i = 1; i <= 12; ++i) Keep(p->Move(from.x + (box->x - from.x) * i / 12.0f, from.y + (box->y - from.y) * i / 12.0f));
    Wait(0.2);
    Keep(p->Up());
    for (int i = 0; i < 10 && scene != "MemoryGame"; ++i) Wait(0.5);
    if (scene != "MemoryGame") {
      std::printf("  carried from %.0f %.0f to %.0f %.0f\n", from.x, from.y, box->x, box->y);
      Shot("not_opened");
    }
  }

  struct Card {
    glm::vec2 at{};
    engine::Object* object = nullptr;
  };
  /// The cards that can be pressed now, by where they lie.
  std::vector<Card> Cards() {
    std::vector<Card> out;
    for (const auto& t : Keep(p->Targets()).targets) {
      if (t.path.find("Canvas/Cards/") == std::string::npos) continue;
      out.push_back({{t.x, t.y}, nullptr});
    }
    return out;
  }
  /// The picture a turned card shows at this place, as the child sees it; empty while it is face down.
  std::string ShownAt(glm::vec2 at) {
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
      engine::Object& o = image->object();
      if (!o.path().ends_with("CardFront/Image") || !o.activeInHierarchy()) continue;
      engine::Object* card = o.parent()->parent();
      engine::Object* back = card->Find("CardFront/CardBack");
      if (back && back->activeInHierarchy()) continue;
      auto corners = card->Get<engine::RectTransform>()->WorldCorners();
      glm::vec2 mid = engine::Screen::ScreenToWindow(glm::vec2((corners[0] + corners[2]) * 0.5f));
      if (glm::length(mid - at) < 30.0f) return image->spriteName();
    }
    return {};
  }
  /// Turns cards two at a time for `seconds`, remembering every picture seen, and finishes a pair
  /// whenever its other card has been seen. Returns the pairs found.
  int MatchPairs(double seconds) {
    std::map<std::string, glm::vec2> seen;
    int found = 0;
    // Unknown cards are turned in the order they lie, so that every card is seen in turn.
    size_t next = 0;
    for (double t = 0.0; t < seconds;) {
      std::vector<Card> cards = Cards();
      if (cards.size() < 2) {
        Wait(0.3);
        t += 0.3;
        continue;
      }
      auto turn = [&](glm::vec2 at) {
        Keep(p->Tap(at.x, at.y));
        Wait(0.3);
        t += 0.3;
        return ShownAt(at);
      };
      auto known = [&](glm::vec2 at) {
        for (const auto& [picture, place] : seen)
          if (glm::length(place - at) < 1.0f) return true;
        return false;
      };
      auto nextUnknown = [&](glm::vec2 other) {
        for (size_t i = 0; i < cards.size(); ++i) {
          glm::vec2 at = cards[(next + i) % cards.size()].at;
          if (!known(at) && glm::length(at - other) > 1.0f) {
            next = (next + i + 1) % cards.size();
            return at;
          }
        }
        return cards[0].at == other ? cards[1].at : cards[0].at;
      };
      glm::vec2 a = nextUnknown({-1e6f, -1e6f});
      std::string first = turn(a);
      glm::vec2 b{};
      if (auto it = seen.find(first); it != seen.end() && glm::length(it->second - a) > 1.0f) {
        b = it->second;
      } else {
        b = nextUnknown(a);
      }
      std::string other = turn(b);
      if (!first.empty() && other == first) {
        ++found;
        seen.erase(first);
      } else {
        if (!first.empty()) seen[first] = a;
        if (!other.empty()) seen[other] = b;
      }
      Wait(0.6);
      t += 0.6;
    }
    return found;
  }
  /// The line the popup writes over its ribbon.
  std::string TitleLine() {
    for (engine::Label* l : engine::FindObjectsOfType<engine::Label>()) {
      if (l->object().path().ends_with("Window/TitleLine") && l->object().activeInHierarchy()) return l->text();
    }
    return {};
  }
  std::string CardBack() {
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
      if (image->object().path().ends_with("CardBack/Background")) return image->spriteName();
    }
    return {};
  }
};

TEST_F(MemoryRoute, LunabelOpensTheToyBoxMatchesPairsAndIsPaidAtTheTimeOut) {
  StartFromTheTown("memory-lunabel");
  CarryLunabelToTheToyBox();
  ASSERT_EQ(scene, "MemoryGame");
  Wait(0.5);
  Shot("memory_grid");
  EXPECT_EQ(CardBack(), "cast/portrait_lunabel") << "Lunabel's face is on the backs";
  EXPECT_EQ(Cards().size(), 8u) << "four pairs in the first round";
  int pairs = MatchPairs(8.0);
  EXPECT_GE(pairs, 1);
  const engine::PlaytestTarget* take = AwaitTarget("Window/GetCoins", 12.0);
  ASSERT_NE(take, nullptr) << "the time runs out";
  Wait(0.6);  // the popup has grown to its size
  Shot("memory_timeout");
  EXPECT_EQ(TitleLine(), minigames::ResultView::kTimeoutTitle);
  const int offered = Offered();
  EXPECT_GE(offered, pairs) << "a point for every pair of the first round";
  take = Target("Window/GetCoins");
  ASSERT_NE(take, nullptr);
  Tap(*take);
  for (int i = 0; i < 12 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene");
  EXPECT_TRUE(Logged(R"("name":"memory_game","parameter":"max_level","value":")")) << "the round reached, as text";
  EXPECT_FALSE(Logged("game_started"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
}

TEST_F(MemoryRoute, PauseAndHomeGoBackToTheRoomWithItsClockRunning) {
  StartInTheApartment("memory-pause");
  CarryLunabelToTheToyBox();
  ASSERT_EQ(scene, "MemoryGame");
  ASSERT_TRUE(Press("Pause Button"));
  Wait(0.5);
  Shot("memory_pause");
  EXPECT_TRUE(Cards().empty()) << "the panel covers the cards";
  ASSERT_TRUE(Press("Pause/Window/Home"));
  for (int i = 0; i < 12 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene");
  EXPECT_FLOAT_EQ(engine::Time::scale(), 1.0f) << "the room's clock runs";
}

}  // namespace
