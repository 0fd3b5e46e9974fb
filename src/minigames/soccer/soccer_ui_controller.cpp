/*
 * Connects the buttons and popups to the game controller and shows what the game reports back.
 * Scene start adds the listeners and deactivation takes them off again. Reactions are a separate
 * component, which picks a random picture and plays the sound at the same place in its list.
 */
#include "minigames/soccer/soccer_ui_controller.h"

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/result_view.h"
#include "minigames/soccer/soccer_game_controller.h"

namespace soccer {

void SoccerReactions::Construct(SoccerGameController& controller, foundation::AudioService& audio) {
  gameController = controller;
  audioService = audio;
}

void SoccerReactions::ShowReaction() {
  const int count = static_cast<int>(settings.reactionList.size());
  if (count == 0) return;
  int index = engine::Rand().Range(0, count);
  // Jelvy doesn't get picture 0 unless it is the only one. The pick moves to 1, so with four
  // pictures that one comes up two times in four.
  if (index == 0 && count > 1 && gameController && gameController->currentCharacter() == foundation::CharactersName::Jelvy) index = 1;
  shown = index;
  engine::Object* picture = settings.reactionList[static_cast<size_t>(index)].get();
  if (!picture) return;
  // Shrunk before it is switched on, so the picture isn't seen at full size before it grows.
  picture->transform().SetLocalScale(0.0f);
  picture->SetActive(true);
  // The sound list may be shorter than the picture list; a picture beyond its end appears
  // silently.
  if (index < static_cast<int>(settings.reactionSounds.size()) && audioService) audioService->PlaySound(settings.reactionSounds[static_cast<size_t>(index)]);
  engine::Ref<engine::Object> held = *picture;
  engine::tween::ScaleTo(picture->transform(), 1.0f, kGrowSeconds).Ease(engine::Ease::OutBack).OnComplete([held] {
    // The time on show starts once the growing is done. The handle covers a picture that goes away
    // before the timer ends.
    engine::tween::DelayedCall(kShownSeconds, [held] { held.IfAlive([](engine::Object& o) { o.SetActive(false); }); });
  });
}

void SoccerUIController::OnSceneStart() {
  settings.homeBtn.IfAlive([this](engine::Button& b) {
    b.OnClick.Add(*this, [this] { settings.exitPopup.IfAlive([](minigames::ExitPopup& p) { p.Show(); }); });
  });
  // The two exits differ: this popup leaves the game directly as not finished, while the result
  // view goes through GotoTownScene.
  settings.exitPopup.IfAlive([this](minigames::ExitPopup& p) {
    p.ExitGame.Add(*this, [this] { gameController.IfAlive([](SoccerGameController& g) { g.ExitGame(false); }); });
  });
  settings.resultView.IfAlive([this](minigames::ResultView& r) {
    r.ExitGame.Add(*this, [this] { gameController.IfAlive([](SoccerGameController& g) { g.GotoTownScene(); }); });
    r.OnRestart.Add(*this, [this] { gameController.IfAlive([](SoccerGameController& g) { g.RestartGame(); }); });
  });
}

// Listeners are removed by owner, so the lambdas added at scene start need no stored ids.
void SoccerUIController::OnDeactivated() {
  settings.homeBtn.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
  settings.exitPopup.IfAlive([this](minigames::ExitPopup& p) { p.ExitGame.RemoveAll(*this); });
  settings.resultView.IfAlive([this](minigames::ResultView& r) {
    r.ExitGame.RemoveAll(*this);
    r.OnRestart.RemoveAll(*this);
  });
}

void SoccerUIController::ShowEndPop(int coins, int targetGoal, bool completed) {
  settings.resultView.IfAlive([&](minigames::ResultView& r) {
    // The target is set before Show, so the popup already has it when it opens.
    r.SetGoalCount(targetGoal);
    r.Show(coins, completed);
  });
}

void SoccerUIController::UpdateCoinFrame(int value) {
  settings.coinFrame.IfAlive([value](minigames::CoinFrame& f) { f.SetCoins(value, true); });
}

void SoccerUIController::ShowReaction() {
  settings.soccerReactions.IfAlive([](SoccerReactions& r) { r.ShowReaction(); });
}

}  // namespace soccer
