/*
 * Moves a ball between two physical states. Catch parents it to a hand as a kinematic, unsimulated
 * body, and ThrowRigidbody makes it dynamic again and pushes it.
 */
#include "minigames/basketball/ball.h"

namespace basketball {

namespace {
// Compared with a squared speed, so it stands for a speed of 0.00001.
constexpr float kAtRest = 1e-10f;
}

void HandFollower::LateTick() {
  if (engine::Object* s = target.get()) transform().SetPosition(s->transform().position() + translationOffset);
}

void Ball::OnCreated() { rigidbody = Get<engine::Rigidbody2D>(); }

void Ball::ThrowRigidbody(engine::Object* newParent, glm::vec2 force, bool pass) {
  engine::Rigidbody2D* body = rigidbody.get();
  if (!body) return;
  glm::vec2 v = body->velocity();
  // A ball already in motion ignores the throw, so a second call adds no force.
  if (glm::dot(v, v) >= kAtRest) return;
  isHitted = false;
  isPass = pass;
  body->SetBodyType(engine::BodyType::Dynamic);
  body->SetSimulated(true);
  body->AddForce(force);
  object().SetParent(newParent, true);
}

void Ball::Catch(engine::Object& parent, glm::vec2 handPosition) {
  isPass = false;
  BallCatched();
  if (engine::Rigidbody2D* body = rigidbody.get()) {
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SetSimulated(false);
    body->SetVelocity({0.0f, 0.0f});
  }
  object().SetParent(&parent, true);
  transform().SetLocalPosition({handPosition.x, handPosition.y, 0.0f});
}

void Ball::Destroy() {
  if (isPass && PassFailed.count() > 0) PassFailed();
  engine::Component::Destroy();
}

}  // namespace basketball
