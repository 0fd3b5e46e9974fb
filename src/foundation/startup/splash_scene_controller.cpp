/*
 * Keeps one held load from the scene's start until the town is opened, which does nothing without
 * that load; Construct must supply the audio service before sounds play.
 */
#include "foundation/startup/splash_scene_controller.h"

#include "engine/core/engine.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

void SplashSceneController::OnSceneStart() { pending = engine::LoadScene(kTownScene, {.holdActivation = true}); }

void SplashSceneController::OpenTownScene() {
  if (pending) pending->AllowActivation();
}

void SplashSceneController::PlayVambra(const std::string& clipName) { audioService->PlaySoundByName(clipName, 0.0f); }

}  // namespace foundation
