/*
 * Makes a ball in a hand, aims it and throws it with a single push of force. A round starts with
 * InstantiateBall, which ties the ball to the hand and allows throwing; StartMove then swings the
 * height of `velocity`, and the child's thrower flies a copy of the ball in a second physics world
 * after each step to place the dots. ThrowBall ends the aiming and marks the ball, but the ball
 * leaves the hand later, when the animator's release event reaches ThrowAnimationCompleted. Aiming
 * routines are kept in `movesPath`, so that StopAiming can end them together.
 */
#include "minigames/basketball/thrower.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/basketball/gameplays.h"

namespace basketball {

namespace {
constexpr float kGrowSeconds = 0.5f;

engine::PhysicsSystem* Physics() { return engine::PhysicsSystem::Current(); }
}  // namespace

// Adds the straight legs between waypoints; the modulo brings the last one back to the first. A
// square of side 2 gives 8, so at speed 4 a lap lasts 2 seconds.
float PathMover::Length() const {
  float length = 0.0f;
  const auto& w = settings.waypoints;
  for (size_t i = 0; i < w.size(); ++i) length += glm::distance(w[i], w[(i + 1) % w.size()]);
  return length;
}

bool PathMover::moving() const { return path != 0 && engine::tween::IsRunning(path); }

void PathMover::StartMoving() {
  // The negated comparison also turns away a NaN speed, which `speed <= 0` would let through to
  // the division below.
  if (moving() || settings.waypoints.size() < 2 || !(settings.speed > 0.0f)) return;
  std::vector<glm::vec3> rest(settings.waypoints.begin() + 1, settings.waypoints.end());
  // The callback outlives this call, so it holds a handle and does nothing once the mover is gone.
  engine::Ref<PathMover> self = *this;
  path = engine::tween::MovePath(transform(), rest, Length() / settings.speed, engine::PathSettings{.type = engine::PathType::CatmullRom, .closed = true, .local = true})
             .Loops(-1)
             .OnWaypoint([self](int index) { self.IfAlive([index](PathMover& m) { m.OnWaypoint(index); }); })
             .id();
}

void PathMover::StopMoving() {
  if (path != 0) engine::tween::Cancel(path);
  path = 0;
}

void PathMover::SetSpeed(float speed) {
  if (!(speed > 0.0f)) return;
  settings.speed = speed;
  // A lap takes its length over the speed.
  if (moving()) engine::tween::SetLegDuration(path, Length() / speed);
}

void PathPresenter::OnCreated() {
  for (size_t i = 0; i < object().childCount(); ++i) points.emplace_back(object().child(i));
}

// Constant-acceleration motion: from (0, 0) at velocity (2, 5) under gravity (0, -10), t = 1 gives
// (2, 0).
glm::vec2 PathPresenter::GetPathPoint(glm::vec2 startPoint, glm::vec2 startVelocity, float t, glm::vec2 gravity) {
  return startPoint + startVelocity * t + gravity * t * t * 0.5f;
}

void PathPresenter::Show(glm::vec2 velocity) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::For(object());
  glm::vec2 gravity = world ? world->gravity() : glm::vec2{0.0f, -engine::kStandardGravity};
  glm::vec3 at = transform().position();
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Object* point = points[i].get();
    if (!point) continue;
    if (!point->activeSelf()) point->SetActive(true);
    // `distanceFromPoints` is hundredths of a second between dots: at 10, dot 3 stands where the
    // ball would be after 0.3 s.
    float t = static_cast<float>(i) * static_cast<float>(distanceFromPoints) / 100.0f;
    glm::vec2 p = GetPathPoint({at.x, at.y}, velocity, t, gravity);
    point->transform().SetPosition({p.x, p.y, 0.0f});
  }
}

void PathPresenter::Hide() {
  for (auto& p : points) p.IfAlive([](engine::Object& o) { o.SetActive(false); });
}

void PhysicsSimulation::OnCreated() {
  for (size_t i = 0; i < object().childCount(); ++i) {
    engine::Object& marker = object().child(i);
    marker.SetActive(false);
    ballPoints.emplace_back(marker);
  }
  currentScene = &object().scene();
  if (auto* physics = Physics()) {
    currentPhysicsScene = &physics->world();
    // The visible court is stepped here, so that the copies' world is stepped only by the aim.
    physics->SetAutoSimulation(false);
  }
  settings.prediction.IfAlive([this](engine::SeparatePhysicsWorld& w) {
    predictionScene = w.object();
    predictionPhysicsScene = &w.world();
  });
}

// Gives back the stepping that OnCreated took over; otherwise the court's world would stand still
// once PhysicsTick is gone.
void PhysicsSimulation::OnDestroyed() {
  if (auto* physics = Physics()) physics->SetAutoSimulation(true);
}

void PhysicsSimulation::PhysicsTick() {
  if (currentPhysicsScene) currentPhysicsScene->Step(engine::Time::fixedDelta());
}

void PhysicsSimulation::HideLine() {
  settings.lineRenderer.IfAlive([](engine::LineRenderer& l) { l.points.resize(2); });
}

void PhysicsSimulation::SetActiveLine(bool) {
  for (auto& m : ballPoints) m.IfAlive([](engine::Object& o) { o.SetActive(false); });
}

int PhysicsSimulation::shownMarkers() const {
  int n = 0;
  for (const auto& m : ballPoints) n += m && m->activeSelf() ? 1 : 0;
  return n;
}

// Flies the whole path within this call, while the court's own world stands still. Each point is
// the copy's position after one fixed step: with steps of 0.02 s, 70 points cover 1.4 s. When a
// world or the template is missing, `points` is left empty and the dots stay as they were.
void PhysicsSimulation::SimulatePath(const engine::Template& subject, glm::vec3 currentPosition, glm::vec3 force) {
  points.clear();
  engine::Object* prediction = predictionScene.get();
  if (!prediction || !predictionPhysicsScene || !currentPhysicsScene || !subject) return;
  engine::Object& dummy = engine::Instantiate(subject, "Dummy", prediction);
  dummy.transform().SetPosition(currentPosition);
  if (auto* body = dummy.Get<engine::Rigidbody2D>()) {
    body->SetBodyType(engine::BodyType::Dynamic);
    body->SetSimulated(true);
    body->AddForce({force.x, force.y});
  }
  for (int i = 0; i < settings.countPoints; ++i) {
    predictionPhysicsScene->Step(engine::Time::fixedDelta());
    glm::vec3 p = dummy.transform().position();
    points.emplace_back(p.x, p.y);
  }
  size_t marker = 0;
  // With 70 points the dots take indices 10, 20 and so on up to 60, six in all; having fewer dots
  // ends the row early.
  for (size_t i = kMarkEvery; i < points.size() && marker < ballPoints.size(); i += kMarkEvery, ++marker) {
    ballPoints[marker].IfAlive([&](engine::Object& o) {
      if (!o.activeSelf()) o.SetActive(true);
      o.transform().SetPosition({points[i].x, points[i].y, 0.0f});
    });
  }
  // Removed at once, because the next swing step flies another copy in this same world and must
  // not meet this one.
  dummy.DestroyImmediate();
}

engine::Object* PhysicsSimulation::CopyObstacle(engine::Object& obstacle) {
  engine::Object* prediction = predictionScene.get();
  if (!prediction) return nullptr;
  glm::vec3 at = obstacle.transform().position();
  engine::Object& copy = obstacle.scene().Clone(obstacle, prediction);
  copy.transform().SetPosition(at);
  // Only the pictures are switched off; the rest of the copy stays for the predicted ball to hit.
  for (auto* sprite : copy.GetAllInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
  dummyObstacles.emplace_back(copy);
  return &copy;
}

void PhysicsSimulation::CopyAllObstacles() {
  for (auto& o : settings.obstacles) o.IfAlive([this](engine::Object& ob) { CopyObstacle(ob); });
}

void PhysicsSimulation::MoveObstacle(int index, glm::vec3 position) {
  engine::log::Info("Index {}, position ({}, {}, {})", index, position.x, position.y, position.z);
  // `index` counts the copies in the order CopyObstacle made them; one out of range is logged and
  // otherwise ignored.
  if (index < 0 || index >= static_cast<int>(dummyObstacles.size())) return;
  dummyObstacles[static_cast<size_t>(index)].IfAlive([&](engine::Object& o) { o.transform().SetPosition(position); });
}

void PhysicsSimulation::StartMoveObstable() {
  for (auto& o : dummyObstacles) o.IfAlive([](engine::Object& ob) {
    if (auto* movement = ob.Get<Obstacle>()) movement->StartMove();
  });
}

void PhysicsSimulation::Clear() {
  for (auto& o : dummyObstacles) o.IfAlive([](engine::Object& ob) { ob.Destroy(); });
  dummyObstacles.clear();
}

void Thrower::Init(foundation::AudioService& audio) {
  soundController = audio;
  throwEnabled_ = false;
}

void Thrower::InstantiateBall() {
  if (Ball* previous = thowerBall.get()) {
    // A thrown ball that neither went in nor touched the floor by now is a miss.
    if (!previous->IsGoal() && !previous->IsCollide()) DestroyPreviosBall();
    previous->object().Destroy();
    thowerBall = nullptr;
  }
  // Raised before the new ball is made, and even without a template, so listeners cannot reach the
  // new ball through ball() yet.
  BallCreated();
  if (!settings.ballTemplate) return;
  engine::Object& made = engine::Instantiate(settings.ballTemplate, "Ball", &object());
  made.transform().SetLocalPosition(settings.offset);
  ball_ = made.Get<Ball>();
  if (auto* body = made.Get<engine::Rigidbody2D>()) {
    // A held ball stays out of the simulation, so gravity cannot pull it from the hand.
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SetSimulated(false);
  }
  glm::vec3 size = made.transform().localScale();
  made.transform().SetLocalScale(0.0f);
  engine::tween::ScaleTo(made.transform(), size, kGrowSeconds).Ease(engine::Ease::OutBack);
  AttachBallToCharacter(nullptr);
  engine::Object* at = settings.pointerPos.get();
  minigames::Helper* hint = settings.pointer.get();
  engine::Camera* camera = engine::Camera::main();
  if (at && hint && camera) hint->SetHint(camera->WorldToScreenPoint(at->transform().position()), "clickBall");
}

// With null it attaches the ball already in `ball_`. A ball that has a follower gets it pointed at
// the current hand again instead of a second one.
void Thrower::AttachBallToCharacter(Ball* given) {
  if (given) ball_ = given;
  Ball* b = ball_.get();
  if (!b) return;
  HandFollower* follower = b->Get<HandFollower>();
  if (!follower) follower = &b->object().Add<HandFollower>();
  follower->SetSource(hand.get(), settings.offset);
  follower->SetEnabled(true);
  ballPositionConstraint = follower;
  throwEnabled_ = true;
}

// Does not launch anything: clearing the flag blocks a second throw until another ball is
// attached, and the ball stays in hand until ThrowAnimationCompleted.
void Thrower::ThrowBall(bool isPass, float) {
  if (!throwEnabled_) return;
  throwEnabled_ = false;
  settings.pointer.IfAlive([](minigames::Helper& h) { h.Show(false); });
  if (Ball* b = ball_.get()) b->IsPass(isPass);
}

// Reached through the animator's release event. The push is read here and not in ThrowBall, so
// `velocity` must hold still in between; the swinging throwers stop their aiming in ThrowBall for
// that.
void Thrower::ThrowAnimationCompleted() {
  HandFollower* constraint = ballPositionConstraint.get();
  Ball* b = ball_.get();
  if (!constraint || !b) return;
  if (soundController && settings.throwClip) soundController->PlaySound(settings.throwClip);
  thowerBall = *b;
  b->ThrowRigidbody(settings.newParent.get(), velocity, b->IsPass());
  constraint->SetEnabled(false);
  if (float seconds = UnresolvedAfter(); seconds > 0.0f) StartRoutine(WatchThrown(*b, b->IsPass(), seconds));
}

engine::Routine Thrower::WatchThrown(engine::Ref<Ball> thrownBall, bool pass, float seconds) {
  co_await engine::Seconds{seconds};
  // The ball may have been destroyed during the wait, so the handle is looked up afresh. `pass`
  // keeps the flag from the release: a pass whose flag has since cleared was caught.
  Ball* b = thrownBall.get();
  // In, down, or (for a pass) caught: the ball has had its result.
  if (!b || b->IsGoal() || b->IsCollide() || (pass && !b->IsPass())) co_return;
  BallUnresolved();
  b->object().Destroy();
}

void Thrower::CalculatePath() {
  // Force times one fixed step over mass is the velocity gained: 200 for 0.02 s on mass 1 gives 4
  // units a second.
  settings.pathPresenter.IfAlive([this](PathPresenter& p) { p.Show(velocity * engine::Time::fixedDelta() / settings.ballMass); });
}

engine::Routine Thrower::SwingPush(engine::Ref<PhysicsSimulation> prediction, float speed, bool whileHeld) {
  prediction.IfAlive([](PhysicsSimulation& p) { p.StartRound(); });
  for (;;) {
    // Each leg is a routine of its own, so its handle is kept beside this loop's for StopAiming to
    // stop both. A push that starts at minY ends the first downward leg at once.
    engine::RoutineHandle down = StartRoutine(MovePath(minY, {0.0f, -1.0f}, speed, whileHeld));
    movesPath.push_back(down);
    co_await down;
    engine::RoutineHandle up = StartRoutine(MovePath(maxY, {0.0f, 1.0f}, speed, whileHeld));
    movesPath.push_back(up);
    co_await up;
    if (whileHeld && !ball()) co_return;
  }
}

engine::Routine Thrower::MovePath(float targetY, glm::vec2 direction, float speed, bool whileHeld) {
  if (whileHeld && !ball()) co_return;
  // The rounded height is compared, so `targetY` must be a whole number and `speed` positive, or
  // the leg might not end.
  while (std::nearbyint(velocity.y) != targetY) {
    float next = velocity.y + speed * direction.y;
    // A step that would pass the bound stops on it.
    if ((direction.y > 0.0f && next > targetY) || (direction.y < 0.0f && next < targetY)) next = targetY;
    velocity.y = next;
    OnPushStep();
    co_await engine::Seconds{kSwingStep};
  }
}

void CharacterPathController::OnSceneStart() {
  cachedDistanceToBackboard = DistanceToBackboard();
  engine::log::Info("Start game = {}", cachedDistanceToBackboard);
  // With the default push of 200 the height swings between 200 and 350.
  minY = aim.currentVelocity.y;
  maxY = aim.currentVelocity.y + kSwingRange;
  settings.pathPresenter.IfAlive([this](PathPresenter& p) { p.transform().SetPosition(p.transform().position() + settings.offset); });
}

// A backboard missing from the start gives 0 both in OnSceneStart and in StartMove, so the push is
// not softened.
float CharacterPathController::DistanceToBackboard() const {
  engine::Object* board = aim.backboard.get();
  return board ? glm::distance(transform().position(), board->transform().position()) : 0.0f;
}

void CharacterPathController::StartMove() {
  OnStartRound();
  if (movePath) {
    velocity = aim.currentVelocity;
    // Standing nearer than at the start weakens the sideways push: with the default 200, 2 units
    // closer gives 200 - 20 * 2 = 160. Standing farther away leaves it at 200.
    float closer = cachedDistanceToBackboard - DistanceToBackboard();
    if (closer > 0.0f) velocity.x = aim.currentVelocity.x - kCloserSofter * closer;
    aim.predictionTrajectory.IfAlive([](PhysicsSimulation& p) { p.SetActiveLine(false); });
    movesPath.push_back(StartRoutine(StartMovePath()));
  } else {
    velocity = {aim.currentVelocity.x, aim.currentVelocity.y + kFixedLift};
    Predict();
  }
}

void CharacterPathController::Predict() {
  Ball* b = ball();
  PhysicsSimulation* prediction = aim.predictionTrajectory.get();
  if (!prediction) return;
  glm::vec3 from = b ? b->transform().position() : transform().position() + settings.offset;
  prediction->SimulatePath(settings.ballTemplate, from, {velocity.x, velocity.y, 0.0f});
}

engine::Routine CharacterPathController::StartMovePath() {
  co_await engine::Seconds{kSwingStart};
  engine::RoutineHandle swing = StartRoutine(SwingPush(aim.predictionTrajectory, aim.speed, true));
  movesPath.push_back(swing);
  co_await swing;
}

void CharacterPathController::ThrowBall(bool isPass, float delay) {
  if (!ThrowEnabled()) return;
  Thrower::ThrowBall(isPass, delay);
  if (!ball()) return;
  Stop();
  aim.predictionTrajectory.IfAlive([](PhysicsSimulation& p) { p.SetActiveLine(false); });
  OnThrow();
  // Queued after Stop, which would otherwise end this routine along with the aiming.
  if (autoGenerateBall) movesPath.push_back(StartRoutine(WaitStart()));
}

engine::Routine CharacterPathController::WaitStart() {
  co_await engine::Seconds{aim.waitNextRound};
  InstantiateBall();
  StartMove();
}

// `velocity` is left alone, so the last aimed push remains for the release.
void Thrower::StopAiming(std::vector<engine::RoutineHandle>& moves, const engine::Ref<PhysicsSimulation>& prediction) {
  for (auto& r : moves) StopRoutine(r);
  moves.clear();
  settings.pathPresenter.IfAlive([](PathPresenter& p) { p.Hide(); });
  prediction.IfAlive([](PhysicsSimulation& p) { p.HideLine(); });
}

void CharacterPathController::Stop() { StopAiming(movesPath, aim.predictionTrajectory); }

void CharacterPathController::Clear() {
  ball_.IfAlive([](Ball& b) { b.object().Destroy(); });
  Stop();
  aim.predictionTrajectory.IfAlive([](PhysicsSimulation& p) { p.Clear(); });
}

void CharacterPathController::AddBall(Ball& newBall) {
  ball_ = newBall;
  StartMove();
}

// With `autoGenerate` false nothing happens here, not even the audio is stored. Once
// `autoGenerateBall` is set, UnresolvedAfter returns 0 and making the next ball does the miss
// check in place of WatchThrown.
void CharacterPathController::StartGame(bool autoGenerate, foundation::AudioService& audio) {
  if (!autoGenerate) return;
  soundController = audio;
  InstantiateBall();
  StartMove();
  autoGenerateBall = true;
}

void CharacterPathController::TurnOffMovement() {
  engine::log::Info("Turn off movement");
  movePath = false;
  velocity = {aim.currentVelocity.x + kFixedReach, aim.currentVelocity.y};
}

void PathController::Init(bool autoGenerate) {
  // Set before the early return, as a swing started through AddBall needs the bounds too.
  minY = aim.currentVelocity.y;
  maxY = aim.currentVelocity.y + CharacterPathController::kSwingRange;
  if (!autoGenerate) return;
  InstantiateBall();
  StartMove();
  autoGenerateBall = true;
}

void PathController::StartMove() {
  velocity = aim.currentVelocity;
  // `whileHeld` is false, so losing the ball does not end this swing; Stop does.
  movesPath.push_back(StartRoutine(SwingPush(aim.predictionTrajectory, aim.speed, false)));
}

void PathController::ThrowBall(bool isPass, float delay) {
  if (!ThrowEnabled()) return;
  Thrower::ThrowBall(isPass, delay);
  if (!ball()) return;
  Stop();
  StartRound();
  if (autoGenerateBall) movesPath.push_back(StartRoutine(WaitStart()));
}

engine::Routine PathController::WaitStart() {
  co_await engine::Seconds{kNextBallSeconds};
  InstantiateBall();
  StartMove();
}

void PathController::Stop() { StopAiming(movesPath, aim.predictionTrajectory); }

void PathController::AddBall(Ball& newBall) {
  ball_ = newBall;
  StartMove();
}

void BasketBallAnimatorEvents::OnCreated() {
  if (auto* events = Get<characters::CharacterAnimatorEvents>())
    events->specialEvent.Add(*this, [this](characters::CharacterAnimatorEvents::EventName n) { AnimatorEvent(n); });
}

void BasketBallAnimatorEvents::AnimatorEvent(characters::CharacterAnimatorEvents::EventName eventName) {
  // Other animation events arrive through the same subscription and must not release the ball.
  if (eventName != characters::CharacterAnimatorEvents::EventName::Release_Ball) return;
  target.IfAlive([](basketball::Thrower& t) { t.ThrowAnimationCompleted(); });
}

}  // namespace basketball
