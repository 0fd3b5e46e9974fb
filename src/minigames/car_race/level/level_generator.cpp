/*
 * Lays pick-ups along a road by walking x forward and casting a ray down at each step, in one loop
 * that both generators share. Each generator hands that loop a Placement saying where to start and
 * stop, how to cast and what to parent to, and a callback that receives each filled row. The
 * callback leads to DoubleRow, which acts on doubled rows alone. Heights come from the offset
 * formula applied to the item's collider height. The generator's id_ is carried through by
 * reference, so item numbers keep rising from one RandomSpawn call to the next.
 */
#include "minigames/car_race/level/level_generator.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "minigames/car_race/level/layers.h"

namespace car_race {
namespace {

// Reach of the old generator's ray, so road further than this below the start of the ray is not
// found.
constexpr float kOldRayLength = 1000.0f;
// The second row of a doubled row stands this many item heights above the first.
constexpr float kSecondRowHeights = 1.5f;

// What the two generators do differently; the rows themselves are laid the same way.
struct Placement {
  // Nothing is placed here: the first row begins one set gap further on.
  float startX = 0.0f;
  /// Down onto the road at x; none when nothing of the road lies under it.
  std::function<engine::RaycastHit2D(float x)> cast;
  /// What a placed item at this hit is put under.
  std::function<engine::Object*(const engine::RaycastHit2D& hit)> parentOf;
  // An x to stop at, not a length from startX: a start of 10 and a value of 100 ends placing at
  // 100, not 110.
  float totalDistance = 0.0f;
};

// The pointer is into the spawner's own list, so it holds only while Items is left unchanged. Null
// means there is nothing to draw from.
const engine::Template* PickTemplate(const ItemSpawner& spawner) {
  const auto& items = spawner.settings.Items;
  if (items.empty()) return nullptr;
  if (items.size() == 1) return &items.front();
  // One of the first three, the third only now and then.
  int index = static_cast<int>(engine::Rand().Range(0.0f, 2.1f));
  // With two templates a drawn 2 becomes 1. With three or more, 0 and 1 each come up about 48
  // times in 100 and 2 about 5 times.
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  return &items[static_cast<size_t>(index)];
}

// Without a collider or with an empty box the height is 0, which puts the item right on the hit
// point.
float ColliderHeight(engine::Object& item) {
  auto* collider = item.GetInChildren<engine::Collider>(true);
  if (!collider) return 0.0f;
  engine::Bounds2D box = collider->bounds();
  return box.empty ? 0.0f : box.max.y - box.min.y;
}

float RendererHeight(engine::Object& item) {
  auto* renderer = item.GetInChildren<engine::Drawable>(true);
  engine::Bounds box;
  if (!renderer || !renderer->DrawnBounds(box)) return 0.0f;
  return box.max.y - box.min.y;
}

// Needs a positive betweenItems, as a miss moves on by that step alone. With a start of 0, set gap
// 14, item gap 1.4 and a row of three, items stand at 14, 15.4 and 16.8, and the next row starts
// at 30.8.
template <class Finish>
void SpawnRows(engine::Scene& scene, const ItemSpawner& spawner, const Placement& place, int& id, Finish finish) {
  const auto& s = spawner.settings;
  float x = place.startX;
  int setCount = 0, indexInSet = 0, type = static_cast<int>(SetDistrobutionType::VERTICAL);
  std::vector<engine::Ref<engine::Object>> row;
  while (true) {
    // True on the first pass too, where the empty row goes to finish and is ignored. Coming before
    // the distance check, this still finishes a full row when the next would start past the end.
    if (indexInSet == setCount) {
      finish(row, type);
      row.clear();
      setCount = engine::Rand().Range(s.minCountWithinEachSet, s.maxCountWithinEachSet);
      type = engine::Rand().Chance(0.5f) ? static_cast<int>(SetDistrobutionType::HORIZONTIAL_SINGLE)
                                         : static_cast<int>(SetDistrobutionType::HORIZONTIAL_DOUBLE);
      // A set gap of 14 varies from 13.5 to 16 when randomized.
      x += s.randomizeDist ? engine::Rand().Range(s.betweenEachItemSet - 0.5f, s.betweenEachItemSet + 2.0f) : s.betweenEachItemSet;
      indexInSet = 0;
    } else if (type != static_cast<int>(SetDistrobutionType::VERTICAL)) {
      x += s.betweenItems;
    }
    if (x >= place.totalDistance) return;
    // A row too short to hold anything would never fill: it is over at once.
    if (setCount <= 0) {
      indexInSet = setCount;
      continue;
    }
    engine::RaycastHit2D hit = place.cast(x);
    // A miss leaves indexInSet as it was, so the same item is tried again one step further and a
    // row can stretch across a gap in the road.
    if (!hit || hit.collider->object().layer() != kGroundLayer) continue;
    engine::log::Info("ray cast hit - layer: {} target X: {}", hit.collider->object().layer(), x);
    const engine::Template* made = PickTemplate(spawner);
    if (!made) return;
    engine::Object& item = scene.Instantiate(*made, s.itemName);
    const float h = ColliderHeight(item);
    item.transform().SetPosition({hit.point.x, hit.point.y + level_tools::CalCurrentItemYOffset(type, indexInSet, setCount, h), 0.0f});
    ++id;
    item.SetParent(place.parentOf(hit), true);
    item.SetName(s.itemName + " " + std::to_string(id));
    row.emplace_back(item);
    ++indexInSet;
  }
}

// Levels a doubled row to one height and copies each item above itself.
void DoubleRow(const std::vector<engine::Ref<engine::Object>>& items, int type, std::optional<float> lowest) {
  if (type != static_cast<int>(SetDistrobutionType::HORIZONTIAL_DOUBLE) || items.empty()) return;
  std::optional<float> top = lowest;
  for (const auto& item : items) {
    if (!item) continue;
    float y = item->transform().position().y;
    top = top ? std::max(*top, y) : y;
  }
  // Empty only when no item of the row is left and no lowest height was given.
  if (!top) return;
  for (const auto& item : items) {
    if (!item) continue;
    glm::vec3 at = item->transform().position();
    item->transform().SetPosition({at.x, *top, 0.0f});
  }
  // Runs after the whole row is level, so the copies are level too if the items are equally tall.
  // Items at 3 and 4 both go to 4, and with a drawn height of 0.8 their copies stand at 5.2.
  // Copies take no new id.
  for (const auto& item : items) {
    if (!item) continue;
    const float height = RendererHeight(*item);
    engine::Object& copy = item->scene().Clone(*item, item->parent());
    glm::vec3 at = item->transform().position();
    copy.transform().SetPosition({at.x, at.y + kSecondRowHeights * height, 0.0f});
    engine::log::Info("dublicating item... {}", height);
  }
}

}  // namespace

namespace level_tools {

float CalCurrentItemYOffset(int type, int i, int n, float h) {
  switch (static_cast<SetDistrobutionType>(type)) {
    case SetDistrobutionType::VERTICAL: return 0.2f * h;
    case SetDistrobutionType::LINEAL_UP: return static_cast<float>(i) * h * 0.8f;
    case SetDistrobutionType::LINEAR_DOWN: return static_cast<float>(n - i) * h * 0.8f;
    case SetDistrobutionType::ARC: {
      // Steps from the row's centre, which falls between two items when n is even. For n 5 and h 1
      // the ends are 2 steps out and get 0, the middle gets 2. The drop does not scale with h.
      const float fromMiddle = static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f;
      return 2.0f * h - fromMiddle * fromMiddle * 0.5f;
    }
    case SetDistrobutionType::HORIZONTIAL_SINGLE:
    case SetDistrobutionType::HORIZONTIAL_DOUBLE: return 2.5f * h;
    default: return 0.0f;
  }
}

}  // namespace level_tools

void LevelGenerator::RandomSpawn(const ItemSpawner& spawner, float rayCastStartY, float /*rayCastLength*/) {
  engine::Object* parent = settings.level.get();
  Placement place{
      .startX = settings.roadBounds.min.x,
      .cast = [rayCastStartY](float x) { return engine::Physics2D::Raycast({x, rayCastStartY}, {0.0f, -1.0f}); },
      .parentOf = [parent](const engine::RaycastHit2D&) { return parent; },
      .totalDistance = settings.totalDistance};
  SpawnRows(scene(), spawner, place, id_, [this](const auto& row, int type) { GenerateSecondLevel(row, type); });
}

void LevelGenerator::GenerateSecondLevel(const std::vector<engine::Ref<engine::Object>>& items, int type) {
  DoubleRow(items, type, std::nullopt);
}

void OldLevelGenerator::RandomSpawn(const ItemSpawner& spawner, float roadHeight) {
  const float from = 2.0f * roadHeight;
  Placement place{
      .startX = 0.0f,
      .cast = [from](float x) {
        // The layer mask lets the ray pass through anything above the road that is on another
        // layer, where the other generator would count it as a miss.
        return engine::Physics2D::Raycast({x, from}, {0.0f, -1.0f}, kOldRayLength, engine::LayerBit(kGroundLayer));
      },
      .parentOf = [](const engine::RaycastHit2D& hit) { return &hit.collider->object(); },
      .totalDistance = settings.totalDistance};
  SpawnRows(scene(), spawner, place, id_, [this](const auto& row, int type) { GenerateSecondLevel(row, type); });
}

void OldLevelGenerator::GenerateSecondLevel(const std::vector<engine::Ref<engine::Object>>& items, int type) {
  // The 0 is a floor for the row's height: items at -2 and -1 are raised to 0, not to -1.
  DoubleRow(items, type, 0.0f);
}

void OldLevelGenerator::RoadSetActive(bool active) {
  for (const auto& part : settings.levelParts) {
    if (part) part->SetActive(active);
  }
}

void OldLevelGenerator::RemoveChilds(engine::Object& parent, const std::string& moverName) {
  // Gathered first and destroyed afterwards, so the index loop never walks a child list that is
  // changing.
  std::vector<engine::Object*> doomed;
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() != moverName) doomed.push_back(&parent.child(i));
  }
  for (engine::Object* child : doomed) child->DestroyImmediate();
}

}  // namespace car_race
