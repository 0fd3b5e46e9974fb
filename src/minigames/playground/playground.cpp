/*
 * Starts the game that suits the chosen friend and carries its ending back to the mini-game
 * framework. StartGame picks the button panel first, then hands over to the swing or to a rope
 * controller, and wakes the achievements banner last. ControlUI swaps between the start panel and
 * the friend's own panel. The sound calls are static and share one table, set by Construct and let
 * go in OnDestroyed.
 */
#include "minigames/playground/playground.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "foundation/audio/sound_repositroy.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/result_view.h"
#include "minigames/playground/rope_jump.h"
#include "minigames/playground/swing.h"

namespace playground {

using foundation::CharactersName;

// Alpha alone would leave an invisible panel catching presses, so input and raycasts are switched
// along with it. A null panel is skipped, which lets callers pass an empty reference straight in.
void ControlUI::Show(engine::CanvasGroup* panel, bool shown) {
  if (!panel) return;
  panel->SetAlpha(shown ? 1.0f : 0.0f);
  panel->SetInteractable(shown);
  panel->SetBlocksRaycasts(shown);
}

engine::CanvasGroup* ControlUI::PanelFor(CharactersName character) const {
  switch (character) {
    case CharactersName::Tibbet:
    case CharactersName::Fennaby:
    case CharactersName::None:
      return settings.simpleJumpUICanvas.get();
    case CharactersName::Grizzet:
      return settings.mediumJumpUICanvas.get();
    case CharactersName::Scowlox:
      return settings.swingUICanvas.get();
    default:
      return nullptr;
  }
}

// Null empties the reference; after that, showing or hiding the used panel does nothing.
void ControlUI::SetUsedCanvas(engine::CanvasGroup* panel) {
  settings.usedCanvas = panel ? engine::Ref<engine::CanvasGroup>(*panel) : engine::Ref<engine::CanvasGroup>();
}

void ControlUI::Init(CharactersName character) {
  // PanelFor would give None the simple panel, so this return is what keeps the panel already set.
  if (character == CharactersName::None) return;
  if (auto* panel = PanelFor(character)) SetUsedCanvas(panel);
}

void ControlUI::ShowStartCanvas() {
  Show(settings.usedCanvas.get(), false);
  Show(settings.startJumpUICanvas.get(), true);
}

void ControlUI::Button_OnClickStart() {
  // Listeners run before the panels are swapped, so the friend's panel ends up showing whatever
  // they did to either one.
  OnClickStartButton();
  Show(settings.startJumpUICanvas.get(), false);
  Show(settings.usedCanvas.get(), true);
}

void ControlUI::ShowUsedCanvas() {
  Show(settings.startJumpUICanvas.get(), false);
  Show(settings.usedCanvas.get(), true);
}

void Playground::Construct(foundation::SoundRepositroy& sounds) { soundRepositroy = sounds; }

// The table is the running playground's; a late call once it has gone plays nothing.
void Playground::PlaySound(const std::string& soundName, float delay, bool looping) {
  if (auto* table = soundRepositroy.get()) table->PlaySound(soundName, delay, looping);
}

void Playground::PlayMusic(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->PlayMusic(soundName);
}

void Playground::PlayAmbientMusic(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->PlayAmbientMusic(soundName);
}

void Playground::StopSound(const std::string& soundName) {
  if (auto* table = soundRepositroy.get()) table->StopSound(soundName);
}

void Playground::Init() {
  MiniGame::Init();
  // Leaving by the exit popup counts as not completed; the result popup passes on its own flag.
  parts.exitPopup.IfAlive([this](minigames::ExitPopup& popup) { popup.ExitGame.Add(*this, [this] { ExitGame(false); }); });
  parts.resultView.IfAlive([this](minigames::ResultView& result) { result.ResultGame.Add(*this, [this](bool completed) { ExitGame(completed); }); });
}

// Searches twice, skipping entries whose controller is gone. With entries for Tibbet and Grizzet,
// Grizzet gets the second, while Fennaby matches neither and falls through to Tibbet's.
RopeJumpControllerBase* Playground::RopeFor(CharactersName character) const {
  for (const auto& [name, controller] : parts.ropeJumpControllers) {
    if (name == character && controller) return controller.get();
  }
  for (const auto& entry : parts.ropeJumpControllers) {
    if (entry.second) return entry.second.get();
  }
  return nullptr;
}

void Playground::StartGame(CharactersName character) {
  MiniGame::StartGame(character);
  PlayAmbientMusic("ChildrenInBackground");
  PlayMusic("background");
  // From here on None is played as Tibbet, so the spawned view and the logged name are Tibbet's;
  // the base class has already been given None.
  if (character == CharactersName::None) character = CharactersName::Tibbet;
  // The panel has to be set before StartAction, because the rope game shows the used panel while
  // it sets itself up.
  if (auto* controls = parts.controlUI.get()) {
    if (auto* panel = controls->PanelFor(character)) controls->SetUsedCanvas(panel);
  }
  if (character == CharactersName::Scowlox) {
    parts.swingController.IfAlive([character](SwingController& swing) { swing.StartAction(character); });
  } else if (RopeJumpControllerBase* rope = RopeFor(character)) {
    rope->StartAction(character);
    // Without a jumper the rope game has stopped its own setup early, so the banner stays asleep.
    if (!rope->jumper()) return;
  } else {
    engine::log::Error("the playground has no rope game for {}", foundation::Name(character));
    return;
  }
  parts.achievementsBanner.IfAlive([](minigames::AchievementsController& banner) { banner.object().SetActive(true); });
}

void Playground::OnDestroyed() {
  // The ambient sound must be stopped while the table can still be reached. The reference is
  // static and would otherwise outlive this playground.
  if (auto* table = soundRepositroy.get()) table->StopAmbientMusic();
  soundRepositroy = engine::Ref<foundation::SoundRepositroy>();
}

}  // namespace playground
