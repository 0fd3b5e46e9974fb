/*
 * Walks a friend from its seat by the aisle to the table, trades the picture in its hand for the
 * one lying there and walks it back to paint. Each leg is a tween whose completion starts the
 * next, from MoveCharacter through SwapAtTable to SitDown; CancelMove breaks the outward chain and
 * takes its own way home. The steps share the walker handle, fetched again whenever a leg ends,
 * the walking flag and the position the friend set out from.
 */
#include "minigames/artschool/replace/replace_object_gameplay.h"

#include "characters/views/multi_view_character_blueprint.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "minigames/artschool/teacher/art_teacher.h"

namespace artschool {

namespace {

using Orientation = characters::CharacterBlueprint::Orientation;
constexpr const char* kWalk = "Walk";
constexpr const char* kPainting = "Painting";
// A friend has no view for every side at once, so the walk back up the aisle is seen from behind.
constexpr Orientation kUpTheAisle = Orientation::Back;

engine::SpriteRenderer* HandPicture(characters::CharacterBlueprint* view) {
  engine::Object* hand = view ? view->HandTransform() : nullptr;
  return hand ? hand->Get<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void ReplaceObjectGameplay::OnSceneStart() {
  if (engine::Button* button = settings.button.get())
    button->OnClick.Add(*this, [this] { MoveCharacter(walker.get()); });
}

void ReplaceObjectGameplay::HideControlsOn(engine::Event<>& leaving) {
  leaving.Add(*this, [this] {
    if (engine::Object* controls = settings.uiControls.get()) controls->SetActive(false);
  });
}

void ReplaceObjectGameplay::SetCharacter(characters::MultiViewCharacterBlueprint& view) { walker = view; }

void ReplaceObjectGameplay::SetObjectOnHand(const std::string& sprite) {
  characters::MultiViewCharacterBlueprint* view = walker.get();
  if (!view) return;
  // The friend turns during the walk, so every side gets the sprite, not just the active one. A
  // side without a hand or a renderer is skipped.
  for (const auto& side : view->bluePrints())
    if (engine::SpriteRenderer* hand = HandPicture(side.get())) hand->SetSprite(sprite);
}

void ReplaceObjectGameplay::Disable() { object().SetActive(false); }

// Null stands both for an index past the list and for an empty handle, so callers test once before
// walking.
engine::Object* ReplaceObjectGameplay::Waypoint(size_t i) const {
  return i < settings.waypoints.size() ? settings.waypoints[i].get() : nullptr;
}

// Without a walker nothing moves and the follow-up is never called.
void ReplaceObjectGameplay::Walk(glm::vec3 to, float seconds, std::function<void()> then) {
  characters::MultiViewCharacterBlueprint* view = walker.get();
  if (!view) return;
  view->Play(kWalk, true);
  engine::tween::MoveTo(view->transform(), to, seconds).OnComplete(std::move(then));
}

void ReplaceObjectGameplay::EnableBumping(bool enabled) {
  if (characters::MultiViewCharacterBlueprint* view = walker.get()) view->SetCollidersEnable(enabled);
}

void ReplaceObjectGameplay::MoveCharacter(characters::MultiViewCharacterBlueprint* view) {
  if (!view || walking) return;
  engine::Object* aisle = Waypoint(1);
  engine::Object* table = Waypoint(2);
  // Both points are checked before any state changes, so a missing one leaves the friend seated
  // and free to start later.
  if (!aisle || !table) return;
  walker = *view;
  // A nonzero id means the listener is already there; a second walk must not add another.
  if (!bumpListener) bumpListener = view->ContactEntered.Add(*this, [this](engine::Collider& other) { CancelMove(other); });
  walking = true;
  // Taken before the first leg, because both ways home end here.
  originalPos = view->transform().position();
  view->Turn(Orientation::Left, true);
  Walk(aisle->transform().position(), settings.toAisle, [this, table] {
    characters::MultiViewCharacterBlueprint* v = walker.get();
    if (!v) return;
    v->Turn(Orientation::Front, true);
    // Bumping counts only between aisle and table; SwapAtTable and CancelMove both switch it off
    // again.
    EnableBumping(true);
    Walk(table->transform().position(), settings.aisleToTable, [this] { SwapAtTable(); });
  });
}

void ReplaceObjectGameplay::SwapAtTable() {
  characters::MultiViewCharacterBlueprint* view = walker.get();
  engine::Object* aisle = Waypoint(1);
  if (!view || !aisle) return;
  EnableBumping(false);
  engine::SpriteRenderer* onTable = settings.tableObject.get();
  engine::SpriteRenderer* hand = HandPicture(view->ActiveCharacterBlueprint());
  // Read before the table's sprite is overwritten. With A on the table and B in the hand, the
  // table gets B and the hands get A.
  std::string fromTable = onTable ? onTable->spriteName() : std::string{};
  if (onTable && hand) onTable->SetSprite(hand->spriteName());
  SetObjectOnHand(fromTable);
  // Set before the event, so a listener that asks completed() gets true.
  swapped = true;
  onReplace();
  if (engine::Object* controls = settings.uiControls.get()) controls->SetActive(false);
  view->Turn(kUpTheAisle, true);
  Walk(aisle->transform().position(), settings.back, [this] {
    characters::MultiViewCharacterBlueprint* v = walker.get();
    if (!v) return;
    if (characters::CharacterBlueprint* side = v->ActiveCharacterBlueprint())
      if (engine::Object* hand = side->HandTransform()) hand->SetActive(false);
    v->Turn(Orientation::Right);
    Walk(originalPos, settings.back, [this] { SitDown(); });
  });
}

void ReplaceObjectGameplay::SitDown() {
  walking = false;
  characters::MultiViewCharacterBlueprint* view = walker.get();
  if (!view) return;
  view->Turn(Orientation::Back, false);
  view->Play(kPainting, true);
}

void ReplaceObjectGameplay::CancelMove(engine::Collider& other) {
  characters::MultiViewCharacterBlueprint* view = walker.get();
  engine::Object* aisle = Waypoint(1);
  if (other.name() != ArtTeacher::kColliderName || !view || !aisle) return;
  EnableBumping(false);
  // Only the walk stops: the rest of the classroom moves on.
  engine::tween::CancelAll(view->object());
  if (ArtTeacher* teacher = scene().FindObjectOfType<ArtTeacher>()) teacher->PlayConfusedAnimation();
  view->Turn(kUpTheAisle, true);
  // This leg lasts settings.back seconds wherever the bump happened, so a short way back is walked
  // more slowly.
  Walk(aisle->transform().position(), settings.back, [this] {
    characters::MultiViewCharacterBlueprint* v = walker.get();
    if (!v) return;
    v->Turn(Orientation::Right, true);
    Walk(originalPos, settings.back, [this] { SitDown(); });
  });
}

}  // namespace artschool
