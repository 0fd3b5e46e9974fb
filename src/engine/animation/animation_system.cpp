/*
 * Rig players enrol themselves on creation, and each animation turn advances those that are still
 * alive, active and enabled.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/slot_sprites.h"
#include "engine/core/log.h"

namespace engine {

void RigPlayer::OnCreated() {
  if (auto* system = AnimationSystem::Current()) {
    system->Register(*this);
  } else {
    log::Error("{} animates, but the engine has no animation system", object().path());
  }
}

AnimationSystem::AnimationSystem(std::string rigsFolder) : rigs(std::move(rigsFolder)), defaultPainter(SpritePainter()) {}

AnimationSystem* AnimationSystem::Current() {
  return Engine::Exists() ? Engine::Current().system<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(RigPlayer& player) { players.emplace_back(player); }

void AnimationSystem::Animation() {
  // Dropping dead entries before the loop keeps the others in their order of creation.
  std::erase_if(players, [](const Ref<RigPlayer>& p) { return !p; });
  float dt = Time::delta();
  // By index: a listener may make new players, which join from the next tick.
  for (size_t i = 0, n = players.size(); i < n; ++i) {
    // Fetched again at each step, because an earlier player's listeners may have destroyed this
    // one or made the list grow.
    RigPlayer* p = players[i].get();
    if (p && p->isActiveAndEnabled()) p->Advance(dt);
  }
}

}  // namespace engine
