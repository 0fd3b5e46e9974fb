/*
 * Looks up the sound bank and the audio service anew for each sound, and runs delayed calls as
 * routines started on the component that asks for them.
 */
#include "minigames/garage/station_sounds.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_controller.h"
#include "minigames/framework/helper.h"

namespace garage {

void PlaySceneSound(const std::string& name) {
  auto* bank = engine::FindObjectOfType<foundation::SoundController>(true);
  auto* audio = engine::FindObjectOfType<foundation::AudioService>(true);
  // With no bank or no audio service the request is dropped, so callers need no check of their
  // own.
  if (!bank || !audio) return;
  audio->PlaySound(bank->GetAudioClip(name, true));
}

glm::vec3 ScreenPointOf(glm::vec3 world) { return minigames::ScreenPointOf(world); }

namespace {
// The callback is taken by value, so the routine owns it for the whole wait.
engine::Routine Later(float seconds, std::function<void()> fn, bool unscaled) {
  if (unscaled) {
    co_await engine::RealSeconds{seconds};
  } else {
    co_await engine::Seconds{seconds};
  }
  if (fn) fn();
}
}  // namespace

void CallLater(engine::Component& host, float seconds, std::function<void()> fn, bool unscaled) {
  host.StartRoutine(Later(seconds, std::move(fn), unscaled));
}

}  // namespace garage
