#include "minigames/garage/complete_particle.h"

#include "engine/core/scene.h"

namespace garage {

void CompleteParticle::Play() {
  if (!object().activeSelf()) object().SetActive(true);
  // Its life is counted from the first burst; a second one does not stretch it.
  if (playing) return;
  playing = true;
  StartRoutine(DestroyLater());
}

void CompleteParticle::Burst(const CompleteParticle& pattern, glm::vec3 at) {
  engine::Object& copy = pattern.object().scene().Clone(pattern.object(), pattern.object().parent());
  copy.transform().SetPosition(at);
  if (auto* burst = copy.Get<CompleteParticle>()) burst->Play();
}

engine::Routine CompleteParticle::DestroyLater() {
  co_await engine::Seconds{kLifeSeconds};
  object().Destroy();
}

}  // namespace garage
