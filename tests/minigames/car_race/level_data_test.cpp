// Every level of both maps as stored: a road that runs left to right over its floor, flat and
// clear where the car is put down, one flag with no trap near it, and somewhere to revive after
// each trap.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using nlohmann::json;

json Read(const std::string& path) {
  std::ifstream in(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/data/car_race/" + path);
  return json::parse(in, nullptr, false);
}

// The car is put down its own width and 5 more from the left edge: up to there the road is flat.
constexpr float kClearStart = 13.0f;
constexpr float kFlagKeepsClear = 15.0f;

TEST(CarRaceLevels, EachLevelOfBothMapsRunsToOneFlagWithSafeStartAndRevivePoints) {
  for (const char* map : {"city", "nature"}) {
    ASSERT_TRUE(Read(std::string(map) + "/background.json").contains("layers")) << map;
    for (int n = 1; n <= 10; ++n) {
      const std::string name = std::string(map) + "/level_" + std::to_string(n);
      SCOPED_TRACE(name);
      json level = Read(name + ".json");
      ASSERT_TRUE(level.is_object());
      const auto& road = level["road"];
      ASSERT_GE(road.size(), 2u);
      float floor = level["floor"];
      for (size_t i = 0; i < road.size(); ++i) {
        EXPECT_GT(road[i][1].get<float>(), floor + 2.0f) << "the floor lies under the whole road";
        if (i > 0) {
          EXPECT_GT(road[i][0].get<float>(), road[i - 1][0].get<float>()) << "the road runs left to right";
        }
        if (road[i][0].get<float>() <= kClearStart) {
          EXPECT_EQ(road[i][1].get<float>(), road[0][1].get<float>());
        }
      }
      int flags = 0;
      float flag = 0.0f;
      for (const auto& o : level["objects"]) {
        if (o["kind"] == "flag") {
          ++flags;
          flag = o["x"];
        }
      }
      ASSERT_EQ(flags, 1);
      for (const auto& o : level["objects"]) {
        std::string kind = o["kind"];
        if (kind == "water" || kind == "fire" || kind == "sticks") {
          EXPECT_GT(o["revive"].get<float>(), o["to"].get<float>()) << "the car is revived past the trap";
          EXPECT_GT(flag - o["to"].get<float>(), kFlagKeepsClear) << "no trap near the flag";
        }
        if (kind == "coins" || kind == "fuel" || kind == "bubble") {
          EXPECT_GT(o.value("from", o.value("x", 0.0f)), kClearStart) << kind << " clear of where the car comes down";
        }
      }
    }
  }
}

}  // namespace
