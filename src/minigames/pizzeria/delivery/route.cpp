/*
 * Drives the route by trigger contacts with the rider. An obstacle hit passes as an event from
 * ObstacleRunner through PointLine to ObstacleSpawner, which counts it, while the rider is told
 * directly to stop. Corners realign and turn the rider, and the door stops it, plays the handover
 * and after a delay calls the rider's OnGameFinished. The result view then reports back through
 * ExitGame, which leaves the delivery.
 */
#include "minigames/pizzeria/delivery/route.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/physics3d.h"
#include "characters/needs/characters_needs_controller.h"
#include "foundation/names.h"
#include "foundation/scene/scene_names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/result_view.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"

namespace pizzeria {

using foundation::CharactersName;

RunnerDelivery* RiderOf(engine::Collider3D& other) { return other.object().GetInParent<RunnerDelivery>(); }

// ---- Obstacles ----

void ObstacleRunner::OnTriggerEnter3D(engine::Collider3D& other) {
  if (RunnerDelivery* rider = RiderOf(other)) {
    CharacterCollide();
    rider->CollideWithObstacle(transform().position());
  }
  // Whatever ran into it, it is out of the way now.
  object().SetActive(false);
}

engine::Routine ObstacleRunner::HideObstacle() {
  co_await engine::Seconds(kHideAfter);
  object().SetActive(false);
}

void PointLine::OnCreated() {
  points.clear();
  for (size_t i = 0; i < object().childCount(); ++i) points.emplace_back(object().child(i));
}

void PointLine::CreateObstacles(const std::vector<engine::Template>& obstacles, int count) {
  if (obstacles.empty()) return;
  auto& random = engine::Engine::Current().random();
  // Ends early once the points run out: five obstacles asked of three points gives three.
  for (int i = 0; i < count && !points.empty(); ++i) {
    size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(points.size())));
    size_t kind = static_cast<size_t>(random.Range(0, static_cast<int>(obstacles.size())));
    engine::Object& point = *points[at];
    engine::Object& made = scene().Instantiate(obstacles[kind], "Obstacle", &point);
    if (auto* obstacle = made.Get<ObstacleRunner>()) {
      obstacle->CharacterCollide.Add(*this, [this] { CharacterCollide(); });
    }
    // A used point leaves the list, so no two obstacles share one, and a later call draws from
    // what is left.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

void ObstacleSpawner::OnCreated() {
  lines.clear();
  for (size_t i = 0; i < object().childCount(); ++i) {
    if (auto* line = object().child(i).Get<PointLine>()) {
      lines.emplace_back(*line);
      // Subscribed once when the spawner is created, before any obstacle exists; lines added later
      // would not be counted.
      line->CharacterCollide.Add(*this, [this] { ++countCollide; });
    }
  }
}

void ObstacleSpawner::GenerateObstacles() {
  auto& random = engine::Engine::Current().random();
  for (auto& line : lines) {
    if (!line) continue;
    // The upper bound is exclusive, hence the + 1: a setting of 3 gives 1, 2 or 3 obstacles in a
    // line.
    int count = random.Range(1, settings.countObstaclesInLine + 1);
    line->CreateObstacles(settings.obstacles, count);
  }
}

// ---- Corners ----

void RoadRotation::OnTriggerEnter3D(engine::Collider3D& other) {
  RunnerDelivery* rider = RiderOf(other);
  if (!rider) return;
  engine::Transform& t = rider->transform();
  glm::vec3 at = t.position();
  glm::vec3 corner = transform().position();
  // Lines the rider up with the corner across the new heading and leaves the other axis alone.
  // Turning toward x at a corner with z = 40, a rider at (8.7, 0, 39.2) goes to (8.7, 0, 40).
  if (settings.direction.x != 0.0f) {
    at.z = corner.z;
  } else if (settings.direction.z != 0.0f) {
    at.x = corner.x;
  }
  engine::tween::MoveTo(t, at, RunnerDelivery::kCornerSnapSeconds);
  // RotateTo stops the forward motion, so Tick does not push against the tween just started.
  rider->RotateTo(settings.angle, settings.direction, settings.line);
  // A corner turns the rider once; its box stays off afterwards.
  if (auto* box = Get<engine::BoxCollider3D>()) box->SetEnabled(false);
}

// ---- The end of the route ----

void FinnishDelivery::Construct(characters::CharactersNeedsController& needs) { needsController = needs; }

void FinnishDelivery::SetResultView(minigames::ResultView& view) {
  resultView = view;
  view.ResultGame.Add(*this, [this](bool completed) { ExitGame(completed); });
}

void FinnishDelivery::OnTriggerEnter3D(engine::Collider3D& other) {
  RunnerDelivery* rider = RiderOf(other);
  if (!rider || finished) return;
  // Set before anything else, so a second collider of the same rider cannot start the handover
  // again.
  finished = true;
  rider->StopMoving();
  engine::Ref<RunnerDelivery> who(*rider);
  // The rider listens to this event to stop its clock, so the walk and handover below add nothing
  // to the ride time.
  OnFinish();
  Customer* c = settings.customer.get();
  if (!c) {
    engine::tween::DelayedCall(kFinishAfter, [who] {
      if (who) who->OnGameFinished();
    });
    return;
  }
  if (c->animator()) c->animator()->SetTrigger("start_walking");
  engine::Ref<Customer> customer(*c);
  engine::Ref<engine::Object> carried = settings.riderPackage;
  // The customer stops one unit along x from the rider and keeps its own height. The walk takes 3
  // s, the reaction comes at 5 s and the game ends at 8 s.
  glm::vec3 to = rider->transform().position() + kBesideRider;
  // The customer walks up to the rider from where the door stands.
  engine::tween::MoveTo(c->transform(), glm::vec3(to.x, c->transform().position().y, to.z), kWalkSeconds).OnComplete([this, customer, carried, who] {
    if (!customer) return;
    if (engine::Animator* a = customer->animator()) {
      a->SetBool("walk", false);
      a->SetTrigger("take_delivery");
    }
    if (customer->package()) customer->package()->SetActive(true);
    if (carried) carried->SetActive(false);
    bool happy = who && who->FinishedByTime();
    engine::tween::DelayedCall(kReactionAfter, [this, happy] { PlayCustomerFeedbackAnimation(happy); });
    engine::tween::DelayedCall(kFinishAfter, [who] {
      if (who) who->OnGameFinished();
    });
  });
}

void FinnishDelivery::PlayCustomerFeedbackAnimation(bool happy) {
  Customer* c = settings.customer.get();
  if (!c) return;
  if (auto* a = c->object().Get<engine::Animator>()) a->SetTrigger(happy ? "happy" : "sad");
}

void FinnishDelivery::CalculateCoins(int countCollide) {
  // With the defaults, 3 collisions leave 10 - 3 = 7 coins; 12 would give -2, which is raised to
  // 1, so a finished ride pays something.
  int coins = settings.maxCoins - countCollide * settings.coinsPerCollide;
  if (coins < 1) coins = 1;
  if (resultView) resultView->Show(coins, true);
}

void FinnishDelivery::ExitGame(bool completeGame) {
  // A repeated result event must not log the outcome and load the scene twice.
  if (leaving) return;
  leaving = true;
  LeaveDelivery(completeGame, needsController.get());
}

void FinnishDelivery::OnDestroyed() {
  // The view can outlive this object, so the listener that captured `this` is taken off.
  if (resultView) resultView->ResultGame.RemoveAll(*this);
}

void Level::Init(minigames::ResultView& view) {
  if (settings.finnishDelivery) settings.finnishDelivery->SetResultView(view);
}

}  // namespace pizzeria
