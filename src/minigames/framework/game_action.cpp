/*
 * Forwards a step's sound and music requests to the audio service given to Construct. While the
 * handle is empty, the requests are dropped without an error.
 */
#include "minigames/framework/game_action.h"

#include "foundation/audio/audio_service.h"

namespace minigames {

void GameAction::Construct(foundation::AudioService& audio) { audioService = audio; }

void GameAction::PlayAudio(const engine::ClipRef& clip, float delay, bool loop) {
  if (audioService) audioService->PlaySound(clip, delay, loop);
}

void GameAction::PlayMusic(const engine::ClipRef& clip) {
  if (audioService) audioService->PlayMusic(clip);
}

void GameAction::StopSound() {
  if (audioService) audioService->StopSound();
}

}  // namespace minigames
