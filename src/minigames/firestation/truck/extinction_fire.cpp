/*
 * Runs the truck rescue by building the street, choosing the truck and then reacting to events.
 * `StartAction` first has `InitFireExtinction` fill the references to trucks, buildings, finish
 * and pump, and then subscribes to what they report. From there on control comes back through
 * callbacks: a wrong choice costs a heart, running out of hearts freezes the friends, and the
 * finish trigger completes the action. Parts that weren't supplied are skipped one by one, so the
 * rest still works without them.
 */
#include "minigames/firestation/truck/extinction_fire.h"

#include "engine/core/log.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/firestation/fires/fire_pump.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/runner/track.h"
#include "minigames/firestation/truck/fire_car.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"

namespace firestation {

using foundation::CharactersName;

void ExtinctionFire::InitFireExtinction() {
  engine::Object& street = scene().Instantiate(settings.extinctionObjects, "Extinction Objects", &object());
  // The street stays switched off while it is placed and its trucks get their camera and pointer;
  // it is switched on as the last step. If its parts aren't found, the early return leaves it off.
  street.SetActive(false);
  if (settings.positioner) street.transform().SetPosition(settings.positioner->transform().position());
  auto* objects = street.Get<ExtinctionFireObjects>();
  if (!objects) {
    engine::log::Error("The truck street lacks its parts");
    return;
  }
  for (FireCar* truck : {objects->fireTrack.get(), objects->fireCar.get()}) {
    if (!truck) continue;
    if (settings.runnerCamera) truck->SetRunnerCamera(*settings.runnerCamera);
    if (settings.pointer) truck->SetPointerHelper(*settings.pointer);
  }
  fireTrack = objects->fireTrack;
  fireCar = objects->fireCar;
  // Only a `JelvyFireCar` has a pump, so for another kind of truck `firePump` stays empty and the
  // later check in `StartAction` passes over it.
  if (auto* jelvy = dynamic_cast<JelvyFireCar*>(fireCar.get()); jelvy && jelvy->pump()) {
    firePump = *jelvy->pump();
    if (settings.pointer) firePump->SetPointer(*settings.pointer);
    firePump->OnConnected.Add(*this, [this] { settings.firestationRunner.IfAlive([](FirestationRunner& r) { r.OnStageFinished(); }); });
  }
  finishTrigger = objects->finishTrigger;
  extintionTriggers = objects->extintionTriggers;
  street.SetActive(true);
}

void ExtinctionFire::StartAction(CharactersName character) {
  InitFireExtinction();
  // The test is for Torvik alone: every other character gets `fireCar` and the pump.
  if (character != CharactersName::Torvik) {
    if (firePump) firePump->Show();
    currentCar = fireCar;
  } else {
    currentCar = fireTrack;
  }
  GameAction::StartAction(character);
  if (adsService) adsService->HideBanner();
  FirestationRunner::PlayAmbientMusic("FireTruckBGNoises");
  bool jelvy = character == CharactersName::Jelvy;
  if (jelvy && settings.heartsSystem) settings.heartsSystem->Show();
  // Without a truck nothing below is subscribed, though the music and the hearts have already been
  // started.
  if (!currentCar) return;
  currentCar->StartMove();
  currentCar->HoseActive.Add(*this, [this](bool on) { HandleHoseActive(on); });
  if (finishTrigger) {
    // The finish works in two steps: first the camera lets go of the truck, then a second event
    // completes the action.
    finishTrigger->Finish.Add(*this, [this] {
      if (settings.runnerCamera) settings.runnerCamera->SetTarget(nullptr, FireCar::kCameraSpeed);
    });
    finishTrigger->OnMoveToNextStep.Add(*this, [this] { Completed(); });
  }
  for (auto& ref : extintionTriggers) {
    ExtintionTrigger* building = ref.get();
    if (!building) continue;
    building->Init(character, settings.notSavedCharPrefs);
    // The raw pointer is captured because the event belongs to the building itself, so the
    // building exists whenever the event is raised.
    building->OnChoosingFailed.Add(*this, [this, building](glm::vec3 p) { WrongChoice(*building, p); });
    building->OnGivingHint.Add(*this, [this, building](glm::vec3 p) {
      if (settings.pointer) settings.pointer->SetHint(building->object(), minigames::Helper::HelperType::Scale, p, "save_civilian", true, false);
    });
    building->OnHidingHint.Add(*this, [this] {
      if (settings.pointer) settings.pointer->Show(false);
    });
  }
  if (settings.heartsSystem) settings.heartsSystem->LoseGame.Add(*this, [this] { Lost(); });
}

void ExtinctionFire::HandleHoseActive(bool active) {
  if (active) {
    PlayAudio(settings.hoseClip, 0.0f, true);
  } else {
    StopSound();
  }
}

void ExtinctionFire::WrongChoice(ExtintionTrigger& building, glm::vec3 next) {
  if (settings.heartsSystem) settings.heartsSystem->LoseHeart();
  if (currentCar) currentCar->ShowDialogView();
  if (settings.pointer) {
    settings.pointer->SetHint(building.object(), minigames::Helper::HelperType::Scale, next, "correct_civilian_to_save", true, false);
  }
}

void ExtinctionFire::Lost() {
  if (charactersName == CharactersName::Jelvy && settings.heartsSystem) settings.heartsSystem->Hide();
  if (settings.resultView) settings.resultView->Show(0, false);
  // A building that has gone since the start is passed over.
  for (auto& b : extintionTriggers) b.IfAlive([](ExtintionTrigger& building) { building.FreezeCharacters(); });
}

void ExtinctionFire::Completed() {
  if (charactersName == CharactersName::Jelvy && settings.heartsSystem) settings.heartsSystem->Hide();
  Complete();
  foundation::AnalyticsLogger::LogEvent("firestation_flows", foundation::Name(charactersName), "saving_from_buildings_complete");
}

}  // namespace firestation
