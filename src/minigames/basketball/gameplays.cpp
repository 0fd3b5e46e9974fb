#include "minigames/basketball/gameplays.h"

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"

namespace basketball {

void CharacterController::Character(characters::CharacterBlueprint* c) { character = c; }

engine::Animator* CharacterController::animator() const {
  characters::CharacterBlueprint* c = character.get();
  return c ? c->Animator() : nullptr;
}

void Movement::StartMoveY(float from, float to, float speed, float speedToStartPoint) {
  engine::Ref<Movement> self = *this;
  engine::tween::LocalMoveY(transform(), to, speed * speedToStartPoint).Ease(engine::Ease::InOutSine).OnComplete([self, from, speed] {
    self.IfAlive([&](Movement& m) {
      m.moveTween = engine::tween::LocalMoveY(m.transform(), from, speed).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::PingPong).id();
    });
  });
}

void Movement::SetSpeed(float speed) {
  engine::log::Info("Set speed = {}", speed);
  if (moving()) engine::tween::SetLegDuration(moveTween, speed);
}

void Movement::StopMove() {
  if (moving()) engine::tween::StopAfterLeg(moveTween);
}

void Backboard::OnSceneStart() {
  glm::vec3 at = transform().position();
  startPosition = {at.x, at.y};
}

void Backboard::ResetPosition() { transform().SetPosition({startPosition.x, startPosition.y, 0.0f}); }

void Backboard::OnCollisionEnter(const engine::Collision&) {
  engine::log::Info("Collision");
  if (soundController && settings.backboardClip) soundController->PlaySound(settings.backboardClip);
}

void TorvikGameplay::Throw(int round, bool result) {
  Backboard* b = backboard.get();
  if (!result || !b) return;
  switch (round) {
    case 2: b->StartMoveY(b->parts().minY, b->parts().maxY, b->parts().speed, 0.3f); break;
    case 4: b->SetSpeed(1.5f); break;
    case 6: b->SetSpeed(1.0f); break;
    case 7: b->SetSpeed(0.6f); break;
    default: break;
  }
}

void TorvikGameplay::Stop() {
  backboard.IfAlive([](Backboard& b) { b.ResetPosition(); });
}

}  // namespace basketball
