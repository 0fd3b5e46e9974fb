#pragma once
// Lays the owned buildings on the street's slots, from left to right in the order they were won,
// creates their saved records on the first run, shows a newly won building growing in, and gives
// the town camera the stretch of street it may scroll over.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "characters/camera/camera_controller.h"
#include "town/hud/hud.h"

namespace town {

class BaseBuilding;

class BuildingsController : public engine::Component {
 public:
  static constexpr const char* kBuildingToUnlockKey = "building_to_unlock";
  /// A newly shown building grows back to its size after this delay, over this time.
  static constexpr float kGrowDelay = 0.8f;
  static constexpr float kGrowTime = 0.4f;
  /// When the second building has just appeared, the game controls are introduced after this.
  static constexpr float kControlsDelay = 1.5f;
  static constexpr float kScrollTime = 0.75f;
  /// The controller lays out the street before anything else in the town starts.
  static constexpr int kStartOrder = -100;

  struct Settings {
    /// Every building object of the street, hidden ones too, each at its authored position.
    std::vector<engine::Ref<BaseBuilding>> buildings{};
    /// The main camera's controller; the main camera's own when not set.
    engine::Ref<CameraController> camera{};
  };

  explicit BuildingsController(Settings settings) : settings(std::move(settings)) { SetStartOrder(kStartOrder); }
  void Construct(foundation::BuildingsRepository& buildingsRepository, foundation::SaveSystem& saveSystem, HUD& hud);

  void InitBuildings();
  void InitBuildingData();
  void CreateNewBuilding(foundation::BuildingName name);
  void UnlockAllBuildings();
  /// Adds one building to the street; false when it is owned already or has no free slot or object.
  /// A building won in play grows in where the child sees it; `growIn` false shows it at once, as
  /// the street is laid before its first picture.
  bool ShowBuilding(foundation::BuildingName building, bool growIn = true);
  void InitScrollArea();
  void CheckForUnlockedBuildings();
  void ScrollToX(float x, std::function<void()> onComplete = {});
  void GrantRequiredCharacters(foundation::BuildingName building);
  bool InitSecondBuilding();

  /// The x of each slot: the authored positions of the buildings, left to right.
  const std::vector<glm::vec3>& orderedBuildingsPositions() const { return orderedBuildingsPositions_; }
  const std::vector<engine::Ref<BaseBuilding>>& buildings() const { return settings.buildings; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  CameraController* Camera() const;
  BaseBuilding* FindBuilding(foundation::BuildingName name) const;

  Settings settings;
  engine::Ref<foundation::BuildingsRepository> buildingsRepository;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<HUD> hud;
  std::vector<glm::vec3> orderedBuildingsPositions_;
};

}  // namespace town
