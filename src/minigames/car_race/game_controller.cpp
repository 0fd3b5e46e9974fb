/*
 * Sets the run up in two stages, then moves it between driving and paused. SetUp reads the map and
 * car records and makes the backdrop, car and level; OnSceneStart places the car and seats the
 * friend, but only if that setup succeeded. From then on pauseReason_ guards the run: PauseGame
 * sets it, the delayed game over and out of fuel popups open only while it still holds, and
 * ResumeGame or AddFuel clears it. Coins are counted in coinsCount_ and written at once to Prefs,
 * where the popups find them.
 */
#include "minigames/car_race/game_controller.h"

#include <algorithm>
#include <cmath>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/position_constraint.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/slider.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/session/session_data.h"
#include "minigames/car_race/analytics.h"
#include "minigames/car_race/car/camera_follow.h"
#include "minigames/car_race/car/car_controller.h"
#include "minigames/car_race/level/layers.h"
#include "minigames/car_race/level_popup.h"
#include "minigames/car_race/records/records.h"
#include "minigames/car_race/resources.h"
#include "minigames/framework/result_view.h"

namespace car_race {
namespace {

using foundation::CharactersName;

constexpr const char* kCityMap = "city";
constexpr const char* kNatureMap = "nature";
constexpr const char* kCityCar = "zq_car";
constexpr const char* kNatureCar = "vambra_car";
// The coins of this run. The result and game over popups read this entry and not coinsCount_, so
// the two have to be written together.
constexpr const char* kRunCoinsKey = "coins";
// The coins of all runs together; the code here only adds to it, and a new run does not reset it.
constexpr const char* kTotalCoinsKey = "total_coins";
/// The friend sits in the car in the pose the street's cars give it.
constexpr int kRidingCarPose = 1;
constexpr float kDriverScale = 0.55f;

// std::stoi throws on text that does not start with a number and on one too large for an int; both
// count as 0, as does a missing label.
int ShownNumber(const engine::Label* label) {
  if (!label) return 0;
  try {
    return std::stoi(label->text());
  } catch (...) {
    return 0;
  }
}

// A fresh Box2 is a point at the origin, so the grown box takes in the origin too: a car drawn
// from x 1 to 4 measures 4 wide, not 3.
void Grow(Box2& box, glm::vec3 min, glm::vec3 max) {
  box.min = glm::min(box.min, min);
  box.max = glm::max(box.max, max);
}

}  // namespace

void GameController::Construct(characters::BlueprintSpawner& spawner, foundation::AudioService& audio) {
  blueprintSpawner = engine::Ref(spawner);
  audioService = engine::Ref(audio);
}

bool GameController::IsMorvelleCharacter() const {
  switch (foundation::SessionData::Instance().ActiveCharacter) {
    case CharactersName::Tibbet:
    case CharactersName::Grizzet:
    case CharactersName::Scowlox:
    case CharactersName::Lunabel:
    case CharactersName::Fennaby:
      return true;
    default:
      return false;
  }
}

void GameController::OnCreated() {
  foundation::AnalyticsLogger::LogEvent("car_race_enter");
  foundation::AnalyticsLogger::LogScreenName("CarRaceScene");
  engine::Input::SetMultiTouch(true);
  // OnSceneStart relies on this flag, because it reaches the car and the level through handles it
  // does not test.
  ready_ = SetUp();
}

bool GameController::SetUp() {
  const bool city = IsMorvelleCharacter();
  mapName_ = city ? kCityMap : kNatureMap;
  carName_ = city ? kCityCar : kNatureCar;
  MapsInfo* maps = MapsInfo::Instance();
  CarsInfo* cars = CarsInfo::Instance();
  mapInfo = maps ? maps->GetMapInfo(mapName_) : nullptr;
  carInfo = cars ? cars->GetCurrentCarInfo() : nullptr;
  if (!mapInfo || !carInfo) {
    engine::log::Error("the car game has no map or car records; nothing is set up");
    return false;
  }
  mapName_ = mapInfo->name;
  levelIndex_ = mapInfo->currentLevel;
  if (levelIndex_ < 1 || levelIndex_ > mapInfo->levelCount) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in
    // order. With 5 levels a stored 9 plays level 5 and a stored 0 plays level 1. Only levelIndex_
    // is corrected here, not the record.
    int nearest = std::clamp(levelIndex_, 1, std::max(1, mapInfo->levelCount));
    engine::log::Warning("the stored level {} of {} is not one of its levels; level {} is played", levelIndex_, mapName_, nearest);
    levelIndex_ = nearest;
  }
  if (settings.levelLabel && levelIndex_ - 1 < static_cast<int>(settings.levelLabels.size())) {
    settings.levelLabel->SetSprite(settings.levelLabels[static_cast<size_t>(levelIndex_ - 1)]);
  }

  // All three are loaded before the first is instantiated, so a missing one leaves no half-built
  // world behind.
  auto background = LoadResource(mapName_ + "/background");
  auto car = LoadResource(carName_);
  auto level = LoadResource(mapName_ + "/level_" + std::to_string(levelIndex_));
  if (!background || !car || !level) {
    engine::log::Error("the car game stops setting up: a backdrop, car or level of {} level {} is missing", mapName_, levelIndex_);
    return false;
  }
  engine::Object* world = settings.world.get();
  selectedBackground_ = engine::Ref(scene().Instantiate(*background, mapName_ + " background", world));
  engine::Object& carObject = scene().Instantiate(*car, carName_, world);
  // The level's objects tell the car from other things by this tag.
  carObject.SetTag(kPlayerTag);
  selectedCar_ = engine::Ref(carObject);
  selectedLevel_ = engine::Ref(scene().Instantiate(*level, mapName_ + " level " + std::to_string(levelIndex_), world));

  CarController* controller = carObject.GetInChildren<CarController>(true);
  if (!controller) {
    engine::log::Error("the car {} has no controller; the run cannot start", carName_);
    return false;
  }
  carController_ = engine::Ref(*controller);
  if (engine::Camera* camera = engine::Camera::main()) {
    if (auto* follow = camera->object().Get<CameraFollow>()) follow->SetTarget(carObject);
  }
  SetCarCapabilities();
  if (audioService && !settings.backgroundClips.empty()) {
    audioService->PlayMusic(settings.backgroundClips[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.backgroundClips.size())))]);
  }
  LogEvent("play", "car", carInfo->name);
  LogEvent("play", "map", mapInfo->name);
  LogEvent(mapInfo->name, "start", "level_" + std::to_string(levelIndex_));
  return true;
}

void GameController::SetCarCapabilities() {
  if (!carController_ || !carInfo) return;
  // A speed of 5 in the record gives 3 + 5 * 1.2 = 9, so a car with speed 0 can still drive at 3.
  carController_->SetMaxSpeed(3.0f + static_cast<float>(carInfo->speed) * 1.2f);
  carController_->SetTiresFriction(static_cast<float>(carInfo->stability + 3));
}

void GameController::OnSceneStart() {
  if (!ready_) return;
  pauseReason_ = PauseReason::NOT_PAUSED;
  PlayClip(settings.startClip);
  // The car is placed before the friend is seated, because SeatCharacter spawns the view at the
  // seat's position in the world.
  SetCarPosition();
  totalFuel_ = kFullTank;
  coinsCount_ = 0;
  // A run starts with nothing to pay, even when nothing is picked up.
  engine::Prefs::SetInt(kRunCoinsKey, 0);
  SeatCharacter();
}

// Measures the car, finds the road under the start with a ray, then moves the level rather than
// the car, so that each run starts near the origin whatever coordinates the level was drawn in.
// The size measured here is used again by ResumeGame.
void GameController::SetCarPosition() {
  engine::Object& car = *selectedCar_;
  carBounds_ = Box2{};
  for (auto* drawable : car.GetAllInChildren<engine::Drawable>()) {
    engine::Bounds b;
    if (drawable->DrawnBounds(b)) Grow(carBounds_, b.min, b.max);
  }
  for (auto* collider : car.GetAllInChildren<engine::Collider>()) {
    engine::Bounds2D b = collider->bounds();
    if (!b.empty) Grow(carBounds_, glm::vec3(b.min, 0.0f), glm::vec3(b.max, 0.0f));
  }
  engine::Object& level = *selectedLevel_;
  engine::Drawable* road = level.GetInChildren<engine::Drawable>();
  engine::Bounds roadBox;
  if (!road || !road->DrawnBounds(roadBox)) {
    engine::log::Error("the level {} has nothing drawn to place the car on", level.name());
    return;
  }
  glm::vec3 size = carBounds_.size();
  // The ray starts at the top of the drawn road, the car's width and the margin in from its left
  // edge, which clears the start wall. With a left edge at 0 and a car 4 wide, that is x = 9.
  glm::vec2 from{roadBox.min.x + size.x + kStartMargin, roadBox.max.y};
  // Triggers are ignored, so a flag or a coin hanging over the start is not taken for the road.
  engine::QueryOptions options{.hitTriggers = false, .hitStartInside = true};
  auto hit = engine::Physics2D::Raycast(from, {0.0f, -1.0f}, kPlacingRay, engine::LayerBit(kGroundLayer), options);
  if (!hit) {
    engine::log::Error("the level {} has no road under its start", level.name());
    return;
  }
  glm::vec3 spot{hit.point.x, hit.point.y + size.y, 0.0f};
  // The point one car height above the road becomes the origin. A hit at (9, 1.5) with a car 2
  // high gives the spot (9, 3.5); the level moves by (-9, -3.5) and the road there ends up at y =
  // -2. The car, put at (1, 1), then drops onto it.
  level.transform().SetPosition(level.transform().position() - spot);
  PutCarAt({1.0f, 1.0f, 1.0f});
  if (engine::Camera* camera = engine::Camera::main()) {
    if (auto* follow = camera->object().Get<CameraFollow>()) follow->Snap();
  }
}

void GameController::PutCarAt(glm::vec3 position) {
  engine::Object& car = *selectedCar_;
  car.transform().SetPosition(position);
  car.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Upright and at rest, wheels and all, wherever it was and however it was turning.
  for (auto* body : car.GetAllInChildren<engine::Rigidbody2D>()) {
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
  }
  // The wheels are bodies of their own, held by joints. Their rotation is reset as well, since
  // moving the car's transform says nothing about how far each wheel has turned.
  for (auto* joint : car.GetAllInChildren<engine::WheelJoint2D>()) {
    if (engine::Rigidbody2D* wheel = joint->connectedBody()) {
      wheel->SetRotation(0.0f);
      wheel->SetVelocity({0.0f, 0.0f});
      wheel->SetAngularVelocity(0.0f);
    }
  }
}

void GameController::SeatCharacter() {
  CarController* car = carController_.get();
  engine::Object* seat = car ? car->driverSeat() : nullptr;
  if (!seat || !blueprintSpawner) return;
  const CharactersName who = foundation::SessionData::Instance().ActiveCharacter;
  // Nobody at all (or a friend without a view here) leaves the seat empty; the car drives on.
  bool known = false;
  // SetCharacter is called only for a friend the spawner lists for this game, so the lookup has to
  // come first.
  for (const auto& entry : blueprintSpawner->Blueprints()) known = known || (entry.buildingName == foundation::BuildingName::CarRace && entry.name == who);
  characters::CharacterBlueprint* view =
      !known ? nullptr : blueprintSpawner->SetCharacter(foundation::BuildingName::CarRace, who, seat->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!view) {
    engine::log::Info("no friend view for {}; the car drives with an empty seat", foundation::Name(who));
    return;
  }
  driver_ = engine::Ref(*view);
  engine::Object& o = view->object();
  // The friend takes no part in the physics: a dynamic body or live colliders inside the car would
  // push against it while it drives.
  if (auto* body = o.Get<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::Kinematic);
  for (auto* collider : o.GetAll<engine::Collider>()) collider->SetEnabled(false);
  view->Turn(characters::CharacterBlueprint::Orientation::Right);
  view->SetAnimatorParameter("walking", false);
  view->SetAnimatorParameter("Street_Interactive_ID", kRidingCarPose);
  // The friend becomes a sibling of the seat, not its child, and the constraint below keeps it at
  // the seat's position. The scale follows the reparenting because a local scale counts from the
  // current parent.
  o.SetParent(seat->parent(), true);
  o.transform().SetLocalScale(kDriverScale);
  auto& constraint = o.Add<engine::PositionConstraint>();
  constraint.AddSource({.source = engine::Ref(*seat), .weight = 1.0f});
  constraint.SetConstraintActive(true);
}

void GameController::PlayClip(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

void GameController::PlayRandom(const std::vector<engine::ClipRef>& clips) {
  if (audioService && !clips.empty()) audioService->PlayRandomSound(clips);
}

void GameController::ShowCoins(int count) {
  if (settings.coinsCountText) settings.coinsCountText->SetText(std::to_string(count));
}

void GameController::ShowFuel(int value) {
  if (settings.fuelAmount) settings.fuelAmount->SetText(std::to_string(value));
  if (settings.fuelSlider) settings.fuelSlider->SetValueWithoutNotify(static_cast<float>(value));
}

void GameController::AddCoins(int value, bool silent) {
  coinsCount_ += value;
  // Silent skips only the sound and the label; the coins are still counted and stored.
  if (!silent) {
    PlayClip(settings.coinSound);
    ShowCoins(coinsCount_);
  }
  engine::Prefs::SetInt(kRunCoinsKey, coinsCount_);
  engine::Prefs::SetInt(kTotalCoinsKey, engine::Prefs::GetInt(kTotalCoinsKey, 0) + value);
}

// The value becomes the whole content of the tank and is not added to what is left: with 40 in the
// tank, AddFuel(100) gives 100.
void GameController::AddFuel(int value) {
  if (settings.timeoutAudioSource) settings.timeoutAudioSource->Stop();
  engine::Popup* menu = settings.outOfFuelMenu.get();
  // A car that picks up fuel after running dry, but before the popup opens, drives on at once, and
  // the cleared reason keeps ShowOutOfFuelMenu from opening later. While the popup is open the car
  // waits for ResumeGame.
  if (pauseReason_ == PauseReason::OUT_OF_FUEL && !(menu && menu->isOpen())) {
    pauseReason_ = PauseReason::NOT_PAUSED;
    if (carController_) carController_->Resume(true);
  }
  ShowFuel(value);
  totalFuel_ = static_cast<float>(value);
}

// Holds the car without touching pauseReason_, so no popup and no revive belong to it; ReleaseCar
// is its counterpart. PauseGame and ResumeGame pass true where these two pass false.
void GameController::StopCar() {
  if (!carController_) return;
  carController_->SetClickedButton(CarController::CLICKED_BUTTON::NONE);
  carController_->Stop(false);
}

void GameController::ReleaseCar() {
  if (carController_) carController_->Resume(false);
}

void GameController::PauseGame(PauseReason reason) {
  pauseReason_ = reason;
  if (carController_) carController_->Stop(true);
}

void GameController::After(float seconds, void (GameController::*step)()) {
  // The call holds a handle instead of this, so a step that falls due after the scene has gone is
  // dropped. The steps test the state themselves where it may have changed during the wait.
  engine::tween::DelayedCall(seconds, [self = engine::Ref<GameController>(*this), step] {
    self.IfAlive([step](GameController& controller) { (controller.*step)(); });
  });
}

void GameController::LevelDone() {
  PauseGame(PauseReason::LEVEL_END);
  if (mapInfo) mapInfo->LevelCompleted(levelIndex_);
  LogEvent(mapName_, "finish", "level_" + std::to_string(levelIndex_));
  PlayRandom(settings.levelSuccessClips);
  After(kLevelCompleteMenuDelay, &GameController::ShowLevelCompleteMenu);
}

void GameController::ShowLevelCompleteMenu() {
  minigames::ResultView* result = settings.resultView.get();
  if (!result) return;
  result->ResultGame.Add(*this, [this](bool completed) { LoadPreviousScene(completed); });
  result->Show(engine::Prefs::GetInt(kRunCoinsKey, 0), true);
}

void GameController::GameOver(int reason, engine::Object* revivePoint) {
  // The car may touch several traps in the two seconds before the popup; only the first one
  // counts, so the sounds, the log entry and the popup come once.
  if (pauseReason_ == PauseReason::GAME_OVER) return;
  PlayRandom(settings.levelFailClips);
  PauseGame(PauseReason::GAME_OVER);
  LogEvent(mapName_, "game_over", "level_" + std::to_string(levelIndex_));
  After(kGameOverMenuDelay, &GameController::ShowGameOverMenu);
  if (reason == 0 && carController_) carController_->SetFireParticle(true);
  PlayRandom(settings.painClips);
  // A trap without a revive point clears the one of an earlier trap, so that ResumeGame does not
  // carry the car back there.
  revivePoint_ = revivePoint ? engine::Ref(*revivePoint) : engine::Ref<engine::Object>();
  if (carController_) carController_->ShowHurtFace();
}

void GameController::ShowGameOverMenu() {
  // Something may have resumed the run during the delay; a popup over a moving car would be wrong
  // then.
  if (pauseReason_ != PauseReason::GAME_OVER) return;
  if (settings.gameOverCoinsCountText) settings.gameOverCoinsCountText->SetText(std::to_string(engine::Prefs::GetInt(kRunCoinsKey, 0)));
  engine::Popup* menu = settings.gameOverMenu.get();
  if (!menu) return;
  if (auto* popup = menu->object().GetInChildren<LevelPopup>(true)) popup->RefreshRewardedVideoButtons();
  menu->Open();
}

void GameController::ShowOutOfFuelMenu() {
  if (pauseReason_ != PauseReason::OUT_OF_FUEL) return;
  engine::Popup* menu = settings.outOfFuelMenu.get();
  if (!menu) return;
  if (auto* popup = menu->object().GetInChildren<LevelPopup>(true)) popup->RefreshRewardedVideoButtons();
  menu->Open();
}

// Leaves a game over or an empty tank. After a game over the car is put back at the revive point
// if there is one and otherwise goes on from where it is; an empty tank is filled up first. The
// remaining steps are the same for both.
void GameController::ResumeGame() {
  bool resumedByFuel = false;
  if (pauseReason_ == PauseReason::GAME_OVER) {
    if (selectedCar_ && revivePoint_) {
      glm::vec3 at = revivePoint_->transform().position();
      // The car's height is added so that it drops onto the road instead of starting inside it: a
      // point at y 1.5 and a car 2 high give y 3.5.
      PutCarAt({at.x, at.y + carBounds_.size().y, 0.0f});
    }
    if (settings.gameOverMenu) settings.gameOverMenu->Close();
    if (carController_) carController_->SetFireParticle(false);
  } else if (pauseReason_ == PauseReason::OUT_OF_FUEL) {
    if (settings.outOfFuelMenu) settings.outOfFuelMenu->Close();
    AddFuel(kFullTank);
    // AddFuel resumes the car itself if the popup already counts as closed. If it still counts as
    // open, the reason is unchanged and the car is resumed below, so Resume runs once either way.
    resumedByFuel = pauseReason_ == PauseReason::NOT_PAUSED;
  }
  pauseReason_ = PauseReason::NOT_PAUSED;
  if (!resumedByFuel && carController_) carController_->Resume(true);
  // Brings the car back to the front after water or sticks, where GameApi::GameOver put it on the
  // Background layer.
  SetPlayerLayer("Default");
  if (carController_) carController_->ShowNormalFace();
}

void GameController::SetPlayerLayer(const std::string& layer) {
  if (!selectedCar_) return;
  for (auto* group : selectedCar_->GetAllInChildren<engine::SortingGroup>(true)) {
    group->SetSortingLayer(layer);
    // Order 10 lies above the orders 0 to 7 that the level builder gives its pictures on the
    // Default layer.
    group->SetSortingOrder(10);
  }
}

void GameController::ForwardButtonClick() {
  if (carController_) carController_->Acceleration();
}

void GameController::BackwardButtonClick() {
  if (carController_) carController_->Brake();
}

void GameController::ReleaseGasButton() {
  engine::log::Info("GasBrakeRelease");
  if (carController_) carController_->SetClickedButton(CarController::CLICKED_BUTTON::NONE);
}

void GameController::JumpButtonClick() {
  // A jump of 2 in the record gives 10 + 20 * 2 = 50; with 0 the car still jumps with 10.
  if (carController_ && carInfo) carController_->Jump(static_cast<float>(10 + 20 * carInfo->jump));
  PlayClip(settings.jumpSound);
}

void GameController::DoubleCoinsButton() { StartRoutine(CountCoins(ShownNumber(settings.coinsCountText.get()))); }

// The whole sum is stored before the first wait, and the loop afterwards only moves the label.
// Leaving the scene halfway through the count therefore loses no coins.
engine::Routine GameController::CountCoins(int extraCoins) {
  coinsCount_ += extraCoins;
  engine::Prefs::SetInt(kRunCoinsKey, coinsCount_);
  engine::Prefs::SetInt(kTotalCoinsKey, engine::Prefs::GetInt(kTotalCoinsKey, 0) + extraCoins);
  int shown = ShownNumber(settings.coinsCountText.get());
  while (extraCoins > 0) {
    --extraCoins;
    // Every second coin sounds: counting on from 5, the clip plays at 5, 7 and 9.
    if (shown % 2 == 1) PlayClip(settings.coinSound);
    ++shown;
    ShowCoins(shown);
    co_await engine::Seconds{kCountStepSeconds};
  }
}

void GameController::AnimateFuelToCoins() { StartRoutine(CountFuelToCoins()); }

engine::Routine GameController::CountFuelToCoins() {
  // Works from the whole number on the label, since totalFuel_ is a float. Each unit of fuel
  // becomes one coin, and as in CountCoins everything is stored before the counting is shown.
  int fuel = ShownNumber(settings.fuelAmount.get());
  coinsCount_ += fuel;
  engine::Prefs::SetInt(kRunCoinsKey, coinsCount_);
  engine::Prefs::SetInt(kTotalCoinsKey, engine::Prefs::GetInt(kTotalCoinsKey, 0) + fuel);
  int coins = ShownNumber(settings.coinsCountText.get());
  for (int unit = 0; fuel > 0; ++unit) {
    --fuel;
    ++coins;
    if (settings.fuelAmount) settings.fuelAmount->SetText(std::to_string(fuel));
    if (settings.fuelSlider) settings.fuelSlider->SetValueWithoutNotify(settings.fuelSlider->value() - 1.0f);
    ShowCoins(coins);
    if (unit % 2 == 1) PlayClip(settings.coinSound);
    co_await engine::Seconds{kCountStepSeconds};
  }
  // The result popup reads the run's coins from Prefs, which already include the fuel.
  After(0.5f, &GameController::ShowLevelCompleteMenu);
}

void GameController::SetRewardedVideoButtons(engine::Object& menu) {
  engine::Object* resume = nullptr;
  for (auto* button : menu.GetAllInChildren<engine::Button>(true)) {
    // The button is found by its object's name, so renaming it in the menu turns this method into
    // one that does nothing.
    if (button->object().name() == "resume") resume = &button->object();
  }
  if (!resume) return;
  foundation::AdWrapper* ads = foundation::AdWrapper::Instance();
  // The button shows only while a rewarded video is ready; without an ad wrapper it is hidden.
  resume->SetActive(ads && ads->HasRewardedVideo());
}

// Goes to the same scene whether or not the level was completed.
void GameController::LoadPreviousScene(bool) { engine::LoadScene(std::string(foundation::Name(foundation::BuildingName::ApartmentScene))); }

}  // namespace car_race
