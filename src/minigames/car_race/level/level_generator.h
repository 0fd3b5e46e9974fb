#pragma once
// Tools for whoever lays out a level: rows of pick-ups set along a road at a chosen spacing, each
// row flat above the road or doubled into two rows, found by casting down onto the road. The game
// itself never runs them; a level's data file already holds what they placed.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace car_race {

/// The settings of one kind of pick-up row.
class ItemSpawner : public engine::Component {
 public:
  struct Settings {
    /// One template, or three or more: the third is drawn only now and then.
    std::vector<engine::Template> Items{};
    std::string itemName = "Item";
    float betweenItems = 1.4f;
    float betweenEachItemSet = 14.0f;
    /// A row holds at least the smaller and fewer than the larger.
    int maxCountWithinEachSet = 5;
    int minCountWithinEachSet = 2;
    bool randomizeDist = false;
  };

  ItemSpawner() = default;
  explicit ItemSpawner(Settings settings) : settings(std::move(settings)) {}
  Settings settings;
};

/// How the items of a row stand above the road.
enum class SetDistrobutionType { VERTICAL = 0, LINEAL_UP = 1, LINEAR_DOWN = 2, ARC = 3, HORIZONTIAL_SINGLE = 4, HORIZONTIAL_DOUBLE = 5, NUM_TYPES = 6 };

/// A box of the road in the world, left to right.
struct RoadBounds {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

namespace level_tools {
/// How high above the road the item at `indexInSet` of a row of `setCount` stands.
float CalCurrentItemYOffset(int type, int indexInSet, int setCount, float itemHeight);
}  // namespace level_tools

class LevelGenerator : public engine::Component {
 public:
  using SetDistrobutionType = car_race::SetDistrobutionType;

  struct Settings {
    /// What the placed items are put under.
    engine::Ref<engine::Object> level{};
    std::vector<engine::Ref<ItemSpawner>> itemSpawners{};
    /// Where placing stops.
    float totalDistance = 0.0f;
    float lastLevelY = 0.0f;
    /// Placing starts at its left edge.
    RoadBounds roadBounds{};
    int rand1 = 0;
    int rand2 = 0;
  };

  LevelGenerator() = default;
  explicit LevelGenerator(Settings settings) : settings(std::move(settings)) {}

  /// Rows of the spawner's items along the road, from its left edge to `totalDistance`, each
  /// found by a ray cast down from `rayCastStartY`. The length is not a limit: the ray goes on.
  void RandomSpawn(const ItemSpawner& spawner, float rayCastStartY, float rayCastLength);
  /// A finished row of the doubled kind is levelled to its highest item and given a second row above.
  void GenerateSecondLevel(const std::vector<engine::Ref<engine::Object>>& items, int type);
  static float CalCurrentItemYOffset(int type, int indexInSet, int setCount, float itemHeight) {
    return level_tools::CalCurrentItemYOffset(type, indexInSet, setCount, itemHeight);
  }
  int id() const { return id_; }
  Settings settings;

 private:
  int id_ = 0;
};

/// The first of the tools: it works from x 0, casts only onto the road's layer, hangs each item
/// on the road piece it found, and never lets a row lie below y 0.
class OldLevelGenerator : public engine::Component {
 public:
  using SetDistrobutionType = car_race::SetDistrobutionType;

  struct Settings {
    std::string levelsCount{};
    int optionsPerLevel = 0;
    std::vector<std::string> levelRoadPartsCvs{};
    std::string roadPartsRootFolder{};
    std::vector<engine::Ref<ItemSpawner>> itemSpawners{};
    float totalDistance = 0.0f;
    /// The road pieces.
    std::vector<engine::Ref<engine::Object>> levelParts{};
    float lastLevelY = 0.0f;
    float lastPartX = 0.0f;
    int rand1 = 0;
    int rand2 = 0;
  };

  OldLevelGenerator() = default;
  explicit OldLevelGenerator(Settings settings) : settings(std::move(settings)) {}

  void RandomSpawn(const ItemSpawner& spawner, float roadHeight);
  void GenerateSecondLevel(const std::vector<engine::Ref<engine::Object>>& items, int type);
  static float CalCurrentItemYOffset(int type, int indexInSet, int setCount, float itemHeight) {
    return level_tools::CalCurrentItemYOffset(type, indexInSet, setCount, itemHeight);
  }
  /// Shows or hides every road piece.
  void RoadSetActive(bool active);
  /// Destroys at once every child of `parent` but those named `moverName`.
  static void RemoveChilds(engine::Object& parent, const std::string& moverName);
  void RemoveItems() {}
  int id() const { return id_; }
  Settings settings;

 private:
  int id_ = 0;
};

/// Kept for the level layout tools to come: it holds the levels and makes nothing yet.
class TemplatesGenerator : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> allLevels{};
  };
  TemplatesGenerator() = default;
  explicit TemplatesGenerator(Settings settings) : settings(std::move(settings)) {}
  void GenerateTemplates() {}
  Settings settings;
};

/// Kept for the road pieces' tool to come: it knows their folder and does nothing yet.
class RoadPartsGenerator : public engine::Component {
 public:
  struct Settings {
    std::string roadPartsRootFolder{};
  };
  RoadPartsGenerator() = default;
  explicit RoadPartsGenerator(Settings settings) : settings(std::move(settings)) {}
  Settings settings;

 private:
  void OnSceneStart() override {}
};

}  // namespace car_race
