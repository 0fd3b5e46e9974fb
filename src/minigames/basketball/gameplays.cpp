/*
 * Runs the court's moving parts and the rules, one set per friend, that bring them in as hits add
 * up. Init gives a variant its target through a dynamic_cast, then Throw or StartRound picks a
 * step by the hit count, and Stop winds things down. New steps come only on a hit: a miss leaves
 * the count as it was, so the same case would otherwise run again. Targets are held as Refs and
 * looked up at each use, so one that has gone is passed over.
 */
#include "minigames/basketball/gameplays.h"

#include <string>

#include "characters/views/character_blueprint.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace basketball {

// `speed` is seconds a leg, so a smaller number slides faster. The first move goes to `to` alone,
// and its completion starts the endless loop: from -1.2 to 0.6 with speed 2 and factor 0.3, it
// takes 0.6 s to get there, then 2 s each way. Only the loop's id is kept in moveTween, so
// moving() is false during the first move.
void Movement::StartMoveY(float from, float to, float speed, float speedToStartPoint) {
  // The move can outlast this component, so the callback holds a Ref and checks it instead of
  // capturing `this`.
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

// Kept in world space for ResetPosition, while the slides work in local height.
void Backboard::OnSceneStart() {
  glm::vec3 at = transform().position();
  startPosition = {at.x, at.y};
}

void Backboard::ResetPosition() { transform().SetPosition({startPosition.x, startPosition.y, 0.0f}); }

void Backboard::OnCollisionEnter(const engine::Collision&) {
  engine::log::Info("Collision");
  if (soundController && settings.backboardClip) soundController->PlaySound(settings.backboardClip);
}

void Obstacle::StartMove() {
  // Dunmo's game asks for movement on the fourth hit and again on the sixth; a blocker already
  // looping must not get a second slide on top.
  if (moving()) return;
  // The slide is measured from the present height: at 0.5, with moveY 1.2 and speed 1.4, it
  // reaches 1.7 in 2.1 s, then takes 1.4 s a leg.
  float h = transform().localPosition().y;
  StartMoveY(h, h + moveY, speed, 1.5f);
}

void Obstacle::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider) return;
  if (Ball* ball = c.collider->object().Get<Ball>()) ball->IsHit(true);
}

// A local place: the area runs right and up from the controller's origin and is not centred on it.
glm::vec3 ObstacleController::RandomPlace() const {
  return {engine::Rand().Range(0.0f, settings.bounds.x), engine::Rand().Range(0.0f, settings.bounds.y), 0.0f};
}

void ObstacleController::CreateObstacle() {
  engine::log::Info("Create obstacles");
  if (!settings.obstacle) return;
  engine::Object& made = engine::Instantiate(settings.obstacle, "Blocker " + std::to_string(obstacles.size() + 1), &object());
  glm::vec3 at = RandomPlace();
  // A later blocker stands 1 to the right of the first and keeps its own random height: first at x
  // 0.4, this one at 1.4.
  if (!obstacles.empty() && obstacles.front()) {
    float first = obstacles.front()->transform().localPosition().x;
    engine::log::Info("{}", first);
    at.x = first + 1.0f;
    engine::log::Info("New x is {}", at.x);
  }
  made.transform().SetLocalPosition(at);
  if (auto* o = made.Get<Obstacle>()) obstacles.emplace_back(*o);
  settings.physicsSimulation.IfAlive([&](PhysicsSimulation& p) {
    if (engine::Object* copy = p.CopyObstacle(made)) fakeObstacles.emplace_back(*copy);
  });
}

void ObstacleController::RePositionObstacles() {
  for (size_t i = 0; i < obstacles.size(); ++i) {
    Obstacle* o = obstacles[i].get();
    // A dead entry is skipped but still counted, so `i` keeps matching the order in which the
    // blockers were made.
    if (!o) continue;
    o->transform().SetLocalPosition(RandomPlace());
    glm::vec3 world = o->transform().position();
    settings.physicsSimulation.IfAlive([&](PhysicsSimulation& p) { p.MoveObstacle(static_cast<int>(i), world); });
  }
}

void ObstacleController::StartMovement() {
  for (auto& o : obstacles) o.IfAlive([](Obstacle& ob) { ob.StartMove(); });
  settings.physicsSimulation.IfAlive([](PhysicsSimulation& p) { p.StartMoveObstable(); });
}

void ObstacleController::StopMovement() {
  for (auto& o : obstacles) {
    o.IfAlive([](Obstacle& ob) {
      ob.StopMove();
      ob.object().Destroy();
    });
  }
  for (auto& f : fakeObstacles) f.IfAlive([](engine::Object& ob) { ob.Destroy(); });
  obstacles.clear();
  fakeObstacles.clear();
}

void DunmoGameplay::StartRound(int countHit, bool result) {
  engine::log::Info("Start round");
  ObstacleController* blockers = blockerController.get();
  if (!blockers) return;
  // Done after a miss too, and before the switch, so a new blocker is spaced from the first one's
  // fresh place and a starting slide begins at the fresh height.
  blockers->RePositionObstacles();
  if (!result) return;
  switch (countHit) {
    case 2: blockers->CreateObstacle(); break;
    case 4: blockers->StartMovement(); break;
    case 6:
      blockers->StartMovement();
      blockers->CreateObstacle();
      break;
    default: break;
  }
}

void DunmoGameplay::Stop() {
  blockerController.IfAlive([](ObstacleController& b) { b.StopMovement(); });
}

void JelvyGameplay::Init(IGameplayItem* item) {
  pathController = dynamic_cast<CharacterPathController*>(item);
  glm::vec3 at = transform().position();
  startPosition = {at.x, at.y};
}

engine::Animator* JelvyGameplay::CharacterAnimator() const {
  CharacterController* c = characterController_.get();
  return c ? c->animator() : nullptr;
}

void JelvyGameplay::Throw(int round, bool result) {
  if (!result) return;
  if (round <= 1) {
    if (engine::Animator* a = CharacterAnimator()) {
      a->SetBool("flying", false);
      a->ResetTrigger("start_flying");
    }
    return;
  }
  switch (round) {
    case 2:
      StartFly();
      pathController.IfAlive([](CharacterPathController& t) { t.TurnOffMovement(); });
      break;
    case 4: SetSpeed(4.5f); break;
    case 6: SetSpeed(5.5f); break;
    case 7: SetSpeed(6.5f); break;
    default: break;
  }
}

// The path mover is fetched only here, so SetSpeed and Stop have no effect on a friend who has not
// flown yet.
void JelvyGameplay::StartFly() {
  if (CharacterPathController* t = pathController.get()) pathMover = t->GetCharacterMovementData();
  pathMover.IfAlive([](PathMover& m) { m.StartMoving(); });
  if (engine::Animator* a = CharacterAnimator()) {
    a->SetBool("flying", true);
    a->SetTrigger("start_flying");
  }
}

void JelvyGameplay::SetSpeed(float speed) {
  pathMover.IfAlive([speed](PathMover& m) { m.SetSpeed(speed); });
}

// She isn't halted in mid-air: a listener waits for waypoint 0, where her path begins, and
// `landing` keeps its id for removal.
void JelvyGameplay::Stop() {
  pathMover.IfAlive([this](PathMover& m) { landing = m.OnWaypoint.Add(*this, &JelvyGameplay::StopOnInitialWaypoint); });
}

void JelvyGameplay::StopOnInitialWaypoint(int index) {
  if (index != 0) return;
  engine::Ref<JelvyGameplay> self = *this;
  // Handed to a zero-delay call because this runs inside OnWaypoint's own callback, and the work
  // removes a listener from that event.
  engine::tween::DelayedCall(0.0f, [self] {
    self.IfAlive([](JelvyGameplay& j) {
      j.pathMover.IfAlive([&](PathMover& m) {
        m.StopMoving();
        m.OnWaypoint.Remove(j.landing);
      });
      if (engine::Animator* a = j.CharacterAnimator()) {
        a->SetTrigger("stop_flying");
        a->SetBool("flying", false);
      }
    });
  });
}

void TorvikGameplay::Throw(int round, bool result) {
  Backboard* b = backboard.get();
  if (!result || !b) return;
  // Leg times in seconds, falling from the board's own speed to 1.5, 1.0 and 0.6; counts between
  // the cases keep the current pace.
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

void DabbitGameplay::Init(IGameplayItem* item) {
  zindleFox = dynamic_cast<ZindleFox*>(item);
  ZindleFox* fox = zindleFox.get();
  if (!fox) return;
  fox->Show();
  fox->StartRound(0);
  if (minigames::Helper* hint = fox->Pointer()) hint->Show(false);
}

// The fox's round and the walk back to the start follow every ball; only the unlocks below need a
// hit.
void DabbitGameplay::Throw(int round, bool result) {
  engine::log::Info("Throw is done = {}", round);
  zindleFox.IfAlive([round](ZindleFox& f) { f.StartRound(round); });
  CharacterController* carrier = character.get();
  if (carrier) carrier->MoveToStartPosition();
  if (!result) return;
  switch (round) {
    case 2:
      if (ZindleFox* fox = zindleFox.get(); fox && fox->ZindleBlueprint()) fox->ZindleBlueprint()->SetAnimatorTrigger("Devil", false);
      if (carrier) carrier->SetActiveMovementButtons(true);
      break;
    case 4:
      // Top is `from` and bottom is `to`, so the board first goes down, in 1.2 s, then loops
      // between -1.0 and 0.9.
      backboard.IfAlive([](Backboard& b) { b.StartMoveY(kBoardTop, kBoardBottom, kBoardLeg, 1.0f); });
      if (carrier) carrier->SetActiveJumpButton(true);
      break;
    case 6: backboard.IfAlive([](Backboard& b) { b.SetSpeed(kBoardFastLeg); }); break;
    default: break;
  }
}

void DabbitGameplay::Stop() {
  zindleFox.IfAlive([](ZindleFox& f) { f.StopGameplay(); });
  character.IfAlive([](CharacterController& c) {
    c.MoveToStartPosition();
    c.SetActiveMovementButtons(false);
    c.SetActiveJumpButton(false);
  });
}

}  // namespace basketball
