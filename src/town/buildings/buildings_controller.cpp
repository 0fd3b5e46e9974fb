/*
 * Places the street's buildings and keeps their slots, the saved records and the camera's scroll
 * range in agreement. OnCreated measures the slot positions first, because InitBuildings and
 * ShowBuilding both place buildings by slot index. New buildings go through ShowBuilding, which
 * takes a slot, saves, places the object and updates the scroll range. OnSceneStart then sets the
 * range and shows a building noted in the preferences.
 */
#include "town/buildings/buildings_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/config/app_config.h"
#include "foundation/save/save_system.h"
#include "town/buildings/base_building.h"
#include "characters/camera/camera_controller.h"
#include "town/hud/hud.h"

namespace town {

using foundation::BuildingName;

namespace {

// The two blocks of flats are drawn as the one apartment entrance.
BuildingName OnTheStreet(BuildingName b) {
  return b == BuildingName::Morvelle || b == BuildingName::Vambra ? BuildingName::ApartmentScene : b;
}

}  // namespace

void BuildingsController::Construct(foundation::BuildingsRepository& repository, foundation::SaveSystem& save, HUD& h) {
  buildingsRepository = repository;
  saveSystem = save;
  hud = h;
}

void BuildingsController::OnCreated() {
  orderedBuildingsPositions_.clear();
  for (const engine::Ref<BaseBuilding>& b : settings.buildings) {
    if (b) orderedBuildingsPositions_.push_back(b->transform().localPosition());
  }
  // Sorting by x makes the index a slot counted from the left: buildings laid out at x 12, -4 and
  // 5 give slot 0 at -4, slot 1 at 5 and slot 2 at 12.
  std::ranges::stable_sort(orderedBuildingsPositions_, {}, [](const glm::vec3& p) { return p.x; });
  InitBuildings();
  InitBuildingData();
}

void BuildingsController::OnSceneStart() {
  InitScrollArea();
  CheckForUnlockedBuildings();
}

void BuildingsController::InitBuildings() {
  if (!saveSystem) return;
  UnlockAllBuildings();
  foundation::PurchasedBuildings& slots = saveSystem->userData.purchasedBuildings;
  for (const engine::Ref<BaseBuilding>& ref : settings.buildings) {
    BaseBuilding* b = ref.get();
    if (!b) continue;
    // Each building is hidden first, even one UnlockAllBuildings has just shown; only those that
    // pass the checks below come back.
    b->object().SetActive(false);
    BuildingName name = b->buildName();
    auto found = std::ranges::find(slots.buildings, name);
    if (found == slots.buildings.end()) continue;
    auto slot = static_cast<size_t>(found - slots.buildings.begin());
    // The flats keep their slot in the save but their own objects stay hidden; the apartment
    // entrance is added in their stead.
    if (name == BuildingName::Morvelle || name == BuildingName::Vambra) {
      slots.Add(BuildingName::ApartmentScene);
      saveSystem->SaveUserData();
      continue;
    }
    // Names numbered up to Vambra are not placed here, nor is a slot beyond the last measured
    // position.
    if (static_cast<int>(name) <= static_cast<int>(BuildingName::Vambra) || slot >= orderedBuildingsPositions_.size()) continue;
    glm::vec3 p = b->transform().localPosition();
    // Only x comes from the slot; the building keeps its own height and depth.
    b->transform().SetLocalPosition({orderedBuildingsPositions_[slot].x, p.y, p.z});
    b->object().SetActive(true);
  }
  if (slots.PurchasedBuildingsCount() == 1 && hud) hud->HideControlButtons();
}

void BuildingsController::InitBuildingData() {
  // Records are made only while there are none at all, so saved progress is not overwritten.
  if (!saveSystem || !saveSystem->buildingData.buildings.empty()) return;
  for (BuildingName name : foundation::AppConfig::Instance().BuildingsOrder()) {
    CreateNewBuilding(name);
    saveSystem->buildingData.CreateBuildinReward(name);
  }
}

void BuildingsController::CreateNewBuilding(BuildingName name) {
  if (!saveSystem) return;
  foundation::Building record;
  record.state = foundation::BuildingState::Closed;
  record.openDate = engine::Time::Now();
  // This must be read before SaveNewBuilding stores the record, or the name would already be
  // found.
  record.isFirstOpen = !saveSystem->buildingData.buildings.Contains(name);
  saveSystem->buildingData.SaveNewBuilding(name, record);
  saveSystem->SaveBuildingData();
}

void BuildingsController::UnlockAllBuildings() {
  // Owned from the first start: the town's first picture already holds them all.
  ShowBuilding(BuildingName::ApartmentScene, false);
  for (BuildingName name : foundation::AppConfig::Instance().BuildingsOrder()) ShowBuilding(name, false);
}

// Returns true only when the building newly takes a slot; one already owned gives false and is not
// touched.
bool BuildingsController::ShowBuilding(BuildingName building, bool growIn) {
  if (!saveSystem) return false;
  building = OnTheStreet(building);
  foundation::PurchasedBuildings& slots = saveSystem->userData.purchasedBuildings;
  if (std::ranges::find(slots.buildings, building) != slots.buildings.end()) return false;

  // A name from the configuration or a finished game may have no free slot, no place on this
  // street or no building object: then the street stays as it is and nothing is saved.
  foundation::PurchasedBuildings trial = slots;
  // Adding to a copy tells which slot the building would get while the saved slots stay unchanged
  // until every check has passed.
  int slot = trial.Add(building);
  BaseBuilding* b = FindBuilding(building);
  if (slot < 0 || static_cast<size_t>(slot) >= orderedBuildingsPositions_.size() || !b) {
    engine::log::Warning("building {} cannot be shown on the street", static_cast<int>(building));
    return false;
  }
  slots.Add(building);
  saveSystem->SaveUserData();

  glm::vec3 p = b->transform().localPosition();
  b->transform().SetLocalPosition({orderedBuildingsPositions_[static_cast<size_t>(slot)].x, p.y, p.z});
  b->object().SetActive(true);

  if (growIn) {
    // The size is read before the scale drops to zero, as it is what the building grows back to.
    glm::vec3 size = b->transform().localScale();
    b->transform().SetLocalScale(glm::vec3(0.0f));
    engine::tween::ScaleTo(b->transform(), size, kGrowTime).Delay(kGrowDelay).Ease(engine::Ease::OutBack);
  }

  // The count is read when the delay ends, so buildings added in the meantime are included.
  engine::tween::DelayedCall(kControlsDelay, [this] {
    if (saveSystem && saveSystem->userData.purchasedBuildings.PurchasedBuildingsCount() == 2 && hud)
      hud->OpenGameControlsPanel();
  });
  InitScrollArea();
  return true;
}

void BuildingsController::InitScrollArea() {
  CameraController* camera = Camera();
  if (!camera || !saveSystem) return;
  const foundation::PurchasedBuildings& slots = saveSystem->userData.purchasedBuildings;
  auto slotX = [this](int slot) {
    // A slot outside the measured positions, such as a negative index, scrolls to x 0 instead of
    // reading past the list.
    if (slot < 0 || static_cast<size_t>(slot) >= orderedBuildingsPositions_.size()) return 0.0f;
    return orderedBuildingsPositions_[static_cast<size_t>(slot)].x;
  };
  camera->SetMinMaxScroll(slotX(slots.FirstPurchasedBuildingIndex()), slotX(slots.LastPurchasedBuildingIndex()));
}

void BuildingsController::CheckForUnlockedBuildings() {
  int value = engine::Prefs::GetInt(kBuildingToUnlockKey, -1);
  if (value == -1) return;
  // The note is cleared only after the building has been shown; if ShowBuilding returns false it
  // stays for a later scene start.
  if (ShowBuilding(static_cast<BuildingName>(value))) engine::Prefs::SetInt(kBuildingToUnlockKey, -1);
}

void BuildingsController::ScrollToX(float x, std::function<void()> onComplete) {
  CameraController* camera = Camera();
  // Without a camera controller nothing moves and `onComplete` is not called.
  if (!camera) return;
  auto t = engine::tween::LocalMoveX(camera->transform(), x, kScrollTime);
  if (onComplete) t.OnComplete(std::move(onComplete));
}

// Grants at most one friend per call, the first resident not yet opened, at a price of 0. With
// residents A, B and C and only A opened, this call gives B and the next one C. If the building
// has no object here, the friend is still granted but does not appear in front of it.
void BuildingsController::GrantRequiredCharacters(BuildingName building) {
  if (!saveSystem || !buildingsRepository) return;
  const foundation::BuildingInfo* info = buildingsRepository->GetInfo(building);
  BaseBuilding* b = FindBuilding(building);
  if (!info) return;
  for (const foundation::BuildingResident& resident : info->residents) {
    if (saveSystem->IsCharacterOpened(resident.name)) continue;
    saveSystem->ToBuyCharacter(resident.name, 0);
    if (b) b->AnimateCharacterReward(building, resident.name);
    return;
  }
}

bool BuildingsController::InitSecondBuilding() {
  const auto& order = foundation::AppConfig::Instance().BuildingsOrder();
  // The configured order decides only when the game starts with the apartment and the order is not
  // empty; otherwise the apartment entrance is shown.
  if (foundation::AppConfig::Instance().StartWithApartment() && !order.empty()) return ShowBuilding(order.front());
  return ShowBuilding(BuildingName::ApartmentScene);
}

CameraController* BuildingsController::Camera() const {
  // A camera set in the settings wins over the main camera, and the result may be null.
  if (settings.camera) return settings.camera.get();
  engine::Camera* main = engine::Camera::main();
  return main ? main->Get<CameraController>() : nullptr;
}

BaseBuilding* BuildingsController::FindBuilding(BuildingName name) const {
  for (const engine::Ref<BaseBuilding>& b : settings.buildings) {
    if (b && b->buildName() == name) return b.get();
  }
  return nullptr;
}

}  // namespace town
