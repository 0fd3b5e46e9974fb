/*
 * Turns a resource path into a template by trying three kinds in a fixed order: a car by its name,
 * a backdrop by the path's ending, a level by the mark inside it. Backdrops and levels are built
 * from parsed JSON, and a missing or unreadable file is logged and gives no template.
 */
#include "minigames/car_race/resources.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"
#include "minigames/car_race/car/car_template.h"
#include "minigames/car_race/level/level_builder.h"

namespace car_race {
namespace {

constexpr const char* kBackgroundSuffix = "/background";
constexpr const char* kLevelMark = "/level_";

std::optional<nlohmann::json> ReadData(const std::string& path) {
  const std::string file = "data/car_race/" + path + ".json";
  if (!engine::Assets().Exists(file)) {
    engine::log::Error("the car game has no resource {}", path);
    return std::nullopt;
  }
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(file), error);
  // The false keeps parse from throwing, so broken text yields a discarded value, just as an
  // unread file does.
  nlohmann::json data = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!text || data.is_discarded()) {
    engine::log::Error("the car game's resource {} cannot be read", path);
    return std::nullopt;
  }
  return data;
}

}  // namespace

std::optional<engine::Template> LoadResource(const std::string& path) {
  if (auto car = CarTemplate(path)) return car;
  if (path.ends_with(kBackgroundSuffix)) {
    auto data = ReadData(path);
    return data ? BackgroundTemplate(*data) : std::nullopt;
  }
  if (auto mark = path.find(kLevelMark); mark != std::string::npos) {
    auto data = ReadData(path);
    // For "city/level_3" the mark stands at 4, so "city" is passed on as the map.
    return data ? LevelTemplate(*data, path.substr(0, mark)) : std::nullopt;
  }
  engine::log::Error("the car game has no resource {}", path);
  return std::nullopt;
}

}  // namespace car_race
