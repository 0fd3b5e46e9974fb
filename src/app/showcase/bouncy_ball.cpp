/*
 * Ties a physics body to three separate picture objects. LateTick copies the body's place and
 * angle to them, while landings squash the look object through a tween and taps give the body a
 * new velocity. LateTick leaves the look's scale alone, so the two do not fight.
 */
#include "app/showcase/bouncy_ball.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"

namespace app {

void BouncyBall::LateTick() {
  glm::vec3 p = transform().position();
  settings.look->transform().SetPosition(p);
  settings.spin->transform().SetLocalAngle(transform().localAngle());
  // The shadow shrinks and fades as the ball rises.
  float height = std::max(0.0f, p.y - settings.radius - settings.ground);
  // At a height of 3 this gives 0.64; from about 5.4 up it stays at 0.35.
  float s = std::clamp(1.0f - height * 0.12f, 0.35f, 1.0f);
  settings.shadow->transform().SetPosition({p.x, settings.ground, p.z});
  settings.shadow->transform().SetLocalScale({s * 1.3f, s, 1.0f});
}

void BouncyBall::OnCollisionEnter(const engine::Collision& c) {
  float impact = std::abs(c.relativeVelocity.y);
  // Only vertical speed counts, so rolling and sideways knocks against the street's ends make no
  // bounce.
  if (impact < 1.0f) return;
  ++bounceCount;
  // A harder landing squashes more; the squash happens round the ground under the ball.
  float amount = std::clamp(impact * 0.04f, 0.06f, 0.22f);
  // An impact of 5 gives 0.2: the look goes to 1.2 wide and 0.8 high.
  auto& look = settings.look->transform();
  engine::tween::Cancel(squash);
  // A squash cut short leaves its scale behind, so the next one starts again from 1.
  look.SetLocalScale(1.0f);
  squash = engine::tween::Sequence()
               .Append(engine::tween::ScaleTo(look, glm::vec3(1.0f + amount, 1.0f - amount, 1.0f), 0.05f).Ease(engine::Ease::OutQuad))
               .Append(engine::tween::ScaleTo(look, glm::vec3(1.0f, 1.0f, 1.0f), 0.16f).Ease(engine::Ease::OutBack))
               .id();
  if (auto* audio = engine::AudioSystem::Find()) {
    audio->PlayClipAtPoint(audio->Clip("pop"), transform().position(), std::clamp(impact / 8.0f, 0.3f, 1.0f));
  }
}

void BouncyBall::OnPointerClick(engine::PointerEventData&) {
  auto* body = Get<engine::Rigidbody2D>();
  if (!body) return;
  // The upward speed is replaced, not added to, so quick taps do not pile up. Sideways speed
  // settles towards 2.4, since half of 2.4 plus 1.2 is 2.4 again.
  body->SetVelocity({body->velocity().x * 0.5f + 1.2f, settings.kick});
  body->AddTorque(-40.0f, engine::ForceMode2D::Impulse);
  if (auto* audio = engine::AudioSystem::Find()) audio->PlayClipAtPoint(audio->Clip("tap"), transform().position(), 1.0f);
}

}  // namespace app
