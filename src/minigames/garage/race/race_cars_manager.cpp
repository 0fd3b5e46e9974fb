/*
 * Runs the race from its first targets to the finish. OnActivated listens for lane points, and
 * each point reached gives the car a place number and its next target. OnSceneStart sets the cars
 * going, then starts the child's control and the computer's drivers. The child's finish leads to
 * Complete, which tilts the camera and then moves the progress bar on. The multi-touch setting is
 * remembered at the start and put back on completion or destruction.
 */
#include "minigames/garage/race/race_cars_manager.h"

#include "engine/input/input.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/race_camera_controller.h"
#include "minigames/garage/race/race_car_control.h"
#include "minigames/garage/race/race_cars_ai_manager.h"
#include "minigames/garage/race/race_control_ui.h"
#include "minigames/garage/race/track_path.h"

namespace garage {

using foundation::CharactersName;

void RaceCarsManager::OnActivated() {
  for (auto& car : parts.cars) {
    if (!car) continue;
    // Added before the target handler, so the place is counted under the index of the point just
    // reached, before the path is asked for the next one.
    car->OnPointReached.Add(*this, [this](DabbitRace::Car& c) { SetNewCarPosition(c); });
    car->OnPointReached.Add(*this, [this](DabbitRace::Car& c) { SetNewTarget(c); });
  }
}

// The race starts here alone: Dabbit is always the driver, the needs stay held from the garage
// and nothing of the base's start (reading the player, the advert, the start event) runs.
void RaceCarsManager::OnSceneStart() {
  // The old setting must be read before it is overwritten, as RestoreMultiTouch writes it back.
  mutliTouchEnabled = engine::Input::MultiTouch();
  touchRemembered = true;
  engine::Input::SetMultiTouch(true);
  for (auto& car : parts.cars) {
    if (!car) continue;
    car->CurrentPointIndex = 1;
    // SetTarget also makes a car active, so this is what gets it moving.
    car->SetTarget(parts.trackPath->GetPoint(*car, 1));
  }
  parts.raceCarControl->Init(*parts.trackPath);
  parts.raceControlUI->InitCars(static_cast<int>(parts.cars.size()));
  parts.raceCarsAIManager->StartAction(*parts.trackPath);
  parts.resultView->ResultGame.Add(*this, [this](bool done) { ExitGame(done); });
  parts.exitPopup->ExitGame.Add(*this, [this] { ExitGame(false); });
  if (parts.progressBar) {
    parts.progressBar->GenerateStagesAndSkipStages(CharactersName::Dabbit, gameName, kStagesBeforeRace,
                                                   minigames::ActivityProgressBar::kAllStages);
  }
  if (DabbitRace::Car* player = parts.raceCarControl->PlayerCar()) {
    player->OnFinishReached.Add(*this, [this] { Complete(); });
  }
  charactersName = CharactersName::Dabbit;
}

void RaceCarsManager::SetNewTarget(DabbitRace::Car& car) { car.SetTarget(parts.trackPath->GetNextPoint(car)); }

// Hands out places in order of arrival, counted separately for each point index. With four cars a
// point gives 1, 2, 3, 4 and then 1 again for the next lap, which relies on each car passing it
// once a lap.
void RaceCarsManager::SetNewCarPosition(DabbitRace::Car& car) {
  auto [entry, added] = carPositions.try_emplace(car.CurrentPointIndex, 1);
  int handed = entry->second;
  car.SetPosition(handed);
  entry->second = handed == static_cast<int>(parts.cars.size()) ? 1 : handed + 1;
}

void RaceCarsManager::Complete() {
  // The car raises its finish event at each crossing after the first, so later ones must not
  // restart the camera tilt or log again.
  if (isComplete) return;
  isComplete = true;
  RestoreMultiTouch();
  engine::Ref<minigames::ActivityProgressBar> bar = parts.progressBar;
  parts.raceCameraController->PointAtSky(kSkyPitch, kSkySeconds, [bar] {
    // The bar moves only once the tilt is over, and it may be gone by then.
    if (bar) bar->MoveToNextItem();
  });
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(charactersName), "dabbit_race");
}

void RaceCarsManager::RestoreMultiTouch() {
  // If the race never started there is no remembered setting to write back. Calling this twice is
  // harmless, as the same value is written.
  if (touchRemembered) engine::Input::SetMultiTouch(mutliTouchEnabled);
}

// However the race is left, a second finger must not reach the town.
void RaceCarsManager::OnDestroyed() {
  RestoreMultiTouch();
  if (adsService) adsService->HideBanner();
}

}  // namespace garage
