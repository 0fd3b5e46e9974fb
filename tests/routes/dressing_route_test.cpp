// The dressing room played by pointer: buy a garment, find the purse too small for another, take
// it off, put everything away, and go back to the apartment.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;

struct Room {
  engine::Playtest& p;
  std::vector<std::string> errors{};

  void Keep(const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); }
  engine::PlaytestAnswer Wait(double s) {
    auto a = p.Wait(s);
    Keep(a);
    return a;
  }
  /// Taps the target whose path ends so (the n-th of several), and waits a moment.
  engine::PlaytestAnswer TapOn(std::string_view suffix, size_t nth = 0) {
    auto listed = p.Targets();
    Keep(listed);
    std::vector<engine::PlaytestTarget> found;
    for (auto& t : listed.targets) {
      if (t.path.ends_with(suffix)) found.push_back(t);
    }
    if (found.size() <= nth) {
      ADD_FAILURE() << "nothing to tap at " << suffix;
      return {};
    }
    auto a = p.Tap(found[nth].x, found[nth].y);
    Keep(a);
    auto b = p.Wait(0.6);
    Keep(b);
    a.events.insert(a.events.end(), b.events.begin(), b.events.end());
    return a;
  }
  bool Shows(std::string_view suffix) {
    for (auto& t : p.Targets().targets) {
      if (t.path.ends_with(suffix)) return true;
    }
    return false;
  }
  json Torvik() {
    json user = json::parse(p.game().engine().system<engine::PreferenceSystem>()->store().GetString("UserSaver", "{}"));
    return user["characters"][0];
  }
  int Coins() {
    return json::parse(p.game().engine().system<engine::PreferenceSystem>()->store().GetString("UserSaver", "{}"))["coins"];
  }
};

constexpr const char* kHats = "Hat List/Items/Dress/Frame";

std::vector<std::string> Values(const engine::PlaytestAnswer& a) {
  std::vector<std::string> out;
  for (auto& e : a.events) out.push_back(json::parse(e)["value"]);
  return out;
}

TEST(DressingRoute, BuyWearTakeOffResetAndGoBack) {
  for (auto [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    auto dir = routes::Fresh("dressing-" + std::to_string(width));
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", R"({"coins":400,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
      prefs.SetInt("rc_characters_count", 1);
      prefs.Save();
    }
    auto options = routes::Options(dir, width, height);
    options.scene = "DressingRoomScene";
    engine::Playtest p(options, app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Room room{p};
    room.Wait(2.8);

    // The beanie (200): a yes, and it is bought and worn.
    auto attempt = room.TapOn(kHats, 1);
    EXPECT_EQ(Values(attempt), std::vector<std::string>{"attempting_to_purchese_Hat_hat_beanie"});
    ASSERT_TRUE(room.Shows("ConfirmationPopup/Window/Ok"));
    auto bought = room.TapOn("ConfirmationPopup/Window/Ok");
    EXPECT_EQ(Values(bought), (std::vector<std::string>{"select_Hat_hat_beanie", "purchesed_Hat_hat_beanie"}));
    EXPECT_EQ(room.Coins(), 200);
    EXPECT_EQ(room.Torvik()["clothers"], json::parse(R"([{"name":"hat_beanie","state":2,"group":0}])"));
    room.Wait(1.0);

    // The crown (500) is beyond the purse: the no-money popup, nothing taken.
    auto poor = room.TapOn(kHats, 3);
    EXPECT_EQ(Values(poor), std::vector<std::string>{"attempting_to_purchese_Hat_hat_crown"});
    EXPECT_TRUE(room.Shows("NoMoneyPopUp/Window/Close"));
    room.TapOn("NoMoneyPopUp/Window/Close");
    EXPECT_EQ(room.Coins(), 200);

    // Off, on again, and everything put away.
    EXPECT_EQ(Values(room.TapOn(kHats, 1)), std::vector<std::string>{"deselect_Hat_hat_beanie"});
    EXPECT_EQ(room.Torvik()["clothers"][0]["state"], 1);
    EXPECT_EQ(Values(room.TapOn(kHats, 1)), std::vector<std::string>{"select_Hat_hat_beanie"});
    EXPECT_EQ(room.Torvik()["clothers"][0]["state"], 2);
    room.TapOn("Back/Reset");
    EXPECT_EQ(room.Torvik()["clothers"][0]["state"], 1);

    // The other tabs hold the outfits and the shoes.
    room.TapOn("Strip/Outfit");
    EXPECT_TRUE(room.Shows("Outfit List/Items/Dress/Frame"));
    EXPECT_FALSE(room.Shows(kHats));

    room.TapOn("HUD/Back");
    room.Wait(0.5);
    EXPECT_EQ(p.Wait(0.1).scene, "ApartmentScene");
    p.Quit();
    for (const auto& e : room.errors) ADD_FAILURE() << e;
  }
}

}  // namespace
