/*
 * Freezes the game while the popup is active and thaws it on closing. Activation saves the time
 * scale and the listener's pause, stops both and pops the window in; deactivation puts the saved
 * values back. The exit button releases the game before raising ExitGame, while the other two
 * buttons only deactivate the popup, which leads to the same release.
 */
#include "minigames/framework/exit_popup.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/popup_parts.h"

namespace minigames {

void ExitPopup::OnSceneStart() {
  settings.exitGame->OnClick.Add(*this, [this] {
    // The way home runs on the game's clock.
    ReleaseGame();
    ExitGame();
  });
  for (const engine::Ref<engine::Button>& close : {settings.background, settings.continueGame})
    close->OnClick.Add(*this, [this] { object().SetActive(false); });
}

void ExitPopup::OnActivated() {
  HoldGame();
  // The window is found as the exit button's parent, so that button must stay its direct child.
  engine::Transform& window = settings.exitGame->object().parent()->transform();
  engine::tween::Cancel(popIn);
  window.SetLocalScale(0.0f);
  // HoldGame has just set the time scale to zero; a tween on scaled time would leave the window at
  // scale zero.
  popIn = engine::tween::ScaleTo(window, 1.0f, kPopInSeconds).Ease(engine::Ease::OutBack).Unscaled().id();
  engine::PlayInterfaceSound("pop");
}

void ExitPopup::OnDeactivated() { ReleaseGame(); }

void ExitPopup::HoldGame() {
  // A second hold would save the frozen values as the ones to restore, and the game would stay at
  // time scale zero after closing.
  if (holding) return;
  holding = true;
  engine::Engine& e = engine::Engine::Current();
  heldTimeScale = e.timeScale();
  e.SetTimeScale(0.0f);
  if (auto* audio = engine::AudioSystem::Find()) {
    heldListenerPause = audio->listenerPaused();
    audio->SetListenerPaused(true);
  }
}

void ExitPopup::ReleaseGame() {
  // Leaving releases twice, once on the click and again on deactivation; the second call must not
  // write old values over newer ones.
  if (!holding) return;
  holding = false;
  engine::Engine::Current().SetTimeScale(heldTimeScale);
  if (auto* audio = engine::AudioSystem::Find()) audio->SetListenerPaused(heldListenerPause);
}

ExitPopup& MakeExitPopup(engine::Object& parent, std::string name) {
  PopupParts parts = MakePopupParts(parent, std::move(name), {760.0f, 480.0f});
  engine::Object& window = parts.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title", "Ribbon");
  ribbon.rect().CentreOn(engine::Anchor::Top, {0.0f, 6.0f});
  ribbon.SetRaycastTarget(false);
  // A house on the ribbon: the question is whether to go home.
  engine::MakeImage(ribbon.object(), "ui/button_home", "House").rect().CentreOn(engine::Anchor::Centre, {0.0f, 10.0f});
  ribbon.object().Find("House")->transform().SetLocalScale(0.6f);
  engine::Button& stay = engine::MakeButton(window, "ui/button_play", nullptr, "Continue");
  stay.rect().CentreOn(engine::Anchor::Centre, {-150.0f, -30.0f});
  engine::Button& leave = engine::MakeButton(window, "ui/button_home", nullptr, "Exit");
  leave.rect().CentreOn(engine::Anchor::Centre, {150.0f, -30.0f});
  ExitPopup& popup = parts.root.Add<ExitPopup>(
      ExitPopup::Settings{.continueGame = stay, .exitGame = leave, .background = parts.background});
  parts.root.SetActive(false);
  return popup;
}

}  // namespace minigames
