/*
 * Presents several child views as one character. Creation indexes the children by facing; a turn
 * hides them all, picks one from that index, shows it and takes over its animator. Animation, skin
 * and naming calls are passed on to the children whether they show or not, so a view turned to
 * later has been given the same calls as the one on screen.
 */
#include "characters/views/multi_view_character_blueprint.h"

#include "engine/physics/collider.h"

namespace characters {

using foundation::CharactersName;

MultiViewCharacterBlueprint::MultiViewCharacterBlueprint(Settings s)
    : CharacterBlueprint(std::move(s.view)), children(std::move(s.bluePrints)) {
  recordsScale = false;
}

// The index is built once, here, from the facing each child reports. If two children report the
// same facing, the later one in the list takes the place.
void MultiViewCharacterBlueprint::OnCreated() {
  allCharacterOrientations_.clear();
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) allCharacterOrientations_[view->CharacterOrientation()] = child;
  }
}

void MultiViewCharacterBlueprint::OnTriggerEnter(engine::Collider& other) {
  engine::Ref<engine::Collider> still(other);
  if (still) ContactEntered(other);
}

// More than a lookup: it also sets the scale of the view it returns. A facing found in the index
// ends the search, even if its child is gone and the result is null. Only Left and Right can stand
// in for each other; other facings without an entry give null.
CharacterBlueprint* MultiViewCharacterBlueprint::GetCharacterBluePrint(Orientation orientation) {
  if (auto it = allCharacterOrientations_.find(orientation); it != allCharacterOrientations_.end()) {
    CharacterBlueprint* view = it->second.get();
    // A side view that stood in for the other side faces its own way again.
    if (view) view->transform().SetLocalScale(view->OriginalScale());
    return view;
  }
  if (orientation != Orientation::Left && orientation != Orientation::Right) return nullptr;
  Orientation opposite = orientation == Orientation::Left ? Orientation::Right : Orientation::Left;
  auto it = allCharacterOrientations_.find(opposite);
  if (it == allCharacterOrientations_.end() || !it->second) return nullptr;
  CharacterBlueprint* view = it->second.get();
  // Starts from the original scale, not the current one, so asking twice does not flip the view
  // back. An original scale of (2, 2, 1) becomes (-2, 2, 1) each time.
  view->transform().SetLocalScale(view->OriginalScale() * reflectionVector_);
  return view;
}

// Only records the view; showing and hiding is done in Turn. Null clears the record.
void MultiViewCharacterBlueprint::SetActiveCharacterBlueprint(CharacterBlueprint* view) {
  activeCharacterBlueprint = view ? engine::Ref<CharacterBlueprint>(*view) : engine::Ref<CharacterBlueprint>();
}

void MultiViewCharacterBlueprint::Turn(Orientation orientation) {
  // Hiding all children first means no earlier facing stays visible beside the new one.
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->ShowAsFacing(false);
  }
  if (CharacterBlueprint* view = GetCharacterBluePrint(orientation)) {
    view->ShowAsFacing(true);
    SetActiveCharacterBlueprint(view);
    SetAnimator(view->Animator() ? engine::Ref<engine::Animator>(*view->Animator()) : engine::Ref<engine::Animator>());
  }
  // The facing is recorded even when no child can show it; in that case the active view and the
  // animator keep their former values.
  SetOrientation(orientation);
}

void MultiViewCharacterBlueprint::Turn(Orientation orientation, bool activateHand) {
  // The turn has to come first, because the hand belongs to the view that the turn makes active.
  Turn(orientation);
  CharacterBlueprint* view = activeCharacterBlueprint.get();
  if (!view) return;
  if (engine::Object* hand = view->HandTransform()) hand->SetActive(activateHand);
}

void MultiViewCharacterBlueprint::SetAnimatorParameter(const std::string& name, int value) {
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->SetAnimatorParameter(name, value);
  }
}

void MultiViewCharacterBlueprint::SetAnimatorParameter(const std::string& name, bool value) {
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->SetAnimatorParameter(name, value);
  }
}

void MultiViewCharacterBlueprint::SetAnimatorTrigger(const std::string& trigger, bool resetAllTriggers) {
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->SetAnimatorTrigger(trigger, resetAllTriggers);
  }
}

void MultiViewCharacterBlueprint::Play(const std::string& animation, bool loop) {
  if (animation.empty()) return;
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->Play(animation, loop);
  }
}

void MultiViewCharacterBlueprint::Stop(const std::string& animation) {
  if (animation.empty()) return;
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->Stop(animation);
  }
}

// Sets its own name directly, then lets each child initialize itself for the same character.
void MultiViewCharacterBlueprint::Initialize(CharactersName character) {
  SetName(character);
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->Initialize(character);
  }
}

void MultiViewCharacterBlueprint::SetSkinsManager(characters::SkinsManager& skinsManager) {
  CharacterBlueprint::SetSkinsManager(skinsManager);
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->SetSkinsManager(skinsManager);
  }
}

void MultiViewCharacterBlueprint::RefreshSkin() {
  for (auto& child : children) {
    if (CharacterBlueprint* view = child.get()) view->RefreshSkin();
  }
}

}  // namespace characters
