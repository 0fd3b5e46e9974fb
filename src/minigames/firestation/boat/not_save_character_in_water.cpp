/*
 * Takes a friend from calling for help to a place on the bridge. StartSink opens the time in which
 * EnterLifesaver accepts a ring; ReachedRing then claims a seat from the boat and rides there, and
 * MoveToBridge later carries the friend ashore. The tween id doubles as the state: zero means not
 * yet sinking or already drowned, and both refuse the ring. InitCharacter supplies the look and
 * animator; without them the poses and drawing order are skipped.
 */
#include "minigames/firestation/boat/not_save_character_in_water.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "minigames/firestation/boat/lifebuoy.h"
#include "minigames/firestation/firestation_runner.h"

namespace firestation {

namespace tween = engine::tween;

void NotSaveCharacterInWater::OnSceneStart() {
  if (auto* box = Get<engine::BoxCollider2D>()) boxCollider = *box;
  float first = engine::Rand().Range(0.0f, kFirstCallWithin);
  tween::DelayedCall(first, [this] { StartRoutine(HelpMe()); });
}

engine::Routine NotSaveCharacterInWater::HelpMe() {
  // The flag is read only after each wait, so a friend saved during the gap ends the loop without
  // another call.
  while (!isSaved) {
    FirestationRunner::PlaySound("HelpMe", 0.0f, false);
    co_await engine::Seconds(engine::Rand().Range(kCallGapFrom, kCallGapBelow));
  }
}

void NotSaveCharacterInWater::InitCharacter(const CharacterLook& pref) {
  engine::Object& made = scene().Instantiate(pref.look, pref.name, &object());
  made.transform().SetPosition(transform().position());
  look = made;
  if (auto* a = made.GetInChildren<engine::Animator>(true)) animator = *a;
}

void NotSaveCharacterInWater::StartSink() {
  OnStartSinking(transform());
  tween = tween::LocalMoveY(transform(), settings.sinkValue, settings.sinkSpeed)
              .OnComplete([this] {
                // Cleared before the event, so listeners already see the friend as no longer
                // sinking.
                tween = 0;
                OnDrowned();
              })
              .id();
}

bool NotSaveCharacterInWater::EnterLifesaver(Lifebuoy& buoy) {
  if (tween == 0) {
    engine::log::Info("You need to save another character");
    OnSelectWrongCharacter();
    return false;
  }
  // The tween is paused below but its id stays set, so with the collider still on a later ring
  // could be accepted as well.
  if (boxCollider) boxCollider->SetEnabled(false);
  tween::Pause(tween);
  ring = buoy;
  glm::vec3 at = buoy.transform().position();
  tween::MoveTo(transform(), glm::vec3{at.x, at.y, 0.0f}, kToRingSeconds).OnComplete([this] { ReachedRing(); });
  return true;
}

void NotSaveCharacterInWater::ReachedRing() {
  isSaved = true;
  Lifebuoy* buoy = ring.get();
  // The ring now hangs on the friend instead of the hand, so it comes along on the ride to the
  // seat.
  if (buoy) buoy->object().SetParent(&object());
  std::optional<SafetyPoint> seat = settings.boatSaver ? settings.boatSaver->GetSafetyPoint(settings.typeSafetyPoint) : std::nullopt;
  if (!seat || !seat->point) {
    engine::log::Warning("no free seat in the boat for {}", object().name());
    return;
  }
  Seat(*seat);
  SafetyPoint where = *seat;
  tween::MoveTo(transform(), where.point->transform().position(), kToSeatSeconds).OnComplete([this, where] {
    if (where.point) object().SetParent(where.point.get());
    OnSaved();
    Seat(where);
    if (animator) animator->SetTrigger("Saved");
    FirestationRunner::PlaySound("CharacterSaved", 0.0f, false);
  });
}

// The friend sits inside its ring: the ring's back half behind it, the front half level with it.
void NotSaveCharacterInWater::Seat(const SafetyPoint& seat) {
  if (engine::Object* v = look.get()) {
    // For a seat of order 10 the ring's back half gets 10, the friend 11 and the front half 11.
    if (auto* group = v->Get<engine::SortingGroup>()) group->SetSortingOrder(seat.orderIndex + 1);
    v->transform().SetLocalPosition(kInRing);
  }
  if (auto* own = Get<engine::SortingGroup>()) own->Destroy();
  if (Lifebuoy* buoy = ring.get()) buoy->SetSortingOrder(seat.orderIndex);
}

void NotSaveCharacterInWater::MoveToBridge(engine::Object& point) {
  if (Lifebuoy* buoy = ring.get()) buoy->object().SetActive(false);
  engine::Ref<engine::Object> target = point;
  tween::MoveTo(transform(), point.transform().position(), kToBridgeSeconds);
  if (animator) animator->SetTrigger("Happy");
  glm::vec3 scale = transform().localScale();
  tween::ScaleTo(transform(), scale + glm::vec3(kThankGrow), kThankSeconds).OnComplete([this, scale, target] {
    FirestationRunner::PlaySound("Thanking", 0.0f, false);
    // Growing and shrinking take 0.5 seconds each, matching the 1 second move, so the new parent
    // is set about when the friend arrives.
    tween::ScaleTo(transform(), scale, kThankSeconds).OnComplete([this, target] {
      if (target) object().SetParent(target.get());
    });
  });
}

void NotSaveCharacterInWater::SaveInPort() {
  if (Lifebuoy* buoy = ring.get()) buoy->object().SetActive(false);
}

}  // namespace firestation
