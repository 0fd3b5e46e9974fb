#include "minigames/garage/complete_particle.h"

namespace garage {

void CompleteParticle::Play() {
  if (!object().activeSelf()) object().SetActive(true);
  // Its life is counted from the first burst; a second one does not stretch it.
  if (playing) return;
  playing = true;
  StartRoutine(DestroyLater());
}

engine::Routine CompleteParticle::DestroyLater() {
  co_await engine::Seconds{kLifeSeconds};
  object().Destroy();
}

}  // namespace garage
