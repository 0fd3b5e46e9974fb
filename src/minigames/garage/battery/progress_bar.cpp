/*
 * Counts charges in stage, which is both the number of lit cells and the index of the next one,
 * and raises CompleteCharging on the charge that fills the bar.
 */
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
  // Looked up here too, so a cell can be lit before its OnActivated has run.
  if (!spriteRenderer)
    if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
  spriteRenderer->SetSprite(settings.done);
  settings.completeParticle->Play();
}

void ProgressBar::CompleteStage() {
  // A full bar takes no more charge.
  if (stage >= static_cast<int>(settings.progresses.size())) return;
  settings.progresses[static_cast<size_t>(stage)]->SetComplete();
  ++stage;
  // With four cells the fourth call brings stage to 4 and reports; an empty bar has returned above
  // and never does.
  if (stage != static_cast<int>(settings.progresses.size())) return;
  engine::log::Info("Complete charging");
  CompleteCharging();
}

}  // namespace garage
