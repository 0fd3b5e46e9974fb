/*
 * Runs the seasoning from the cabinet to the blobs on the slices. A jar that reaches its target
 * locks and closes the cabinet, takes on the picture of its squeeze bottle and enables that
 * bottle. While a bottle is inside its trigger, a routine reveals blobs one by one, and leaving
 * the trigger or dropping the bottle ends it. The bottles of a group draw from one shared list,
 * which the controller hands out at scene start, so a bottle without that list squeezes nothing.
 */
#include "minigames/pizzeria/tasting/seasoning.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"

namespace pizzeria {

// ---- The cabinet ----

void Cabinet::OnSceneStart() {
  for (auto& element : settings.elements) {
    if (!element) continue;
    minigames::InteractableElement* e = element.get();
    e->ItemDroppedToTarget.Add(*this, [this, e] { HandleDroppedToTarget(*e); });
    e->BeginDrag.Add(*this, [this] {
      if (settings.pointer) settings.pointer->SetActive(false);
    });
  }
}

void Cabinet::SetActive(bool active) {
  if (settings.pointer) settings.pointer->SetActive(active);
  if (settings.image) settings.image->SetSprite(active ? settings.openCabinet : settings.closeCabinet);
  for (auto& element : settings.elements) {
    if (element) element->object().SetActive(active);
  }
}

void Cabinet::LockCabinet() {
  isLocked = true;
  if (settings.press) settings.press->SetEnabled(false);
}

// The dropped element leaves the list before SetActive(false) runs, because that call hides
// whatever is still listed; otherwise the jar just placed would vanish with the rest.
void Cabinet::HandleDroppedToTarget(minigames::InteractableElement& element) {
  Dropped();
  LockCabinet();
  auto& list = settings.elements;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const engine::Ref<minigames::InteractableElement>& e) { return e.get() == &element; }),
             list.end());
  SetActive(false);
}

// ---- Jars ----

void Jar::OnSceneStart() {
  _startPosition = transform().position();
  if (auto* g = Get<engine::SortingGroup>()) sortingGroup = *g;
  if (auto* b = Get<engine::BoxCollider2D>()) boxCollider2D = *b;
}

// The jar stops answering as an element even when it has no squeeze bottle. With one, it wears the
// bottle's picture, or keeps its own if that is empty, and the bottle component takes over.
void Jar::DroppedToTarget(engine::Transform& target) {
  if (jar.newParent) object().SetParent(jar.newParent.get(), true);
  minigames::InteractableElement::DroppedToTarget(target);
  foundation::AnalyticsLogger::LogEvent("pizza_seasoning_choosen", foundation::Name(foundation::CharactersName::Tibbet), object().name());
  SetEnabled(false);
  if (!jar.sauceBottle) return;
  if (auto* art = Get<engine::SpriteRenderer>(); art && !jar.sauceBottle->picture().empty()) art->SetSprite(jar.sauceBottle->picture());
  jar.sauceBottle->SetEnabled(true);
}

// ---- Squeeze bottles ----

void SauceBottle::Construct(foundation::AudioService& audio) { audioService = audio; }

void SauceBottle::OnSceneStart() {
  _startPosition = transform().position();
  if (auto* g = Get<engine::SortingGroup>()) sortingGroup = *g;
  if (auto* b = Get<engine::BoxCollider2D>()) boxCollider2D = *b;
  OnTriggerEnter.Add(*this, [this] { OnPizzaEnter(); });
  OnTriggerExit.Add(*this, [this] { OnPizzaExit(); });
  // Remembers the place among the siblings, since a drag moves the bottle to the end and
  // HandleDrop puts it back; without a parent it is 0.
  currentIndex = object().parent() ? static_cast<int>([&] {
    const engine::Object& p = *object().parent();
    for (size_t i = 0; i < p.childCount(); ++i) {
      if (&p.child(i) == &object()) return i;
    }
    return size_t{0};
  }())
                                   : 0;
}

void SauceBottle::SetBottleInteractable(bool interactable) { SetInteractable(interactable); }

void SauceBottle::HandlePointerDown() { OnBeginDrag(); }

void SauceBottle::HandleBeginDrag() { object().SetAsLastSibling(); }

// Cancels the previous turn first, so that a quick exit after an enter does not leave two tweens
// pulling the rotation different ways.
void SauceBottle::Tilt(float z) {
  if (tilt != 0) engine::tween::Cancel(tilt);
  tilt = engine::tween::LocalRotateZ(transform(), z, kTiltSeconds).id();
}

void SauceBottle::OnPizzaEnter() {
  enter = true;
  float pizzaX = target() ? target()->transform().position().x : 0.0f;
  // Leans towards the pizza: with the bottle at x 1, the pizza at x 3 and an angle of 40, it turns
  // to -40, which is clockwise. Without a target the pizza counts as being at x 0.
  Tilt(pizzaX > transform().position().x ? -bottle.angle : bottle.angle);
  if (audioService) audioService->PlaySoundByName(bottle.sause);
  // A second enter without an exit restarts the routine, so two never pour at once.
  if (wait) StopRoutine(wait);
  wait = StartRoutine(Pour());
}

engine::Routine SauceBottle::Pour() {
  while (enter) {
    co_await engine::Seconds(kBlobEvery);
    // The bottle may have left during the wait, so the flag is read again. The first blob comes
    // after one full interval, not on entry.
    if (enter) HandleSpread();
  }
}

void SauceBottle::OnPizzaExit() {
  if (audioService) audioService->StopSound();
  enter = false;
  if (wait) StopRoutine(wait);
  wait = {};
  Tilt(0.0f);
}

// Takes a random blob out of the shared list before showing it, so no bottle of the group can pick
// it again. A blob that no longer exists is used up with nothing shown, and an empty list ends the
// squeezing quietly.
void SauceBottle::HandleSpread() {
  if (!spreads || spreads->empty()) return;
  auto& random = engine::Engine::Current().random();
  size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(spreads->size())));
  engine::Ref<engine::Object> blob = (*spreads)[at];
  spreads->erase(spreads->begin() + static_cast<std::ptrdiff_t>(at));
  if (!blob) return;
  if (auto* picture = blob->Get<engine::SpriteRenderer>()) {
    if (!bottle.blob.empty()) picture->SetSprite(bottle.blob);
    picture->SetColor(bottle.color);
  }
  blob->SetActive(true);
}

void SauceBottle::HandleDrop() {
  if (auto* p = object().parent()) {
    // If the parent now has too few children for the old index, the bottle stays where the drag
    // left it.
    if (currentIndex < static_cast<int>(p->childCount())) object().SetSiblingIndex(currentIndex);
  }
  if (audioService) audioService->StopSound();
  // The running turn must be cancelled before the rotation is zeroed, or it would go on tilting
  // the bottle after the reset.
  if (tilt != 0) engine::tween::Cancel(tilt);
  tilt = 0;
  transform().SetLocalEuler({0.0f, 0.0f, 0.0f});
  enter = false;
  if (wait) StopRoutine(wait);
  wait = {};
  isInTrigger = false;
  // Raised on each drop, whether or not a blob was squeezed.
  Complete();
}

// Does not call the base version, so arriving at the target only writes a log line.
void SauceBottle::DroppedToTarget(engine::Transform& target) {
  glm::vec3 at = target.position();
  engine::log::Debug("Target {} {} {}", at.x, at.y, at.z);
}

// ---- The group of bottles ----

void SpreadController::OnSceneStart() {
  // One list behind a shared pointer: what one bottle removes is gone for the others, while
  // settings.spreads keeps the full set.
  shared = std::make_shared<std::vector<engine::Ref<engine::Object>>>(settings.spreads);
  for (auto& bottle : settings.bottles) {
    if (!bottle) continue;
    bottle->SetSpreads(shared);
    bottle->Complete.Add(*this, [this] { SpreadComplete(); });
    bottle->OnBeginDrag.Add(*this, [this] { OnBeginDrag(); });
  }
}

void SpreadController::SetInteractable(bool active) {
  for (auto& bottle : settings.bottles) {
    if (bottle) bottle->SetBottleInteractable(active);
  }
}

}  // namespace pizzeria
