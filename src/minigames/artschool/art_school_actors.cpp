// The classroom's side of the teacher, the claw and the replace-object walk; a scene may leave any
// of them out.
#include <algorithm>

#include "characters/views/multi_view_character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/artschool/art_school.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/claw/catcher_gameplay.h"
#include "minigames/artschool/replace/replace_object_gameplay.h"
#include "minigames/artschool/table_object.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/framework/helper.h"

namespace artschool {

namespace {
constexpr float kClawHintDelay = 0.5f;
using Orientation = characters::CharacterBlueprint::Orientation;
}  // namespace

// With no claw in the scene this returns before the mode changes, so nothing later waits for a
// catch.
void ArtSchool::PrepareCatcherGamePlay() {
  CatcherGameplay* claw = parts.catcherGameplay.get();
  if (!claw) return;
  claw->object().SetActive(true);
  mode = GameMode::CatchObject;
  // The machine stands on the table's right half.
  if (TableObject* table = parts.tableObjectScript.get()) table->DrawHalfWidth();
  // The claw, its button and the helper are fetched again when the half second is up, because any
  // of them may have gone or been switched off since the call.
  engine::tween::DelayedCall(kClawHintDelay, [this] {
    CatcherGameplay* live = parts.catcherGameplay.get();
    minigames::Helper* helper = parts.pointerHelper.get();
    if (live && live->object().activeInHierarchy() && live->downButton() && helper) {
      // The hint takes a screen point, so the button's world position is converted first and its
      // depth is set to zero.
      glm::vec3 at = minigames::ScreenPointOf(live->downButton()->transform().position());
      helper->SetHint(*live->downButton(), minigames::Helper::HelperType::Scale, {at.x, at.y, 0.0f},
                      "click_on_catcher_button_" + std::string(foundation::Name(playingChar)), true, false);
    } else if (!finishing) {
      // Reached when the claw is out of use by now, for instance after PrepareClawOrTable switched
      // it off; the child is pointed to the board instead, unless the game is already finishing.
      SetHintOnBoard();
    }
  });
  claw->OnLose.Add(*this, [this] { Lose(); });
  claw->OnCatch.Add(*this, [this] { SetHintOnBoard(); });
}

// Absent or hidden claws count as finished, as does any mode other than CatchObject, so whoever
// asks is held up only while a live claw still has nothing.
bool ArtSchool::FinishedCatcherGameplay() const {
  CatcherGameplay* claw = parts.catcherGameplay.get();
  return mode != GameMode::CatchObject || !claw || !claw->object().activeInHierarchy() || claw->objectBeenCought();
}

// An empty pick, or one that differs from the current page, brings the claw out; a pick equal to
// it puts the object on the table. With current page "p1", picking "p1" skips the claw, while "p2"
// or "" starts it.
void ArtSchool::PrepareClawOrTable(const std::string& picked) {
  CatcherGameplay* claw = parts.catcherGameplay.get();
  if (!claw) return;
  if (picked.empty() || picked != currentPage.pageId) {
    claw->InitCatcherGameplay(playingChar, characterPages, currentPage);
    claw->catcher().OnCatch.Add(*this, [this](engine::Object* caught) {
      // A catch may be announced with a null object, as the base Catcher does when it swaps with
      // the table; it picks no page.
      if (!caught) return;
      auto* shown = caught->Get<engine::SpriteRenderer>();
      std::string sprite = shown ? shown->spriteName() : std::string();
      // The caught object tells its page only through its sprite name, so that name must equal the
      // page's objectRelated. The first match wins; with no match currentPage stays as it was, and
      // the boards are prepared for it all the same.
      auto it = std::find_if(characterPages.begin(), characterPages.end(), [&](const ColoringPage& p) { return p.objectRelated == sprite; });
      if (it != characterPages.end()) currentPage = *it;
      StartRoutine(PrepareColoringBoards());
    });
    return;
  }
  // Back to the page it took before and has not finished: no claw this time, the object lies ready.
  claw->object().SetActive(false);
  if (TableObject* table = parts.tableObjectScript.get()) {
    // A page that isn't found gives an empty sprite name.
    const ColoringPage* lying = FirstPageContaining(currentPage.pageId);
    table->ShowObject(lying ? lying->objectRelated : std::string());
    table->DrawHalfWidth();
  }
}

void ArtSchool::PrepareReplaceObject() {
  ReplaceObjectGameplay* walk = parts.replaceObjectGameplay.get();
  if (mode != GameMode::ReplaceObject || !walk || walk->completed()) return;
  // The page must be picked before the last line of this method, which puts that page's object in
  // the friend's hand.
  PickRandomColoringPage();
  walk->onReplace.Add(*this, [this] { StartRoutine(PrepareColoringBoards()); });
  walk->SetObjectOnHand(currentPage.objectRelated);
}

// Leaves the view alone unless this is the replace mode, the walk exists and the view can show
// several sides; then the walk gets the friend and the friend is turned back to front.
void ArtSchool::SeatForReplaceObject(engine::Object& view) {
  ReplaceObjectGameplay* walk = parts.replaceObjectGameplay.get();
  auto* multi = view.Get<characters::MultiViewCharacterBlueprint>();
  if (mode != GameMode::ReplaceObject || !walk || !multi) return;
  walk->SetCharacter(*multi);
  multi->Turn(Orientation::Back, true);
}

void ArtSchool::SwitchOffClaw() {
  if (CatcherGameplay* claw = parts.catcherGameplay.get()) claw->object().SetActive(false);
}

void ArtSchool::SwitchOffReplaceObject() {
  if (ReplaceObjectGameplay* walk = parts.replaceObjectGameplay.get()) walk->Disable();
}

void ArtSchool::StopTeacherHappy() {
  ArtTeacher* teacher = parts.artTeacher.get();
  if (!teacher) return;
  // Movement goes off before the animator is looked up, so a teacher without one is still stopped.
  teacher->SetDisableMove(true);
  if (engine::Animator* animator = teacher->characterAnimator()) animator->Play(ArtTeacher::kPleased, 1.0f);
}

}  // namespace artschool
