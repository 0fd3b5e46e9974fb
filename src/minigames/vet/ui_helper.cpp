/*
 * Flies coin bursts to the counter, then opens the result popup or runs the caller's own
 * follow-up, and loads the town when a popup asks to leave. OpenResultsWithCoins creates a burst,
 * subscribes to its completion and runs its flight as a routine on the helper; completion leads to
 * OpenResults unless a callback was given. Scene parts and services are checked before use, so a
 * missing one skips its step.
 */
#include "minigames/vet/ui_helper.h"

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/scene/scene_names.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/result_view.h"

namespace vet {

// Without a camera the point comes back unchanged, depth included. With one, depth is flattened to
// the z = 0 plane: a world point (3, 2, -10) becomes (3, 2, 0).
glm::vec3 ScreenToWorld(glm::vec3 screen, engine::Camera* camera) {
  if (!camera) return screen;
  glm::vec3 world = camera->ScreenToWorldPoint(screen);
  return {world.x, world.y, 0.0f};
}

void EndGameCoins::OnCreated() {
  if (auto* main = engine::Camera::main()) camera = *main;
}

// The target is worked out once, before the first wait, so a camera that moves later does not bend
// the flight. OnComplete follows the last launch, not the last landing: with the defaults, four
// coins start at 0.25, 0.5, 0.75 and 1.0 seconds, the event fires at 1.0 and the fourth coin flies
// on until 1.5. An empty slot still takes its delay.
engine::Routine EndGameCoins::MoveCoins(glm::vec3 moveTo, bool isCanvasSpace) {
  glm::vec3 target = isCanvasSpace ? ScreenToWorld(moveTo, camera.get()) : moveTo;
  for (auto& coin : settings.coins) {
    co_await engine::Seconds{settings.delayPerCoin};
    if (!coin) continue;
    engine::tween::MoveTo(coin->transform(), target, settings.timePerCoin).Ease(engine::Ease::InSine).Owner(object());
  }
  OnComplete();
}

void UIHelper::Construct(foundation::SaveSystem& save, foundation::AudioService& sound) {
  saveSystem = save;
  audio = sound;
}

// The ids are kept for OnDeactivated, so switching the helper off and on does not leave two
// listeners on one popup.
void UIHelper::OnActivated() {
  if (auto* popup = settings.exitPopup.get()) exitPopupListener = popup->ExitGame.Add(*this, [this] { ExitFromMenu(); });
  if (auto* results = settings.results.get()) resultsListener = results->ExitGame.Add(*this, [this] { ExitFromMenu(); });
}

void UIHelper::OnDeactivated() {
  if (auto* popup = settings.exitPopup.get()) popup->ExitGame.Remove(exitPopupListener);
  if (auto* results = settings.results.get()) results->ExitGame.Remove(resultsListener);
}

void UIHelper::ExitFromMenu() { Exit(false); }

void UIHelper::Exit(bool) {
  // The gift's end and a home tap can both ask while the town loads; the first one goes.
  if (leaving) return;
  // Nothing here clears the flag again, so one helper loads the town at most once.
  leaving = true;
  // A loop started by the clinic (the waiting friend's) would otherwise go on in the town.
  if (audio) audio->StopSound();
  engine::LoadScene(foundation::kTownScene);
}

void UIHelper::OpenResultsWithCoins(int addCoins, glm::vec3 positionToSpawn, std::function<void()> onCompleteCoinMove) {
  if (settings.endGameCoins) {
    engine::Object& made = scene().Instantiate(settings.endGameCoins, "End Game Coins");
    made.transform().SetPosition(positionToSpawn);
    made.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* coins = made.Get<EndGameCoins>()) {
      burst = *coins;
      if (onCompleteCoinMove) {
        // Subscribed before the routine starts, so that even a burst without coins cannot finish
        // unheard. A given callback replaces the result popup; it does not run in addition to it.
        coins->OnComplete.Add(*this, std::move(onCompleteCoinMove));
      } else {
        coins->OnComplete.Add(*this, [this, addCoins] { OpenResults(addCoins, true); });
      }
      glm::vec3 target = settings.coinFrame ? settings.coinFrame->transform().position() : glm::vec3(0.0f);
      StartRoutine(coins->MoveCoins(target, true));
    }
  }
  // The counter rises at once, whether or not a burst was made, and the save is not touched;
  // ChangeCoins is the call that does both.
  if (settings.coinFrame) settings.coinFrame->IncreeseCoins(addCoins);
}

void UIHelper::OpenResultsWithCoins(int addCoins) {
  glm::vec3 at = settings.endGameCoinsPoint ? settings.endGameCoinsPoint->transform().position() : transform().position();
  // The null callback selects the default ending, the result popup.
  OpenResultsWithCoins(addCoins, at, nullptr);
}

void UIHelper::OpenResults(int coins, bool gameCompleted) {
  minigames::ResultView* view = settings.results.get();
  if (!view) return;
  // Shrunk before Show, so the popup is not seen at full size before it grows in.
  view->transform().SetLocalScale(0.0f);
  view->Show(coins, gameCompleted);
  engine::tween::ScaleTo(view->transform(), 1.0f, ScaleTime).Ease(engine::Ease::InSine).OnComplete([this] { OnResultsOpened(); });
}

void UIHelper::ChangeCoins(int coins) {
  if (settings.coinFrame) settings.coinFrame->IncreeseCoins(coins);
  if (saveSystem) saveSystem->userData.ChangeCoins(coins);
}

void UIHelper::ChangeCoinsWithoutSaving(int coins) {
  if (settings.coinFrame) settings.coinFrame->IncreeseCoins(coins);
}

int UIHelper::GetCoins() const { return saveSystem ? saveSystem->userData.GetCoins() : 0; }

}  // namespace vet
