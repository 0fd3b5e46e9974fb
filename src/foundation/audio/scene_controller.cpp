/*
 * Moves through a scene's panels by index and loads a neighbouring scene once the panels run out
 * in that direction. A scene change stores its target first, then either triggers the fade, whose
 * end event loads the target, or loads at once. Sounds are looked up in the scene's own bank but
 * played by the run's sound manager.
 */
#include "foundation/audio/scene_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/services/in_app_review.h"

namespace foundation {

namespace {
constexpr const char* kFadeTrigger = "FadeOut";
constexpr const char* kFadeEndEvent = "OnFadeOutComplete";
}  // namespace

void SceneController::OnCreated() {
  if (engine::Animator* fade = settings.animator.get()) {
    // The animator may report other clip events, so the name decides which one loads the scene.
    fade->OnEvent.Add(*this, [this](const engine::ClipEvent& e) {
      if (e.name == kFadeEndEvent) OnFadeOutComplete();
    });
  }
}

void SceneController::Initialize() {
  if (SoundController* bank = settings.soundController.get()) {
    engine::ClipRef tune = bank->GetAudioClip("background", true);
    // Without a tune the call is skipped, because PlayBackgroundMusic takes a null clip as a
    // request to resume the old one.
    if (SoundManager* manager = SoundManager::Existing(); tune && manager) manager->PlayBackgroundMusic(tune);
  }
  // Only the index is reset; no panel is shown or hidden, so the first must already be the visible
  // one.
  menuIndex = 0;
  if (AdWrapper* ads = AdWrapper::Instance()) settings.isBannerEnabled ? ads->ShowBanner() : ads->HideBanner();
  if (InAppReview* review = InAppReview::Instance(); review && settings.showInAppReview) review->Show();
}

void SceneController::LoadNextScene() {
  // The cast keeps the sum signed: with no panels the limit is -1 and the scene step follows. With
  // three panels, indexes 0 and 1 step on and 2 leaves the scene.
  if (menuIndex < static_cast<int>(settings.sceneMenus.size()) - 1) return StepMenu(+1);
  if (settings.nextScene.empty()) return;
  LoadThroughFade(settings.nextScene);
}

void SceneController::LoadPreviousScene() {
  if (!settings.sceneMenus.empty() && menuIndex > 0) return StepMenu(-1);
  if (settings.previousScene.empty()) {
    engine::log::Info("{}: back from the first menu of a scene with nowhere to go back to; the game ends",
                      object().path());
    return engine::Engine::Current().RequestQuit();
  }
  LoadThroughFade(settings.previousScene);
}

void SceneController::OnFadeOutComplete() { engine::LoadScene(waitingScene); }

void SceneController::PlayClickSound() { SoundManager::Instance().PlayClickSound(); }

void SceneController::PlaySound(const std::string& name, bool isRandom) {
  SoundController* bank = settings.soundController.get();
  engine::ClipRef clip = bank ? bank->GetAudioClip(name, isRandom) : nullptr;
  // Also reached when the bank is unset or the clip itself cannot be loaded.
  if (!clip) return engine::log::Warning("Couldn't find a sound with name : {}", name);
  if (SoundManager* manager = SoundManager::Existing()) manager->PlaySound(clip, true);
}

// Callers check the range first; an empty panel reference is skipped but still counts as a step.
void SceneController::StepMenu(int step) {
  if (engine::Object* current = settings.sceneMenus[static_cast<size_t>(menuIndex)].get()) current->SetActive(false);
  menuIndex += step;
  if (engine::Object* next = settings.sceneMenus[static_cast<size_t>(menuIndex)].get()) next->SetActive(true);
}

void SceneController::LoadThroughFade(const std::string& scene) {
  // Must be set before the trigger, since OnFadeOutComplete reads it.
  waitingScene = scene;
  engine::Animator* fade = settings.animator.get();
  // A disabled animator would not reach its end event, so the scene is loaded directly.
  if (fade && fade->isActiveAndEnabled()) {
    fade->SetTrigger(kFadeTrigger);
  } else {
    engine::LoadScene(scene);
  }
}

}  // namespace foundation
