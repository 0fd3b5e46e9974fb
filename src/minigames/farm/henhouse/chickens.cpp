/*
 * Runs the egg catching in the hen house. ChickenGameplay lays in rounds: it picks hens, each
 * waits out a countdown and creates an egg, and the egg lands on a shelf, rolls to a rail, slides
 * down and falls to the basket or the floor. Catches by collision raise countEgg, which sets the
 * size of the rounds, the progress stage and the end of laying. The game is won when the hens have
 * stopped laying and lost on the hearts system's LoseGame; both freeze it. Eggs share
 * minTimeToReachDist and lastEggIndex to keep apart.
 */
#include "minigames/farm/henhouse/chickens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "minigames/farm/farm.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/panel.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace farm {

using foundation::CharactersName;

namespace {

constexpr int kCoinsPerEgg = 10;
constexpr float kStartSpeed = 1.5f;
// An egg ahead on a shelf sets the pace: the next one takes this long more to reach its end.
constexpr float kSpacingSlack = 5.0f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kUprightSeconds = 0.3f;
constexpr float kToRailSeconds = 0.2f;
constexpr float kDownRailSeconds = 0.4f;
constexpr float kFadeStep = 0.15f;
constexpr float kFadeTick = 0.1f;
constexpr int kBasketOrder = 6;
constexpr float kInBasketScale = 0.8f;
constexpr float kInBasketSeconds = 0.5f;
constexpr float kBrokenSeconds = 2.0f;
constexpr float kTurnDistance = 1.5f;
constexpr float kSlowerRounds = 1.5f;

// The collider that was hit may sit on a child of the egg, so the parents are searched too.
Egg* EggOf(engine::Object& o) {
  if (auto* e = o.Get<Egg>()) return e;
  return o.GetInParent<Egg>();
}

float Distance2D(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

}  // namespace

// --- Small pieces ----------------------------------------------------------------------------------

void BasketBoard::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider) return;
  // Touching the board frees the egg's rotation and, through SetFreezeRotation, puts its body back
  // in the simulation.
  if (Egg* egg = EggOf(c.collider->object())) egg->SetFreezeRotation(false);
}

void PlaySound::OnEnter(engine::Animator&, const std::string&) { Hen::PlayHenSound(); }

void RailDown::OnTriggerEnter(engine::Collider& other) {
  if (Egg* egg = EggOf(other.object())) {
    engine::Ref<Egg> held = *egg;
    engine::Ref<RailDown> self = *this;
    // The egg stands upright first and may be destroyed in that time, so both sides are held as
    // references and checked before the slide.
    egg->PrepareToDownRail([self, held] {
      if (RailDown* rail = self.get(); rail && held) rail->MoveDown(*held);
    });
  }
}

// Slides the egg sideways onto the rail in 0.2 seconds, then down to the foot in 0.4, and only
// then hands it back to physics through Fall. Without a foot point the egg keeps its height and
// falls from there.
void RailDown::MoveDown(Egg& egg) {
  engine::Object* bottom = point.get();
  float railX = transform().position().x;
  float footY = bottom ? bottom->transform().position().y : egg.transform().position().y;
  engine::Ref<Egg> held = egg;
  engine::tween::MoveX(egg.transform(), railX, kToRailSeconds).Owner(egg.object()).OnComplete([held, footY] {
    Egg* e = held.get();
    if (!e) return;
    engine::tween::MoveY(e->transform(), footY, kDownRailSeconds).Owner(e->object()).OnComplete([held] {
      if (Egg* falling = held.get()) falling->Fall();
    });
  });
}

void FloorTrigger::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider) return;
  Egg* egg = EggOf(c.collider->object());
  if (!egg) return;
  egg->Broke();
  if (auto* hearts = heartsSystem.get()) hearts->LoseHeart();
}

// --- An egg ----------------------------------------------------------------------------------------

void Egg::OnSceneStart() {
  if (auto* c = Get<engine::Collider>()) polygonCollider2D = *c;
}

void Egg::Tick() {
  // Stop, a catch and a break clear the direction, which leaves the egg to tweens and physics.
  if (currentDirection.x == 0.0f) return;
  transform().SetPosition(transform().position() + currentDirection * speed * engine::Time::delta());
}

void Egg::StartMove(glm::vec3 direction, float rollSpeed) {
  _direction = currentDirection = direction;
  speed = rollSpeed;
  // A second start replaces the spin of the first.
  if (tween) engine::tween::Cancel(tween);
  // The spin repeats until paused or cancelled. Moving right turns by -360 degrees a round, which
  // is clockwise; moving left turns the other way.
  tween = engine::tween::RotateBy(transform(), -360.0f * direction.x, rollSpeed).Owner(object()).Loops(-1, engine::Loop::Incremental).id();
}

void Egg::Stop() {
  if (tween) engine::tween::Pause(tween);
  currentDirection = glm::vec3(0.0f);
}

void Egg::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider || inBasket || broken) return;
  std::vector<engine::Ref<engine::Object>>& points = settings.points;
  // The sort below reads through these references, so points that are gone must be dropped first.
  std::erase_if(points, [](const engine::Ref<engine::Object>& p) { return !p; });
  glm::vec3 at = transform().position();
  std::stable_sort(points.begin(), points.end(), [at](const auto& a, const auto& b) {
    return Distance2D(a->transform().position(), at) < Distance2D(b->transform().position(), at);
  });
  ChickenGameplay* game = settings.chickenGameplay.get();
  bool eggAhead = game && game->minTimeToReachDist > 0.0f;
  // A positive minTimeToReachDist means an egg is ahead, and this one then takes the second
  // nearest point instead of the nearest. With a single point there is no choice.
  size_t pick = eggAhead && points.size() > 1 ? 1 : 0;
  if (!points.empty()) {
    point = points[pick];
    _direction = point->transform().position().x >= at.x ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
  }
  WoodShelf* shelf = c.collider->object().Get<WoodShelf>();
  // Any contact renews the point and the direction, but only a shelf starts the roll.
  if (!shelf) return;
  floor = shelf->floor;
  // A kinematic body isn't pulled by gravity, so Tick alone carries the egg along the shelf.
  if (auto* body = settings.rigidbody2D.get()) body->SetBodyType(engine::BodyType::Kinematic);
  engine::Ref<Egg> self = *this;
  TurnToLeftSide([self] {
    if (Egg* e = self.get()) e->RollFromShelf();
  });
}

// With no egg ahead, the egg rolls at 1.5 and leaves its distance, say 3, and its index for those
// behind. While that value stands, an egg with 4 to go rolls at 4 / (3 + 5) = 0.5. ResetMinTime
// renews or clears the value when the leading egg is destroyed.
void Egg::RollFromShelf() {
  ChickenGameplay* game = settings.chickenGameplay.get();
  float distance = point ? Distance2D(point->transform().position(), transform().position()) : 0.0f;
  float rollSpeed = kStartSpeed;
  if (game && game->minTimeToReachDist > 0.0f) {
    rollSpeed = distance / (game->minTimeToReachDist + kSpacingSlack);
  } else if (game) {
    game->minTimeToReachDist = distance;
    game->lastEggIndex = index;
  }
  StartMove(_direction, rollSpeed);
}

void Egg::TurnToLeftSide(std::function<void()> callback) {
  engine::tween::LocalRotateZ(transform(), 90.0f, kTurnSeconds).Owner(object()).OnComplete([callback] {
    if (callback) callback();
  });
}

void Egg::PrepareToDownRail(std::function<void()> callback) {
  // The roll must end first, or Tick and the spin would work against the upright turn and the
  // slide after it.
  Stop();
  if (auto* a = Get<engine::Animator>()) a->SetEnabled(false);
  engine::tween::LocalRotateZ(transform(), 0.0f, kUprightSeconds).Owner(object()).OnComplete([callback] {
    if (callback) callback();
  });
}

void Egg::Fall() {
  // Undoes the kinematic state set on the shelf, so gravity takes the egg again.
  if (auto* body = settings.rigidbody2D.get()) body->SetBodyType(engine::BodyType::Dynamic);
}

void Egg::SetFreezeRotation(bool active) {
  if (auto* body = settings.rigidbody2D.get()) {
    body->SetFreezeRotation(active);
    // More than a rotation lock: freezing also takes the body out of the simulation, and
    // unfreezing puts it back.
    body->SetSimulated(!active);
  }
}

void Egg::Fade() { StartRoutine(FadeAway()); }

// From full alpha the seventh step goes below zero, 0.6 seconds after the first, and the egg is
// destroyed. The picture is fetched again after each wait because it may be gone; without one the
// egg is destroyed at once.
engine::Routine Egg::FadeAway() {
  engine::SpriteRenderer* picture = settings.spriteRenderer.get();
  while (picture) {
    engine::Color c = picture->color();
    c.a -= kFadeStep;
    picture->SetColor(c);
    if (c.a <= 0.0f) break;
    co_await engine::Seconds{kFadeTick};
    picture = settings.spriteRenderer.get();
  }
  Destroy();
}

void Egg::MoveToBasket(engine::Object& basket) {
  inBasket = true;
  currentDirection = glm::vec3(0.0f);
  if (tween) engine::tween::Cancel(tween);
  Fade();
  if (auto* body = settings.rigidbody2D.get()) body->SetBodyType(engine::BodyType::Static);
  if (auto* c = polygonCollider2D.get()) c->SetEnabled(false);
  object().SetParent(&basket, true);
  if (auto* picture = settings.spriteRenderer.get()) picture->SetSortingOrder(kBasketOrder);
  if (auto* body = settings.rigidbody2D.get()) body->SetFreezeRotation(false);
  engine::tween::ScaleTo(transform(), transform().localScale() * kInBasketScale, kInBasketSeconds).Owner(object());
}

void Egg::Broke() {
  if (broken) return;
  broken = true;
  if (tween) engine::tween::Cancel(tween);
  if (auto* body = settings.rigidbody2D.get()) {
    body->SetBodyType(engine::BodyType::Kinematic);
    body->SetVelocity({0.0f, 0.0f});
  }
  currentDirection = glm::vec3(0.0f);
  // The body isn't simulated from here, so the egg stays where it hit while it turns and shows
  // broken.
  SetFreezeRotation(true);
  engine::Ref<Egg> self = *this;
  TurnToLeftSide([self] {
    Egg* e = self.get();
    if (!e) return;
    if (auto* c = e->polygonCollider2D.get()) c->SetEnabled(false);
    if (auto* picture = e->settings.spriteRenderer.get(); picture && !e->settings.brokenEgg.empty()) picture->SetSprite(e->settings.brokenEgg);
    if (auto* splat = e->settings.eggOnFloor.get()) splat->SetActive(true);
    // Until Destroy runs, two seconds later, the broken egg still counts in the spacing.
    engine::tween::DelayedCall(kBrokenSeconds, [self] {
      if (Egg* gone = self.get()) gone->Destroy();
    }).Owner(e->object());
  });
}

// An egg that is caught or broken leaves through here: ResetMinTime renews the spacing, and
// OnDestroyEgg lets the hen drop it from its list before the object goes.
void Egg::Destroy() {
  if (ChickenGameplay* game = settings.chickenGameplay.get()) game->ResetMinTime(index);
  OnDestroyEgg();
  object().Destroy();
}

// --- A hen -----------------------------------------------------------------------------------------

void Hen::CreateEgg(int eggIndex) { countdowns.push_back(StartRoutine(EggCountdown(eggIndex))); }

// The egg appears only after the countdown and the laying animation. Freeze stops the routine in
// either wait, and then no egg comes.
engine::Routine Hen::EggCountdown(int eggIndex) {
  co_await engine::Seconds{settings.countdown};
  if (auto* a = settings.animator.get()) a->SetTrigger("Laid");
  co_await engine::Seconds{settings.laidAnimation};
  InstantiateEgg(eggIndex);
}

void Hen::InstantiateEgg(int eggIndex) {
  if (!settings.egg) return;
  engine::Object* at = settings.instantiatePoint.get();
  glm::vec3 where = at ? at->transform().position() : transform().position();
  engine::Object& o = engine::ActiveScene().Instantiate(
      [this, where](engine::Object& root) {
        // Placed before the template fills it in, so the builder finds the root already in
        // position.
        root.transform().SetPosition(where);
        settings.egg(root);
      },
      "Egg");
  Egg* egg = o.Get<Egg>();
  if (!egg) return;
  egg->floor = settings.floor;
  egg->index = eggIndex;
  glm::vec3 direction = settings.eggDirections.empty()
                            ? glm::vec3(1.0f, 0.0f, 0.0f)
                            : settings.eggDirections[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.eggDirections.size())))];
  // This motion lasts until the shelf, where RollFromShelf calls StartMove again with the speed
  // that fits the spacing.
  egg->StartMove(direction, kStartSpeed);
  eggs.emplace_back(*egg);
  engine::Ref<Egg> held = *egg;
  egg->OnDestroyEgg.Add(*this, [this, held] {
    std::erase_if(eggs, [&held](const engine::Ref<Egg>& e) { return !e || e.get() == held.get(); });
    OnEggComplete();
  });
}

void Hen::StopLaying() {
  laying = false;
  // ChickenGameplay counts these calls, and the last hen's call wins the game.
  OnHenComplete();
}

void Hen::Freeze() {
  for (auto& e : eggs) {
    // The objects are destroyed directly, not through Egg::Destroy, so OnDestroyEgg isn't raised
    // and its listener doesn't change the list while this loop walks it.
    if (Egg* egg = e.get()) egg->object().Destroy();
  }
  eggs.clear();
  for (engine::RoutineHandle handle : countdowns) StopRoutine(handle);
  countdowns.clear();
}

void Hen::PlayHenSound() { Farm::PlaySound("rooster"); }

// --- The basket ------------------------------------------------------------------------------------

void Chickens::Basket::Catch(Egg& egg) {
  // Both ways into the basket come here for the event and the ten coins; only OnCollisionEnter
  // also counts the egg towards the target.
  OnEggInBasket();
  egg.MoveToBasket(object());
  if (auto* coins = coinFrame.get()) coins->IncreeseCoins(kCoinsPerEgg);
}

void Chickens::Basket::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider) return;
  Egg* egg = EggOf(c.collider->object());
  if (!egg) return;
  Catch(*egg);
  if (ChickenGameplay* g = game.get()) g->EggCaught();
}

void Chickens::Basket::OnTriggerEnter(engine::Collider& other) {
  if (Egg* egg = EggOf(other.object())) Catch(*egg);
}

// --- The catcher -----------------------------------------------------------------------------------

void FarmCatcher::OnSceneStart() {
  previousPosition = transform().position();
  if (auto* b = settings.basket.get()) b->OnEggInBasket.Add(*this, [this] { PlayEggCatchedAnimation(); });
  if (auto* l = settings.left.get()) {
    l->PointerDown.Add(*this, [this] { SetDirection({-1.0f, 0.0f}); });
    // SetDirection ignores a zero direction, so letting go of the button leaves the facing as it
    // is.
    l->PointerUp.Add(*this, [this] { SetDirection({0.0f, 0.0f}); });
  }
  if (auto* r = settings.right.get()) {
    r->PointerDown.Add(*this, [this] { SetDirection({1.0f, 0.0f}); });
    r->PointerUp.Add(*this, [this] { SetDirection({0.0f, 0.0f}); });
  }
  LogFlow(CharactersName::Grizzet, "egg_catching_start");
}

void FarmCatcher::Tick() {
  if (glm::length(_direction) > 0.0f && !isGameOver) HandleMovement();
}

void FarmCatcher::HandleMovement() {
  float x = transform().localPosition().x;
  // Each edge blocks only its own direction, so a catcher past the right edge can still go back
  // left.
  canMove = (_direction.x < 0.0f && x >= minValueX) || (_direction.x > 0.0f && x <= maxValueX);
  if (!canMove) return;
  glm::vec3 at = transform().localPosition();
  transform().SetLocalPosition(at + glm::vec3(_direction * settings.speed * engine::Time::delta(), 0.0f));
}

void FarmCatcher::SetDirection(glm::vec2 direction) {
  if (glm::dot(direction, direction) < 1e-10f || glm::dot(direction - cachedDirection, direction - cachedDirection) < 1e-10f) return;
  cachedDirection = direction;
  // The remembered facing shows: Grizzet turns with the basket.
  FlipX(direction.x > 0.0f);
}

void FarmCatcher::FlipX(bool right) {
  for (auto* side : {settings.leftSide.get(), settings.rightSide.get()}) {
    if (side) side->object().SetActive(false);
  }
  if (auto* b = settings.basket.get()) {
    glm::vec3 at = b->transform().localPosition();
    // The side comes from the absolute value, so repeated calls don't swing the basket: facing
    // right gives 0.8 from either -0.8 or 0.8.
    b->transform().SetLocalPosition({right ? std::abs(at.x) : -std::abs(at.x), at.y, at.z});
  }
  engine::Animator* shown = right ? settings.rightSide.get() : settings.leftSide.get();
  if (shown) shown->object().SetActive(true);
}

void FarmCatcher::SetAnimatorsRun(bool state) {
  for (auto* side : {settings.leftSide.get(), settings.rightSide.get()}) {
    if (side) side->SetBool(settings.runAnimation, state);
  }
}

void FarmCatcher::MouseDragged() {
  if (ChickenGameplay* game = engine::FindObjectOfType<ChickenGameplay>()) {
    if (Farm* f = game->game(); f && f->Pointer()) f->Pointer()->Show(false);
  }
  glm::vec3 at = transform().position();
  // A turn needs more than 1.5 units from the last mark, so a shaking finger doesn't flip the
  // catcher. With the mark at 0, a catcher at 1.6 faces right and the mark moves to 1.6.
  if (std::abs(at.x - previousPosition.x) > kTurnDistance) {
    SetDirection(previousPosition.x > at.x ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f));
    previousPosition = at;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec2 screen = engine::Input::PointerPosition();
  mousePosition = {screen.x, screen.y, 0.0f};
  float worldX = camera->ScreenToWorldPoint(mousePosition).x;
  // Read from the screen's edges at each drag, so the limits follow the camera and the screen
  // size. A finger outside them leaves the catcher where it is.
  minValueX = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
  maxValueX = camera->ScreenToWorldPoint({engine::Screen::width(), 0.0f, 0.0f}).x;
  if (worldX >= minValueX && worldX <= maxValueX) transform().SetPosition({worldX, at.y, at.z});
  SetAnimatorsRun(true);
}

void FarmCatcher::MouseReleased() {
  // The next drag measures its turn from here.
  previousPosition = transform().position();
  SetAnimatorsRun(false);
}

// --- The game --------------------------------------------------------------------------------------

void ChickenGameplay::OnSceneStart() {
  // Wiring twice would count each hen twice in henComplete and end the game early.
  if (wired) return;
  wired = true;
  if (auto* hearts = settings.heartsSystem.get()) loseListener = hearts->LoseGame.Add(*this, [this] { HandleLoseGame(); });
  for (auto& h : settings.hens) {
    Hen* hen = h.get();
    if (!hen) continue;
    hen->OnHenComplete.Add(*this, [this] {
      if (++henComplete == static_cast<int>(settings.hens.size())) HandleCompleteGame();
    });
  }
}

void ChickenGameplay::OnDeactivated() {
  if (auto* hearts = settings.heartsSystem.get(); hearts && loseListener) hearts->LoseGame.Remove(loseListener);
  loseListener = 0;
}

void ChickenGameplay::StartAction(CharactersName character) {
  minigames::GameAction::StartAction(character);
  object().SetActive(true);
  if (auto* hearts = settings.heartsSystem.get()) hearts->Show();
  // Kept in the list so that Freeze can stop the laying.
  routines.push_back(StartRoutine(LayingStage()));
}

void ChickenGameplay::SetTarget(int target, int stages) {
  numberOfStages = stages;
  // A target of zero or less falls back to six eggs.
  countLevelEggs = target > 0 ? target : 6;
}

void ChickenGameplay::ShowDragHint() {
  Farm* f = farm.get();
  minigames::Helper* hand = f ? f->Pointer() : nullptr;
  FarmCatcher* catcher = settings.farmCatcher.get();
  engine::Camera* camera = engine::Camera::main();
  if (!hand || !catcher || !camera) return;
  glm::vec3 at = catcher->transform().position();
  float left = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
  float right = camera->ScreenToWorldPoint({engine::Screen::width(), 0.0f, 0.0f}).x;
  float handWidth = 0.0f;
  if (auto pictures = hand->object().GetAllInChildren<engine::Image>(true); !pictures.empty()) {
    handWidth = pictures.front()->rect().size().x / 100.0f;
  }
  // The hand sweeps back and forth at the catcher's height, from the left screen edge to its own
  // width short of the right one.
  hand->SetHint(minigames::ScreenPointOf({left, at.y, at.z}), minigames::ScreenPointOf({right - handWidth, at.y, at.z}), "farm_catcher",
                minigames::Helper::LoopType::PingPong);
}

void ChickenGameplay::GoToNextStage(int stage) {
  // Stages only go up, and not past numberOfStages. A jump from 1 to 3 moves the bar by a single
  // cell.
  if (currentStage >= stage || stage > numberOfStages) return;
  if (Farm* f = farm.get(); f && f->progressBar()) f->progressBar()->MoveToNextItem();
  currentStage = stage;
}

// The number caught sets the round: one egg below 5, up to two from 5, up to three from 10. What
// is left to the target caps the larger rounds, so with a target of 12 and 11 caught the round
// asks for one.
void ChickenGameplay::LayingEggs() {
  int count = 1;
  int tier = 0;
  if (countEgg >= 10) {
    count = std::min(3, countLevelEggs - countEgg);
    tier = 3;
  } else if (countEgg >= 5) {
    count = std::min(2, countLevelEggs - countEgg);
    tier = 2;
  }
  routines.push_back(StartRoutine(CreateEggs(count)));
  if (tier > 0) GoToNextStage(tier);
}

engine::Routine ChickenGameplay::CreateEggs(int count) {
  std::vector<Hen*> free;
  for (auto& h : settings.hens) {
    if (h) free.push_back(h.get());
  }
  for (int i = 0; i < count; ++i) {
    Farm* f = farm.get();
    // Checked again for each egg, because catches go on during the waits; once the target is met
    // the rest of the round is skipped.
    if (countEgg >= countLevelEggs || (f && f->ChickensGamePlayCompleted()) || free.empty()) continue;
    size_t pick = static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(free.size())));
    // The index is the number caught when the egg is ordered, not a running number of eggs laid.
    free[pick]->CreateEgg(countEgg);
    // A picked hen leaves the list, so it lays at most once in a round.
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    float wait = countEgg == countLevelEggs ? 0.0f : static_cast<float>(engine::Rand().Range(6, 8));
    co_await engine::Seconds{wait};
  }
}

// The loop runs on catches, not on eggs laid, so missed eggs are made up for. It doesn't wait for
// a round to finish: with a pause of 3 seconds, or 4.5 from the fifth catch, the next round can
// start while an earlier one is still in CreateEggs.
engine::Routine ChickenGameplay::LayingStage() {
  while (countLevelEggs - countEgg > 0) {
    LayingEggs();
    float pause = static_cast<float>(settings.layingCallback);
    if (countEgg > 4 || countEgg == countLevelEggs) pause *= kSlowerRounds;
    co_await engine::Seconds{pause};
  }
  for (auto& h : settings.hens) {
    // The last hen's call wins the game from inside this loop, and HandleCompleteGame then stops
    // the stored routines, so no work should follow it here.
    if (Hen* hen = h.get()) hen->StopLaying();
  }
}

// A hen is available when no living egg, its own or another hen's, has its floor. An egg's floor
// changes when it lands on a shelf, so the test follows the egg.
std::vector<Hen*> ChickenGameplay::GetAvailableHens() const {
  std::vector<Hen*> out;
  for (auto& h : settings.hens) {
    Hen* hen = h.get();
    if (!hen) continue;
    bool shared = false;
    for (auto& other : settings.hens) {
      if (!other) continue;
      for (auto& e : other->GetEggs()) shared = shared || (e && e->floor == hen->floor());
    }
    if (!shared) out.push_back(hen);
  }
  return out;
}

// When the egg that set the spacing goes, the one with the next index takes over with its
// remaining time: 3 units at speed 0.5 give 6. Without such an egg the value is zero, and the next
// egg to roll sets the pace.
void ChickenGameplay::ResetMinTime(int eggIndex) {
  if (eggIndex != lastEggIndex) return;
  for (auto& h : settings.hens) {
    if (!h) continue;
    for (auto& e : h->GetEggs()) {
      Egg* egg = e.get();
      if (!egg || egg->index != lastEggIndex + 1) continue;
      engine::Object* target = egg->GetDistPoint();
      minTimeToReachDist = target && egg->speed > 0.0f
                               ? glm::length(glm::vec2(target->transform().position()) - glm::vec2(egg->transform().position())) / egg->speed
                               : 0.0f;
      return;
    }
  }
  minTimeToReachDist = 0.0f;
}

void ChickenGameplay::EggCaught() {
  // A catch reported after the end no longer counts.
  if (isFrozen) return;
  ++countEgg;
  Farm* f = farm.get();
  if (!f || f->ChickensGamePlayCompleted()) return;
  f->ScoreChanged(countEgg);
}

void ChickenGameplay::Freeze() {
  isFrozen = true;
  for (auto& h : settings.hens) {
    if (Hen* hen = h.get()) hen->Freeze();
  }
  for (engine::RoutineHandle handle : routines) StopRoutine(handle);
  routines.clear();
}

void ChickenGameplay::HandleCompleteGame() {
  // Freezing first removes the eggs still under way, so none can break and cost a heart after the
  // win.
  Freeze();
  LogFlow(CharactersName::Grizzet, "egg_catching_completed");
  if (auto* c = settings.farmCatcher.get()) c->GameEnd();
  OnCompleteGame();
  // A count that met the target between two rounds skipped a stage; the win passes every cell left.
  for (int stage = currentStage + 1; stage <= numberOfStages; ++stage) GoToNextStage(stage);
  // The loop reaches the last stage and this move passes its cell: from stage 1 of 3 that makes
  // three moves in all.
  if (Farm* f = farm.get(); f && f->progressBar()) f->progressBar()->MoveToNextItem();
}

void ChickenGameplay::HandleLoseGame() {
  Freeze();
  LogFlow(CharactersName::Grizzet, "egg_catching_lost");
  OnLoseGame();
  if (auto* c = settings.farmCatcher.get()) c->GameEnd();
}

}  // namespace farm
