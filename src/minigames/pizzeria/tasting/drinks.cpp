/*
 * Takes a drink from the machine through the pour to the last sip. A BottleAutomat hands its view
 * and type on through ChooseBottle; BottleRestaurant keeps what SetBottleView gives it, pours with
 * it and raises ReadyToDrink. Drink then steps the glass pictures down and raises IsComplete. The
 * three do not call each other's operations: a listener has to pass the view on and start the
 * drinking.
 */
#include "minigames/pizzeria/tasting/drinks.h"

#include "engine/animation/bone_follower.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"

namespace pizzeria {

namespace {
// What the base's start would remember; the subclasses here start themselves.
void RememberStart(engine::Component& c, glm::vec3& start, engine::Ref<engine::SortingGroup>& group, engine::Ref<engine::BoxCollider2D>& box) {
  start = c.transform().position();
  if (auto* g = c.Get<engine::SortingGroup>()) group = *g;
  if (auto* b = c.Get<engine::BoxCollider2D>()) box = *b;
}
}  // namespace

// ---- Drink machines ----

void BottleAutomat::Construct(foundation::AdsService& ads) { adsService = ads; }

void BottleAutomat::OnSceneStart() {
  RememberStart(*this, _startPosition, sortingGroup, boxCollider2D);
  // An advert machine cannot be dragged; its choice comes through the reward instead.
  if (machine.avariableType == AvariableType::WatchVideo) canMove = false;
  if (adsService && !listening) {
    listening = true;
    adsService->OnGiveReward.Add(*this, [this] { AddSpinAfterWatchAd(); });
  }
}

void BottleAutomat::OnDeactivated() {
  if (adsService && listening) {
    // Lowered together with the removal, so a later scene start can subscribe again without
    // doubling the handler.
    listening = false;
    adsService->OnGiveReward.RemoveAll(*this);
  }
}

void BottleAutomat::LockBottle() { SetInteractable(false); }

void BottleAutomat::WatchAds() {
  if (!adsService) return;
  askedForAdvert = adsService->ShowRewardedAd();
}

void BottleAutomat::HandlePointerDown() {
  choosenBottle = true;
  if (machine.avariableType == AvariableType::WatchVideo) WatchAds();
}

void BottleAutomat::HandleBeginDrag() {
  if (machine.title) machine.title->SetActive(false);
  // An advert machine is only picked by its own reward; a drag on it alone must not lock the rest.
  if (machine.avariableType == AvariableType::WatchVideo) return;
  PickBottle(machine.bottleType);
}

void BottleAutomat::HandleDrop() {
  if (machine.title && !choosenBottle) machine.title->SetActive(true);
}

void BottleAutomat::AddSpinAfterWatchAd() {
  engine::log::Info("Watch ads");
  PickBottle(machine.bottleType);
  glm::vec3 e = transform().localEuler();
  engine::Ref<BottleAutomat> self(*this);
  // The choice is reported when the turn to 180 degrees ends, through the same method as a drop.
  // If the machine is gone by then, or has no target, nothing is reported.
  engine::tween::LocalRotateTo(transform(), {e.x, 180.0f, e.z}, kTurnSeconds).OnComplete([self] {
    if (self && self->target()) self->DroppedToTarget(self->target()->transform());
  });
}

void BottleAutomat::DroppedToTarget(engine::Transform&) {
  // The flag is raised on pointer down, so a machine that was never pressed reports no choice.
  if (!choosenBottle) return;
  std::string where = object().parent() ? object().parent()->name() : std::string();
  foundation::AnalyticsLogger::LogEvent("pizza_drink_chosen", foundation::Name(foundation::CharactersName::Tibbet), where + ", " + object().name());
  ChooseBottle(machine.bottleView, machine.bottleType);
  object().SetActive(false);
}

// ---- The drink on the table ----

void BottleRestaurant::OnSceneStart() {
  RememberStart(*this, _startPosition, sortingGroup, boxCollider2D);
  // The drink stays put until SetBottleView has given it something to pour.
  canMove = false;
  rectTransform = &transform();
  startPosition = rectTransform->position();
}

void BottleRestaurant::Construct(foundation::AudioService& audio) { audioService = audio; }

// Switches the component and its collider but not the object, so an inactive drink still stands in
// view on the table.
void BottleRestaurant::SetActive(bool active) {
  SetEnabled(active);
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetEnabled(active);
}

// Movement is allowed here already while SetActive(false) holds the input back, so a later
// SetActive(true) is all that is needed to let the child pour.
void BottleRestaurant::SetBottleView(const BottleAutomat::BottleView& view, BottleAutomat::BottleType type) {
  cachedBottleView = view;
  cachedBottleType = type;
  SetActive(false);
  if (!view.fullBottle.empty() && bottle.image) bottle.image->SetSprite(view.fullBottle);
  if (bottle.water) bottle.water->SetColor(view.waterColor);
  canMove = true;
}

// Such a move pours straight away; the position passed in is ignored.
void BottleRestaurant::HandleSloothMove(glm::vec3) {
  if (target()) DroppedToTarget(target()->transform());
}

void BottleRestaurant::DroppedToTarget(engine::Transform& glass) {
  // A pour that has begun is not started again, so moves that keep coming still lead to one
  // ReadyToDrink.
  if (isPouring) return;
  isPouring = true;
  canMove = false;
  engine::Transform& t = rectTransform ? *rectTransform : transform();
  engine::Object* holder = glass.object().parent();
  // Under a parent the offset is applied in the parent's space, so it follows its scale and
  // rotation: in a holder scaled to 0.8, an offset of 1 becomes 0.8 in the world. Without a parent
  // it is added in world units.
  glm::vec3 over = holder ? holder->transform().TransformPoint(glass.localPosition() + bottle.pouringPosition) : glass.position() + bottle.pouringPosition;
  t.SetPosition(over);
  // The bottle tips over the glass; the cup turns less, it has no neck.
  float tilt = cachedBottleType == BottleAutomat::BottleType::Bottle ? kPourTilt : kPourTilt * 0.7f;
  engine::tween::LocalRotateZ(t, tilt, 0.25f);
  if (audioService) audioService->PlaySoundByName("pour");
  // The two routines run side by side: this one raises the water in the glass, while Hide alone
  // decides when the pour is over.
  StartRoutine(FillWater(cachedBottleView.waterColor));
  StartRoutine(Hide());
}

engine::Routine BottleRestaurant::FillWater(engine::Color color) {
  if (bottle.glassWater) {
    bottle.glassWater->SetColor(color);
    bottle.glassWater->object().SetActive(true);
  }
  if (!cachedBottleView.pureWater.empty() && bottle.image) bottle.image->SetSprite(cachedBottleView.pureWater);
  if (bottle.stream) {
    if (auto* s = bottle.stream->Get<engine::SpriteRenderer>()) s->SetColor(color);
    bottle.stream->SetActive(true);
  }
  for (size_t i = 0; i < bottle.waterSprites.size(); ++i) {
    if (bottle.glassWater) bottle.glassWater->SetSprite(bottle.waterSprites[i]);
    // No wait follows the last picture, so five pictures take four waits and the glass stays at
    // the fifth.
    if (i + 1 < bottle.waterSprites.size()) co_await engine::Seconds(kLevelSeconds);
  }
}

engine::Routine BottleRestaurant::Hide() {
  co_await engine::Seconds(kPourSeconds);
  if (bottle.stream) bottle.stream->SetActive(false);
  if (!cachedBottleView.emptyBottle.empty() && bottle.image) bottle.image->SetSprite(cachedBottleView.emptyBottle);
  // Raised while the object is still active and before the followers are switched on, so whatever
  // a listener does to the glass comes before they take hold.
  ReadyToDrink();
  object().SetActive(false);
  if (bottle.glassFollower) {
    bottle.glassFollower->SetEnabled(true);
  }
  if (bottle.strawFollower) bottle.strawFollower->SetEnabled(true);
}

// ---- Drinking ----

void Drink::ShowLevel(int level) {
  // The level is remembered even when it has no picture. With four pictures the valid levels are 0
  // to 3, so level 4 leaves the old picture standing.
  shownLevel = level;
  if (settings.glassWater && level >= 0 && level < static_cast<int>(settings.waterSprites.size())) {
    settings.glassWater->SetSprite(settings.waterSprites[static_cast<size_t>(level)]);
  }
}

void Drink::StartDrink() {
  if (settings.glass) settings.glass->transform().SetLocalPosition(settings.centerPosition);
  if (settings.straw) settings.straw->SetActive(true);
  StartRoutine(FillWater());
}

// Empties the glass, despite its name. Level 4 holds for 1.3 s, then 3 appears, 2 at 1.6 s, 1 at
// 1.9 s and 0 at 2.2 s; IsComplete follows at about 4.2 s.
engine::Routine Drink::FillWater() {
  ShowLevel(4);
  co_await engine::Seconds(0.3f);
  co_await engine::Seconds(1.0f);
  ShowLevel(3);
  for (int level = 2; level >= 0; --level) {
    co_await engine::Seconds(0.3f);
    ShowLevel(level);
  }
  co_await engine::Seconds(2.0f);
  IsComplete();
}

}  // namespace pizzeria
