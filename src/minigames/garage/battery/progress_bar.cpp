#include "minigames/garage/battery/progress_bar.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/complete_particle.h"

namespace garage {

void Progress::OnActivated() {
  if (!spriteRenderer)
    if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
}

void Progress::SetComplete() {
  if (!spriteRenderer)
    if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
  if (auto* sprite = spriteRenderer.get()) sprite->SetSprite(settings.done);
  if (auto* particle = settings.completeParticle.get()) particle->Play();
}

void ProgressBar::CompleteStage() {
  // A full bar takes no more charge.
  if (stage >= static_cast<int>(settings.progresses.size())) return;
  if (auto* cell = settings.progresses[static_cast<size_t>(stage)].get()) cell->SetComplete();
  ++stage;
  if (stage != static_cast<int>(settings.progresses.size())) return;
  engine::log::Info("Complete charging");
  CompleteCharging();
}

}  // namespace garage
