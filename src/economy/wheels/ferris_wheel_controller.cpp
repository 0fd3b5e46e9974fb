/*
 * Carries one ride from tap to prize. A spin request reaches CheckAndSpin, which takes a spin,
 * sets InProgress, walks the friend over and starts the wheel after a pause; the wheel then
 * reports its finish to SpinFinishedHandler, which pays out. The take-prize event sets Ready
 * again, so a second tap, the handle glow and the way back to town all wait for it. Construct must
 * have supplied the services before a ride begins.
 */
#include "economy/wheels/ferris_wheel_controller.h"

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "economy/prizes/prize_service.h"
#include "economy/wheels/ferris_counter_panel.h"
#include "economy/wheels/ferris_player.h"
#include "economy/wheels/spin_wheel.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/ui/rewards/animation_collection.h"

namespace economy {
namespace {

constexpr float kPanelPulseScale = 1.1f;
constexpr float kPanelPulseTime = 0.2f;

}  // namespace

void FerrisWheelController::Construct(foundation::AudioService& audio, PrizeService& prizes, foundation::SaveSystem& save,
                                      characters::BlueprintSpawner& blueprintSpawner) {
  audioService = audio;
  prizeService = prizes;
  saveSystem = save;
  spawner = blueprintSpawner;
}

void FerrisWheelController::OnActivated() {
  SpinWheel* wheel = settings.spinController.get();
  if (!wheel) return;
  requestListener = wheel->OnRequestForSpin.Add(*this, [this] { CheckAndSpin(); });
  takeListener = wheel->OnTakePrize.Add(*this, [this] { SetReadyForSpin(); });
  finishListener = wheel->OnSpinFinished.Add(
      *this, [this](const foundation::PrizeModel& prize, glm::vec3 at) { SpinFinishedHandler(prize, at); });
}

void FerrisWheelController::OnDeactivated() {
  SpinWheel* wheel = settings.spinController.get();
  if (!wheel) return;
  wheel->OnRequestForSpin.Remove(requestListener);
  wheel->OnTakePrize.Remove(takeListener);
  wheel->OnSpinFinished.Remove(finishListener);
}

void FerrisWheelController::OnDestroyed() { engine::tween::CancelAll(object()); }

void FerrisWheelController::OnSceneStart() {
  SpawnPlayer();
  StartRoutine(CallToRide());
}

// Every few seconds the handle glows to call the child while a ride is waiting.
engine::Routine FerrisWheelController::CallToRide() {
  while (true) {
    // The wait comes first, so the earliest glow is 5 seconds after the scene starts.
    co_await engine::Seconds{kGlowEvery};
    if (wheelState == WheelState::Ready && SpinAvailable()) {
      if (SpinWheel* wheel = settings.spinController.get()) wheel->StartHandlerGlow();
    }
  }
}

void FerrisWheelController::SpawnPlayer() {
  if (!spawner || !saveSystem) return;
  engine::Object* spot = settings.spawnPoint.get();
  glm::vec3 at = spot ? spot->transform().position() : glm::vec3(0.0f);
  const foundation::GameData& game = saveSystem->userData.gameData;
  characters::CharacterBlueprint* view =
      spawner->SetCharacter(game.gameBuilding, game.gameCharacter, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!view) return;
  character = *view;
  // The spawn point sets the friend's size as well as the place; without one they stand at the
  // origin at their own scale.
  if (spot) view->transform().SetLocalScale(spot->transform().localScale());
  // A blueprint that already carries a FerrisPlayer keeps it, with its own clip names; a new one
  // gets the defaults.
  FerrisPlayer* walker = view->Get<FerrisPlayer>();
  if (!walker) walker = &view->object().Add<FerrisPlayer>();
  ferrisPlayer = *walker;
}

bool FerrisWheelController::SpinAvailable() const {
  FerrisCounterPanel* panel = settings.ferrisCounterPanel.get();
  return panel && panel->IsSpinAvaible();
}

void FerrisWheelController::CheckAndSpin() {
  if (wheelState == WheelState::InProgress) return;
  FerrisCounterPanel* panel = settings.ferrisCounterPanel.get();
  if (!panel) return;
  // With no ride to spend, the tap points to what can bring one: the advert button while it is on
  // screen, otherwise the countdown. The state stays Ready.
  if (!panel->IsSpinAvaible()) {
    engine::Object* advert = panel->AdsButton();
    if (advert && advert->activeInHierarchy()) {
      StartRoutine(foundation::AnimationCollection::PumpAndRotate(*advert, 1));
    } else if (engine::Object* countdown = panel->TimePanel()) {
      // A tap during the pulse starts it afresh from scale 1; otherwise the new pulse would begin
      // from a half-finished scale.
      engine::tween::CancelAll(*countdown);
      countdown->transform().SetLocalScale(1.0f);
      engine::tween::ScaleTo(countdown->transform(), kPanelPulseScale, kPanelPulseTime).RoundTrips(2);
    }
    return;
  }
  // The ride is paid for and the state locked before the walk, so taps made on the way cannot
  // spend another.
  panel->DecreaseSpinCount();
  wheelState = WheelState::InProgress;
  auto press = [this] {
    if (FerrisPlayer* walker = ferrisPlayer.get()) {
      // Move leaves the walk clip running when the friend already stands at endPoint, so it is
      // stopped here too.
      walker->StopClip(walker->WalkingAnimation());
      walker->Play(walker->SpinAnimation(), false);
    }
    // With the default settings the wheel starts 1.5 + 1.4 = 2.9 seconds after the tap, or 1.4
    // when no walk is needed.
    engine::tween::DelayedCall(settings.timeBeforeSpin, [this] {
      StartSpinAudio();
      if (SpinWheel* wheel = settings.spinController.get()) wheel->StartSpin();
    });
  };
  if (FerrisPlayer* walker = ferrisPlayer.get()) {
    walker->Play(walker->WalkingAnimation(), true);
    walker->Move(settings.endPoint, settings.time, press);
  } else {
    press();
  }
}

void FerrisWheelController::SpinFinishedHandler(const foundation::PrizeModel& prize, glm::vec3 position) {
  if (FerrisPlayer* walker = ferrisPlayer.get()) walker->Play(walker->HappyAnimation(), false);
  audioService->StopSound();
  audioService->PlaySoundByName("happy");
  // Coins and spins are added to the save here, ahead of the label refresh, so a won spin shows at
  // once.
  if (prize.productType == foundation::ProductType::Coins) saveSystem->KeepCoins(prize.amount);
  if (prize.productType == foundation::ProductType::Spin) saveSystem->KeepSpins(prize.amount);
  FerrisCounterPanel* panel = settings.ferrisCounterPanel.get();
  if (panel) panel->UpdateSpinCounterLabel();
  prizeService->CollectPrize(prize, position, false, nullptr, 0.0f, true);
  if (panel) {
    // Dates the next free ride if the timer granted one. The advert button is checked after the
    // payout, as a won spin hides it.
    panel->CheckOnFreeSpin();
    panel->CheckOnShowAdButton();
  }
}

void FerrisWheelController::SetReadyForSpin() { wheelState = WheelState::Ready; }

void FerrisWheelController::LoadTownScene() {
  if (wheelState == WheelState::Ready) engine::LoadScene(kTownScene);
}

void FerrisWheelController::StartSpinAudio() {
  audioService->PlaySoundByName("handle");
  audioService->PlaySoundByName("ferris", kFerrisSoundDelay);
}

void FerrisWheelController::StopSpinAudio() {
  audioService->StopSound();
  audioService->PlaySoundByName("happy");
}

void FerrisWheelController::StarMovePlayer(std::function<void()> callback) {
  FerrisPlayer* walker = ferrisPlayer.get();
  if (!walker) {
    // Without a friend the callback still runs, at once, so whatever waits on the walk goes on.
    if (callback) callback();
    return;
  }
  walker->Play(walker->WalkingAnimation(), true);
  walker->Move(settings.endPoint, settings.time, std::move(callback));
}

}  // namespace economy
