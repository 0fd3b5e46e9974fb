/*
 * Runs the passing friend: it puts the character on the court, then on each round's order makes a
 * ball, waits, winds up and passes it. The stage under way is held in `wait`, so that a new order
 * or StopGameplay can cut it short. The push comes from a table read from a data file, one row for
 * each span of hits. Catcher is the receiving end, taking a passed ball that enters its trigger.
 */
#include "minigames/basketball/zindle_fox.h"

#include <algorithm>
#include <exception>

#include "engine/animation/rig.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "minigames/framework/designer_data.h"

namespace basketball {

namespace {
glm::vec2 ReadPush(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }
}  // namespace

ZindleFox::Passes ZindleFox::Load(std::string_view path) {
  Passes out;
  auto j = minigames::designer_data::Read(path);
  if (!j) return out;
  try {
    out.throwVelocity = ReadPush(j->at("throwVelocity"));
    for (const auto& row : j->at("balance")) {
      ListWrapper<glm::vec2>& wrapped = out.balance.emplace_back();
      for (const auto& push : row.at("myList")) wrapped.myList.push_back(ReadPush(push));
    }
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    // Drops whatever was read before the failure, so the caller does not get half a table;
    // DrawPass copes with an empty one by keeping the current push.
    out = {};
  }
  if (out.balance.empty()) engine::log::Error("designer data {} has no pass row", path);
  return out;
}

// Has to be called before OnCreated, which runs the stored function once and then drops it.
void ZindleFox::Construct(characters::BlueprintSpawner& spawner) {
  // Made when the fox first comes onto the court, in the court's own scene.
  engine::Ref<characters::BlueprintSpawner> from = spawner;
  spawnFrom = [this, from] {
    characters::BlueprintSpawner* s = from.get();
    characters::CharacterBlueprint* view = s ? s->SetCharacter(foundation::BuildingName::Basketball, foundation::CharactersName::Zindle) : nullptr;
    if (!view) {
      engine::log::Warning("Zindle has no view on the basketball court");
      return;
    }
    view->object().SetParent(&object(), false);
    view->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* group = view->object().GetInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(1);
    zindleCharacter = view;
  };
}

void ZindleFox::OnCreated() {
  if (spawnFrom) spawnFrom();
  spawnFrom = nullptr;
  characters::CharacterBlueprint* view = zindleCharacter.get();
  if (!view) return;
  if (engine::Rig* rig = view->Skeleton()) rig->SetFacingLeft(facingLeft);
  // Links the view's release event to this thrower; without it the ball would stay in the hand.
  if (auto* events = view->object().GetInChildren<BasketBallAnimatorEvents>(true)) events->Thrower(this);
}

void ZindleFox::Show() {
  object().SetActive(true);
  velocity = passes.throwVelocity;
  inGame = true;
}

void ZindleFox::StartRound(int countHit) {
  engine::log::Info("ZindleFox start round");
  if (!inGame) return;
  engine::log::Info("Count hit = {}", countHit);
  cachedCountHit = countHit;
  // A new order replaces one still running, so that two passes never fly at once.
  if (wait.running()) {
    StopRoutine(wait);
    // Throwing still enabled means the ball is in hand, not in flight, so it goes with the
    // cancelled order.
    if (throwEnabled_) ball_.IfAlive([](Ball& b) { b.object().Destroy(); });
  }
  wait = StartRoutine(WaitInstantiate(countHit));
}

void ZindleFox::StopGameplay() {
  inGame = false;
  ball_.IfAlive([](Ball& b) { b.object().Destroy(); });
  if (wait.running()) StopRoutine(wait);
}

engine::Object* ZindleFox::Hand() const {
  characters::CharacterBlueprint* view = zindleCharacter.get();
  if (!view) return nullptr;
  if (engine::Object* hand = view->HandTransform()) return hand;
  engine::Rig* rig = view->Skeleton();
  return rig ? rig->Bone("hand_r") : nullptr;
}

glm::vec2 ZindleFox::DrawPass(int countHit) const {
  if (passes.balance.empty()) return velocity;
  // Integer division: if kHitsPerRow were 3, 7 hits would read row 2. Counts past the table use
  // its last row.
  size_t row = static_cast<size_t>(countHit / kHitsPerRow);
  if (row >= passes.balance.size()) {
    engine::log::Warning("The pass table has no row {}; the last one passes", row);
    row = passes.balance.size() - 1;
  }
  const auto& list = passes.balance[row].myList;
  glm::vec2 push = list.empty() ? glm::vec2{0.0f} : list[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(list.size())))];
  engine::log::Info("{} xVelocity {} yvelocity {}", row, push.x, push.y);
  return push;
}

engine::Routine ZindleFox::WaitInstantiate(int countHit) {
  HandConstaintTarget(Hand());
  InstantiateBall();
  engine::log::Info("Instantiate ball");
  co_await engine::Seconds{kTakeSeconds};
  // Replaces the handle of this routine, so that `wait` now covers the wind-up.
  wait = StartRoutine(GivePassToCharacter());
  // The push is read at the release, so it can still change after the wind-up has started. Up to 2
  // hits keep the push already set, at first the one from Show.
  if (countHit > 2) velocity = DrawPass(countHit);
}

engine::Routine ZindleFox::GivePassToCharacter() {
  co_await engine::Seconds{kWindUpSeconds};
  if (characters::CharacterBlueprint* view = zindleCharacter.get()) view->SetAnimatorTrigger("throw", false);
  // Marks the ball as a pass; the animation's release event does the throwing.
  ThrowBall(true, kPassDelay);
  engine::Ref<PathPresenter> drawer = settings.pathPresenter;
  ball_.IfAlive([&](Ball& b) {
    b.BallCatched.Add(b, [drawer] { drawer.IfAlive([](PathPresenter& p) { p.Hide(); }); });
  });
}

void Catcher::OnTriggerEnter(engine::Collider& other) {
  Ball* ball = other.object().Get<Ball>();
  if (!ball || !ball->IsPass() || ball->IsCollide()) return;
  // Listeners are told before Catch acts on the ball.
  OnBallCatched(*ball);
  ball->Catch(object(), {0.0f, 0.0f});
}

}  // namespace basketball
