#include "minigames/soccer/ball_soccer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/names.h"
#include "minigames/soccer/pitch_tweens.h"
#include "minigames/soccer/soccer_game_controller.h"

namespace soccer {

namespace {
constexpr float kStillSpeed = 0.00001f;
// Where a ball is put from the second shot on: a narrow strip for Dunmo, the spot's line for the others.
constexpr float kDunmoSpread = 0.5f;
constexpr float kLeftmostSpot = -2.6f;
constexpr float kRightmostSpot = 3.0f;
constexpr float kSquash = 0.88f;
constexpr float kSquashSeconds = 0.06f;

glm::vec3 Bezier(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
  float u = 1.0f - t;
  return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}
}  // namespace

void BallEffects::ChangeBallColor(bool isGoal) {
  settings.ballView.IfAlive([&](engine::SpriteRenderer& r) { r.SetColor(isGoal ? settings.goalColor : settings.failColor); });
  SetActiveTrail(false);
}

void BallEffects::SetActiveTrail(bool state) {
  settings.trail.IfAlive([state](engine::ParticleEmitter& t) { state ? t.Play() : t.Stop(); });
}

void BallEffects::CreateCicle() {
  engine::log::Info("create green");
  if (!settings.circleTemplate) return;
  engine::Object& circle = engine::Instantiate(settings.circleTemplate, "Goal Circle");
  circle.transform().SetPosition(transform().position());
  circle.transform().SetLocalScale(transform().localScale());
  engine::Ref<engine::Object> held = circle;
  engine::tween::ScaleTo(circle.transform(), 1.0f, kCircleSeconds).Ease(engine::Ease::OutSine).OnComplete([held] {
    held.IfAlive([](engine::Object& o) { o.Destroy(); });
  });
  if (auto* picture = circle.GetInChildren<engine::SpriteRenderer>(true)) {
    engine::Ref<engine::SpriteRenderer> sprite = *picture;
    engine::tween::Value<float>(1.0f, 0.0f, kCircleSeconds, [sprite](float a) {
      sprite.IfAlive([a](engine::SpriteRenderer& r) { r.SetColor(r.color().WithAlpha(a)); });
    });
  }
}

void BallEffects::Reset() {
  settings.ballView.IfAlive([](engine::SpriteRenderer& r) { r.SetColor(engine::Color::White()); });
}

void BallEffects::SetActiveHand(bool state) {
  settings.handObject.IfAlive([state](engine::Object& o) { o.SetActive(state); });
}

float BallSoccer::CurveSeconds(float swipeDuration) {
  return std::clamp(kCurveTimePerSwipe * swipeDuration, kCurveShortest, kCurveLongest);
}

void BallSoccer::OnCreated() {
  _rigidbody = Get<engine::Rigidbody3D>();
  startPos = transform().position();
  startScale = transform().localScale();
  lastYPos = startPos.y;
}

void BallSoccer::OnActivated() {
  gameController.IfAlive([this](SoccerGameController& g) { stateListener = g.OnGameStateChanged.Add(*this, &BallSoccer::GameChangedHandler); });
}

void BallSoccer::OnDestroyed() {
  gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.Remove(stateListener); });
}

void BallSoccer::GameChangedHandler(SoccerGameState state) {
  if (state == SoccerGameState::ReadyToShoot) ResetBallState();
}

void BallSoccer::MousePressed() {
  // The ball answers the finger at once; the kick itself comes with the swipe.
  settings.ballEffects.IfAlive([](BallEffects& e) {
    e.parts().ballView.IfAlive([](engine::SpriteRenderer& r) {
      engine::tween::ScaleTo(r.transform(), kSquash, kSquashSeconds).Loops(2, engine::Loop::PingPong);
    });
  });
}

void BallSoccer::ThrowBall(glm::vec3 velocity, float swipeDuration) {
  SoccerGameController* game = gameController.get();
  if (!game || game->GameState() != SoccerGameState::ReadyToShoot || !_rigidbody) return;
  if (settings.ballFlyState == BallFly::Basic) {
    game->GameState(SoccerGameState::Playing);
    float vertical = std::clamp(velocity.y, kMinKick, kMaxKick);
    _rigidbody->SetKinematic(false);
    _rigidbody->AddForce(glm::vec3{velocity.x, vertical, vertical} * settings.throwCoef);
  } else {
    engine::PhysicsWorld* world = engine::PhysicsWorld::For(object());
    glm::vec3 at = transform().position();
    glm::vec2 aim{velocity.x, velocity.y};
    if (!world || glm::length(aim) <= kStillSpeed) return;
    engine::RaycastHit2D hit = world->Raycast({at.x, at.y}, glm::normalize(aim), kCurveRayLength, engine::LayerBit(settings.goalLayer));
    if (!hit.collider) return;
    game->GameState(SoccerGameState::Playing);
    _rigidbody->SetKinematic(true);
    BananaPath(at, {hit.point.x, hit.point.y, 0.0f}, swipeDuration);
  }
  settings.ballEffects.IfAlive([](BallEffects& e) {
    e.SetActiveTrail(true);
    e.SetActiveHand(false);
  });
}

void BallSoccer::BananaPath(glm::vec3 start, glm::vec3 end, float duration) {
  glm::vec3 p1{start.x + (end.x - start.x) / 3.0f, start.y + (end.y - start.y) / 6.0f, start.z};
  glm::vec3 p2{start.x + 2.0f * (end.x - start.x) / 3.0f, start.y + (end.y - start.y) / 3.0f, start.z};
  engine::Ref<BallSoccer> self = *this;
  descr = Track(engine::tween::Value<float>(0.0f, 1.0f, CurveSeconds(duration), [self, start, p1, p2, end](float t) {
                  self.IfAlive([&](BallSoccer& b) { b.transform().SetPosition(Bezier(start, p1, p2, end, t)); });
                }).OnComplete([self] {
                  StopRunningTweens();
                  self.IfAlive([](BallSoccer& b) { b.BallReflectSimulate(); });
                }))
              .id();
}

void BallSoccer::BallReflectSimulate() {
  StopRunningTweens();
  if (_rigidbody) _rigidbody->SetKinematic(false);
}

void BallSoccer::CalmDownBall() {
  if (!_rigidbody) return;
  _rigidbody->SetKinematic(true);
  _rigidbody->SetVelocity(glm::vec3{0.0f});
}

void BallSoccer::BallReflect(glm::vec2 normal) {
  if (!_rigidbody) return;
  glm::vec3 v3 = _rigidbody->velocity();
  glm::vec2 v{v3.x, v3.y};
  lastVelocity = v;
  float speed = glm::length(v);
  glm::vec2 d = speed > kStillSpeed ? v / speed : glm::vec2{0.0f};
  glm::vec2 n = glm::length(normal) > kStillSpeed ? glm::normalize(normal) : glm::vec2{0.0f};
  glm::vec2 out = speed * (d - 2.0f * glm::dot(d, n) * n);
  _rigidbody->SetVelocity({out.x, out.y, 0.0f});
}

void BallSoccer::GoalHandler(bool isGoal) {
  if (settings.ballFlyState == BallFly::Banana && _rigidbody) _rigidbody->SetKinematic(false);
  BallEffects* effects = settings.ballEffects.get();
  if (isGoal) {
    engine::tween::ScaleTo(transform(), kGoalShrink, kGoalShrinkSeconds);
    if (effects) effects->CreateCicle();
  }
  if (effects) effects->ChangeBallColor(isGoal);
}

void BallSoccer::ResetBallState() {
  engine::log::Info("Reset ball position");
  glm::vec3 at = startPos;
  if (settings.isResetPos && !isFirstShoot) {
    bool dunmo = gameController && gameController->currentCharacter() == foundation::CharactersName::Dunmo;
    at.x = dunmo ? engine::Rand().Range(-kDunmoSpread, kDunmoSpread) : engine::Rand().Range(kLeftmostSpot, kRightmostSpot);
  }
  if (_rigidbody) {
    _rigidbody->SetKinematic(true);
    _rigidbody->SetVelocity(glm::vec3{0.0f});
  }
  transform().SetPosition(at);
  transform().SetLocalScale(startScale);
  lastYPos = at.y;
  settings.ballEffects.IfAlive([](BallEffects& e) {
    e.Reset();
    e.SetActiveHand(true);
  });
  isFirstShoot = false;
}

void BallSoccer::Tick() {
  if (!gameController || gameController->GameState() != SoccerGameState::Playing) return;
  float y = transform().position().y;
  delta = lastYPos - y;
  lastYPos = y;
  transform().SetLocalScale(transform().localScale() + glm::vec3{delta * kShrinkPerRise});
}

void BallSoccer::PhysicsTick() {
  if (!_rigidbody || _rigidbody->isKinematic()) return;
  glm::vec3 v = _rigidbody->velocity();
  if (glm::length(v) > settings.maxSpeed) _rigidbody->SetVelocity(glm::normalize(v) * settings.maxSpeed);
}

}  // namespace soccer
