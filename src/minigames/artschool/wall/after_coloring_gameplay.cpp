/*
 * Runs the finish of a visit as a chain of tweens and delayed calls. MoveAndHangPicture walks the
 * friend to the aisle and on to the wall, then HangPageOnWall starts the hanging and passes the
 * picture's arrival on through OnPutPicOnWall. Each step is started by the one before it and ends
 * the chain if the friend is gone. With the default times the picture arrives after 4.4 seconds: 1
 * + 2 + 0.2 here, then 0.2 + 1 in CharacterHangingPicture.
 */
#include "minigames/artschool/wall/after_coloring_gameplay.h"

#include "characters/views/multi_view_character_blueprint.h"
#include "engine/core/tween.h"
#include "engine/render/sorting_group.h"
#include "foundation/audio/audio_service.h"
#include "minigames/artschool/wall/character_hanging_picture.h"

namespace artschool {

namespace {
using Orientation = characters::CharacterBlueprint::Orientation;
constexpr const char* kWalk = "Walk";
constexpr const char* kHangDrawing = "HangDrawing";

// Gives the world position of point i, or the fallback when the index is past the end or the
// object is gone.
glm::vec3 At(const std::vector<engine::Ref<engine::Object>>& points, size_t i, glm::vec3 otherwise) {
  if (i < points.size()) {
    if (engine::Object* o = points[i].get()) return o->transform().position();
  }
  return otherwise;
}
}  // namespace

void AfterColoringGameplay::Play(const engine::ClipRef& clip) {
  if (auto* audio = audioService.get(); audio && clip) audio->PlaySound(clip);
}

void AfterColoringGameplay::DisableObjs() {
  for (auto& ref : settings.removeableObjs) {
    if (engine::Object* o = ref.get()) o->SetActive(false);
  }
}

void AfterColoringGameplay::Init() {
  // Put away before the event, so its listeners already find these objects inactive.
  DisableObjs();
  AfterGameStart();
}

void AfterColoringGameplay::MoveAndHangPicture(characters::MultiViewCharacterBlueprint* view) {
  if (!view || walking) return;
  Play(settings.finishPaintingSound);
  walking = true;
  engine::Ref<characters::MultiViewCharacterBlueprint> who(*view);
  engine::Transform& t = view->transform();
  // A missing aisle falls back to where the friend stands and a missing wall to the aisle, so the
  // chain still runs to its end. Both are read once, here; moving a waypoint later does not change
  // the walk.
  glm::vec3 aisle = At(settings.waypoints, 1, t.position());
  glm::vec3 wall = At(settings.waypoints, 2, aisle);
  view->Turn(Orientation::Left, false);
  view->Play(kWalk, true);
  engine::tween::MoveTo(t, aisle, settings.firstLegSeconds).OnComplete([this, who, wall] {
    auto* v = who.get();
    if (!v) return;
    v->Turn(Orientation::Front, false);
    v->Play(kWalk, true);
    if (auto* group = v->Get<engine::SortingGroup>()) group->SetSortingOrder(settings.walkingSortingOrder);
    engine::tween::MoveTo(v->transform(), wall, settings.secondLegSeconds).OnComplete([this, who] {
      auto* there = who.get();
      if (!there) return;
      Play(settings.clappingSound);
      HangPageOnWall(*there);
    });
  });
}

void AfterColoringGameplay::HangPageOnWall(characters::MultiViewCharacterBlueprint& view) {
  view.Turn(Orientation::Left, true);
  engine::Ref<characters::MultiViewCharacterBlueprint> who(view);
  engine::tween::DelayedCall(settings.handUpDelay, [this, who] {
    auto* v = who.get();
    if (!v) return;
    v->Play(kHangDrawing, true);
    if (auto* hanging = v->Get<CharacterHangingPicture>()) {
      // Whoever listens to this game's wall hears the picture arrive.
      hanging->OnPutPictureOnWall.Add(*this, [this](engine::SpriteRef picture) { OnPutPicOnWall(picture); });
      // Comes after the listener is added, so the arrival cannot be missed.
      hanging->PutPicutreOnWall();
    }
    Play(settings.hangingPicSound);
  });
}

}  // namespace artschool
