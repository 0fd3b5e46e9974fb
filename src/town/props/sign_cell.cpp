/*
 * Drives one cell through optional parts, each checked before use. Both ways of completing end in
 * the same sound and particles: one after a delay, the other at once.
 */
#include "town/props/sign_cell.h"

#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"

namespace town {

void SignCell::InitBind(foundation::AudioService& audio) { _audioService = audio; }

void SignCell::InitCell(const std::string& picture) {
  if (settings.avatarImg) settings.avatarImg->SetSprite(picture);
}

void SignCell::Hide() {
  // Zero alpha makes both pictures invisible while their objects stay active.
  for (engine::Image* img : {settings.cellImg.get(), settings.avatarImg.get()}) {
    if (img) img->SetColor(engine::Color{0, 0, 0, 0});
  }
}

void SignCell::Complete() {
  if (settings.animator) {
    settings.animator->SetEnabled(true);
    settings.animator->SetTrigger(kBoomTrigger);
  }
  engine::tween::DelayedCall(kTurnDelay, [this] {
    // Until InitBind has run the sound is skipped, but the particles still start.
    if (_audioService) _audioService->PlaySoundByName(kTurnSound, 0);
    SetActiveParticles(true);
  });
}

void SignCell::CompleteAnimation() {
  if (_audioService) _audioService->PlaySoundByName(kTurnSound, 0);
  SetActiveParticles(true);
}

void SignCell::SetActiveParticles(bool active) {
  if (settings.particles) settings.particles->SetActive(active);
}

}  // namespace town
