/*
 * Builds the sea course from a template and joins its parts by events. StartAction creates the
 * course, sets the boat and camera going, then subscribes to the finish, the harbour and the
 * rescue spots. From there the handlers drive the game: the harbour's CompleteSaving completes the
 * action, while the spots' events show or hide the hint, reach the boat or are passed on through
 * OnDrowned. The course handle is shared by these handlers and stays empty if the course could not
 * be built.
 */
#include "minigames/firestation/boat/water_gameplay.h"

#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/port.h"
#include "minigames/firestation/boat/water_trigger.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/flows.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/runner/track.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"

namespace firestation {

namespace tween = engine::tween;

void WaterGameplay::SetRunner(FirestationRunner& runner) { settings.firestationRunner = runner; }

void WaterGameplay::SetCamera(RunnerCamera& camera) { settings.cameraMovement = camera; }

// Runs at the start of StartAction and hands the boat the camera known at that moment, so
// SetCamera has to come before it.
void WaterGameplay::InitWaterObjects() {
  if (!settings.startSceneObjects) return;
  engine::Object& root = scene().Instantiate(settings.startSceneObjects, "Sea", &object());
  if (settings.positioner) root.transform().SetPosition(settings.positioner->transform().position());
  WaterObjects* objects = root.Get<WaterObjects>();
  if (!objects) return;
  course = *objects;
  BoatSaver* boat = objects->settings.carController.get();
  // The result view and hearts are passed as references, so both must exist. The camera goes as a
  // pointer and may be null.
  if (boat && settings.resultView && settings.heartsSystem)
    boat->Set(*settings.resultView, settings.cameraMovement.get(), *settings.heartsSystem);
}

// The runner's current character wins; the one given to StartAction serves only while no runner is
// set.
foundation::CharactersName WaterGameplay::Playing() const {
  return settings.firestationRunner ? settings.firestationRunner->playing() : charactersName;
}

void WaterGameplay::StartAction(foundation::CharactersName character) {
  GameAction::StartAction(character);
  InitWaterObjects();
  // Without a course nothing below happens: no sound, no OnWaterStarted and no subscriptions.
  if (!course) return;
  course->object().SetActive(true);
  auto& objects = course->settings;
  BoatSaver* boat = objects.carController.get();
  if (boat) boat->StartGame(kBoatSpeed);
  if (boat && settings.cameraMovement) settings.cameraMovement->SetTarget(&boat->transform(), kCameraSpeed);
  OnWaterStarted(course->object().FindDeep("Boat"));
  FirestationRunner::PlaySound("BoatMoving", 0.0f, true);
  FirestationRunner::PlayAmbientMusic("BoatBGNoises");

  if (FinishTrigger* finish = objects.finishTrigger.get()) {
    // The handlers run long after this method returns, so they look up the camera, hearts and boat
    // again instead of keeping the local pointers.
    finish->Finish.Add(*this, [this] {
      if (settings.cameraMovement) settings.cameraMovement->SetTarget(nullptr, kCameraSpeed);
    });
    finish->OnMoveToNextStep.Add(*this, [this] {
      if (settings.heartsSystem) settings.heartsSystem->Hide();
      if (course && course->settings.carController) course->settings.carController->Stop();
    });
  }
  if (Port* port = objects.port.get()) {
    port->CompleteSaving.Add(*this, [this] {
      Complete();
      LogFlow(Playing(), "saving_from_water_complete");
    });
  }
  for (auto& spot : objects.waterTriggers) {
    if (!spot) continue;
    spot->OnLifebuoyThrown.Add(*this, [this] { HideHint(); });
    spot->OnStartSinking.Add(*this, [this](engine::Transform& t) { ShowHint(t); });
    spot->OnDrowned.Add(*this, [this] { OnDrowned(); });
    spot->OnSelectWrongCharacter.Add(*this, [this] {
      if (course && course->settings.carController) course->settings.carController->SelectWrongCharacter();
    });
    // The first arrival at a spot with several characters reaches the boat through the same call
    // as a wrong choice.
    spot->OnTriggerEnterEvent.Add(*this, [this] {
      if (course && course->settings.carController) course->settings.carController->SelectWrongCharacter();
    });
    // The handle is captured by value and tested when the 0.2 s are over, because the spot may be
    // gone by then.
    engine::Ref<WaterTrigger> which = spot;
    tween::DelayedCall(kDressAfter, [this, which] {
      if (which) which->InitCharacters(settings.charactersPrefs, Playing());
    });
  }
}

// The hint's key joins the prefix and the object's name: an object called "Fox" gives
// "save_character_in_water_Fox".
void WaterGameplay::ShowHint(engine::Transform& characterTransform) {
  if (!settings.pointerHelper) return;
  engine::Object& o = characterTransform.object();
  settings.pointerHelper->SetHint(o, minigames::Helper::HelperType::Scale, HintPoint(o), kHintPrefix + o.name(), true, false);
}

void WaterGameplay::HideHint() {
  if (settings.pointerHelper) settings.pointerHelper->Show(false);
}

// StartAction starts the ambient music and nothing else in this class ends it, so it is stopped
// here.
void WaterGameplay::OnDestroyed() { FirestationRunner::StopAmbientMusic(); }

}  // namespace firestation
