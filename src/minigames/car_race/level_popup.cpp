/*
 * Handles the buttons of a run's popup. RefreshRewardedVideoButtons decides which buttons show and
 * which one pulses. A video button logs a start, plays the click and hands the ads service a
 * callback; the reward and the completion event come from that callback, not from the click. The
 * remaining buttons leave, reload the scene or move on a level by way of the stored
 * selected_level.
 */
#include "minigames/car_race/level_popup.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ads_service.h"
#include "minigames/car_race/analytics.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/game_controller.h"

namespace car_race {
namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.45f;
constexpr int kLastLevel = 10;

}  // namespace

// Without a service the video buttons are hidden, and a click that still arrives gives no reward.
void LevelPopup::Construct(foundation::AdsService& ads) { adsService = engine::Ref(ads); }

void LevelPopup::OnSceneStart() {
  if (auto* controller = scene().FindObjectOfType<GameController>(true)) gameController_ = engine::Ref(*controller);
}

void LevelPopup::RefreshRewardedVideoButtons() {
  const bool video = adsService && adsService->HasRewardedVideo();
  // Runs before the pulse is chosen, because the loop below picks by activeSelf. With no video
  // ready, the pulse passes to the next visible button in the order.
  for (const auto& button : settings.rewarderVideoButtons) {
    if (button) button->SetActive(video);
  }
  pulsing_ = engine::Ref<engine::Object>();
  for (const auto& button : settings.buttonsPopOrder) {
    if (!button) continue;
    // Done for each button, including those after the chosen one, so that a pulse from an earlier
    // refresh can't go on beside the new one.
    StopPulse(*button);
    if (!pulsing_ && button->activeSelf()) Pulse(*button);
  }
}

void LevelPopup::Pulse(engine::Object& button) {
  pulsing_ = engine::Ref(button);
  // Repeats without end and on unscaled time, so it goes on while game time is stopped. Owner ties
  // it to the button, which is how StopPulse finds it.
  engine::tween::ScaleTo(button.transform(), kPulseScale, kPulseSeconds).Loops(-1, engine::Loop::PingPong).Unscaled().Owner(button);
}

void LevelPopup::StopPulse(engine::Object& button) {
  engine::tween::CancelAll(button);
  // Cancelling leaves the button at whatever size it had reached, say 1.07, so the scale is put
  // back afterwards. This takes 1 as every button's resting size.
  button.transform().SetLocalScale(1.0f);
}

void LevelPopup::PlayClick() { foundation::SoundManager::Instance().PlayClickSound(); }

void LevelPopup::ResumeButtonClicked() {
  const std::string& prefix = settings.analyticEventsPrefix;
  LogEvent(prefix + "_popup", "button", "resume");
  LogEvent("rewarded_videos", prefix + "_resume", "start");
  PlayClick();
  // The popup may be gone by the time the video ends, so the callback holds a weak reference and
  // then does nothing.
  if (adsService) adsService->ShowRewardedAd([self = engine::Ref<LevelPopup>(*this)] { self.IfAlive([](LevelPopup& p) { p.ResumeGame(); }); });
}

void LevelPopup::ResumeGame() {
  LogEvent("rewarded_videos", settings.analyticEventsPrefix + "_resume", "completion");
  if (gameController_) gameController_->ResumeGame();
}

void LevelPopup::DoubleCoinsClicked() {
  const std::string& prefix = settings.analyticEventsPrefix;
  LogEvent(prefix + "_popup", "button", "double_coins");
  LogEvent("rewarded_videos", prefix + "_double_coins", "start");
  PlayClick();
  if (adsService) adsService->ShowRewardedAd([self = engine::Ref<LevelPopup>(*this)] { self.IfAlive([](LevelPopup& p) { p.DoubleCoins(); }); });
}

void LevelPopup::DoubleCoins() {
  int extra = settings.coinAnimator ? settings.coinAnimator->CurrentCoinsCount() : 0;
  // Adds the run's coins once more: a stored 500 with 120 on the counter becomes 620. It is
  // written before the animation starts, so leaving halfway through costs nothing.
  engine::Prefs::SetInt("total_coins", engine::Prefs::GetInt("total_coins", 0) + extra);
  LogEvent("rewarded_videos", settings.analyticEventsPrefix + "_double_coins", "completion");
  if (settings.coinAnimator) settings.coinAnimator->StartAnimation(extra);
  // Hides the button last selected so that the same coins can't be doubled again.
  if (engine::Object* pressed = engine::Input::LastSelectedObject()) pressed->SetActive(false);
}

// For callers with a reward of their own. It logs no start or completion; that is left to the
// caller.
void LevelPopup::ShowRewardedVideo(std::function<void()> onRewarded) {
  PlayClick();
  if (adsService) adsService->ShowRewardedAd(std::move(onRewarded));
}

void LevelPopup::LoadPreviousScene() {
  // The leave button's analytics name stays as the first game called it.
  LogEvent(settings.analyticEventsPrefix + "_popup", "button", "double_coin");
  PlayClick();
  if (auto* controller = scene().FindObjectOfType<foundation::SceneController>(true)) controller->LoadPreviousScene();
}

void LevelPopup::Restart() {
  PlayClick();
  // Loads the current scene afresh, so whatever should outlast it must already be in Prefs.
  engine::LoadScene(engine::ActiveScene().name());
}

void LevelPopup::LoadNextLevel() {
  int level = engine::Prefs::GetInt("selected_level", 1);
  // After the last level there is nothing to move on to, so the player goes back and
  // selected_level stays at 10.
  if (level == kLastLevel) return LoadPreviousScene();
  // Stored before the reload: the same scene is loaded again and this number is what changes, from
  // 3 to 4 for example. Restart also plays the click, so it isn't played here.
  engine::Prefs::SetInt("selected_level", level + 1);
  Restart();
}

}  // namespace car_race
