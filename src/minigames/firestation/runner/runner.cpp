/*
 * Runs the attempts of the road game from start to crash or finish. StartGame builds a fresh track
 * and vehicle, wires their events to the runner, and then gives the same lines to the vehicle and
 * the generators. A crash costs a life and leads either to OnLose or to the lose panel, whose
 * retry clears the road and calls StartGame again. The finish comes in two steps from the track:
 * TrackFinish removes the controls and traffic, and OnMoveToNextStep completes the runner.
 */
#include "minigames/firestation/runner/runner.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/services/ads_service.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/firestation/runner/generator.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/runner/track.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"

namespace firestation {

using foundation::CharactersName;

void LosePanel::OnSceneStart() {
  if (settings.retry) settings.retry->OnClick.Add(*this, [this] { Retry(); });
}

void LosePanel::Show(int countCoins) {
  if (settings.text) settings.text->SetText(std::to_string(countCoins));
  object().SetActive(true);
}

void LosePanel::Retry() {
  // Listeners run before the panel hides, so the new attempt is already set up when it disappears.
  OnRetry();
  Hide();
}

void LosePanel::Hide() { object().SetActive(false); }

void Runner::OnSceneStart() {
  if (settings.losePanel) {
    // Added once, since the panel serves every attempt. The coins are reset here and not in
    // Restart, which leaves the counter alone.
    settings.losePanel->OnRetry.Add(*this, [this] {
      if (settings.coinFrame) settings.coinFrame->ResetCoins();
      Restart();
    });
  }
}

void Runner::OnDestroyed() {
  if (currentTween != 0) engine::tween::Cancel(currentTween);
}

void Runner::StartGame(CharactersName who) {
  InitSirenaLoopingSound();
  if (adsService) adsService->HideBanner();
  character = who;
  PlayMusic(settings.background);
  // Needs character set above, because the button hints read it, and has to precede Generate,
  // because it gives the traffic generator this friend's templates.
  SelectRunnerType(who);
  if (!currentTrack || !carController) return;
  if (settings.runnerCamera) settings.runnerCamera->ResetPosition();
  // Dunmo's road has two lines, the others' three; the vehicle and generators must get the same
  // set, or spawns would stand off the lines it can reach.
  std::vector<TrackPosition> lines = currentTrack->GetTrackPosition(who == CharactersName::Dunmo ? 2 : 3);
  carController->StartGame(lines);
  // The cast gives the list a single element type, which the braces need.
  for (Generator* g : {settings.coinGenerator.get(), static_cast<Generator*>(settings.carGenerator.get()), settings.boostersGenerator.get()}) {
    if (g) g->Generate(lines);
  }
}

void Runner::SelectRunnerType(CharactersName who) {
  const RunnerObjects* entry = nullptr;
  for (const RunnerObjects& r : settings.runnerObjects) {
    if (r.charactersName == who) {
      entry = &r;
      break;
    }
  }
  if (!entry) {
    engine::log::Error("Wrong character");
    return;
  }
  engine::Object& trackObject = scene().Instantiate(entry->track, "Track", &object());
  currentTrack = trackObject.Get<Track>();
  engine::Object& carObject = scene().Instantiate(entry->car, "Car", &object());
  carController = carObject.Get<CarController>();
  if (!currentTrack || !carController) {
    engine::log::Error("Runner entry of {} lacks its track or vehicle", foundation::Name(who));
    return;
  }
  // The vehicle and track are new in each attempt, so these listeners are added to fresh events
  // and do not pile up over retries.
  carController->OnCoinCollected.Add(*this, [this](int amount) {
    PlayAudio(settings.coinsCollect, 0.0f, false);
    if (settings.coinFrame) settings.coinFrame->IncreeseCoins(amount);
  });
  if (settings.left && settings.right && settings.progress) carController->SetUI(*settings.left, *settings.right, *settings.progress);
  carController->CarCrash.Add(*this, [this] { StartRoutine(ShowLosePanel()); });
  if (settings.carGenerator) settings.carGenerator->SetCars(entry->obstacles);
  if (settings.runnerCamera) settings.runnerCamera->SetTarget(&carController->transform(), kCameraSpeed);
  currentTrack->TrackFinish.Add(*this, [this] {
    // Without a target the camera stops following; nothing in this handler stops the vehicle
    // itself.
    if (settings.runnerCamera) settings.runnerCamera->SetTarget(nullptr, kCameraSpeed);
    ShowControls(false);
    if (settings.pointerHelper) settings.pointerHelper->Show(false);
    if (settings.carGenerator) settings.carGenerator->StopCars();
  });
  currentTrack->OnMoveToNextStep.Add(*this, [this] { HandleCompleteRunner(); });
  InitPointerOnButtons();
}

void Runner::InitSirenaLoopingSound() {
  // Restart comes through here again, and a source left over from the last attempt would loop on
  // top of the new one.
  if (audioSource) audioSource->object().Destroy();
  engine::Object& o = scene().Create("FireAudioSource");
  o.transform().SetPosition({0.0f, 0.0f, 0.0f});
  o.SetParent(&object(), true);
  auto& source = o.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = {}, .volume = 1.0f, .pitch = 1.0f, .loop = true});
  source.SetClip(FirestationRunner::GetAudioClip("FireTruckDriving"));
  source.Play();
  audioSource = source;
}

void Runner::InitPointerOnButtons() {
  if (!settings.pointerHelper || !settings.left || !settings.right) return;
  std::string who(foundation::Name(character));
  engine::Ref<minigames::Helper> helper = settings.pointerHelper;
  engine::Ref<engine::Button> right = settings.right;
  helper->SetHint(settings.left->object(), minigames::Helper::HelperType::Scale, settings.left->transform().position(),
                  "runner_" + who + "_left_button", true, false);
  // The left button is hinted at once, the right one after kHintSeconds, and the pointer hides
  // after as long again. The callbacks capture handles instead of the runner, and check them
  // because the scene may have changed meanwhile.
  currentTween = engine::tween::DelayedCall(kHintSeconds, [helper, right, who] {
                   if (!helper || !right) return;
                   helper->Show(false);
                   helper->SetHint(right->object(), minigames::Helper::HelperType::Scale, right->transform().position(),
                                   "runner_" + who + "_right_button", true, false);
                   engine::tween::DelayedCall(kHintSeconds, [helper] { helper.IfAlive([](minigames::Helper& h) { h.Show(false); }); });
                 }).id();
}

// Hiding lasts until the next attempt, when the new vehicle's SetUI turns the three controls on
// again.
void Runner::ShowControls(bool show) {
  for (engine::Object* o : {settings.left ? &settings.left->object() : nullptr, settings.right ? &settings.right->object() : nullptr,
                            settings.progress ? &settings.progress->object() : nullptr}) {
    if (o) o->SetActive(show);
  }
}

engine::Routine Runner::ShowLosePanel() {
  ShowControls(false);
  co_await engine::Seconds(kCrashSeconds);
  // The life goes only after the pause. With 2 lives, the first crash leaves 1 and shows the
  // panel; the second leaves 0 and raises OnLose instead.
  --live;
  if (settings.carGenerator) settings.carGenerator->StopCars();
  if (live <= 0) {
    OnLose();
  } else if (settings.losePanel) {
    settings.losePanel->Show(settings.coinFrame ? settings.coinFrame->Coins() : 0);
  }
}

// Traffic is not cleared here because ShowLosePanel has already removed it. The old track and
// vehicle are given up before StartGame creates their successors, and the bar returns to 0 since
// the new vehicle fills it from its current value.
void Runner::Restart() {
  if (currentTrack) currentTrack->object().Destroy();
  if (settings.coinGenerator) settings.coinGenerator->ClearObjects();
  if (settings.boostersGenerator) settings.boostersGenerator->ClearObjects();
  if (carController) carController->object().Destroy();
  if (settings.progress) settings.progress->SetValue(0.0f);
  StartGame(character);
}

void Runner::HandleCompleteRunner() {
  if (audioSource) audioSource->object().Destroy();
  // Listeners hear of the completion while the runner is still active. Only coins and boosters are
  // left to clear afterwards, as TrackFinish handles the traffic.
  CompleteRunner();
  object().SetActive(false);
  if (settings.coinGenerator) settings.coinGenerator->ClearObjects();
  if (settings.boostersGenerator) settings.boostersGenerator->ClearObjects();
}

}  // namespace firestation
