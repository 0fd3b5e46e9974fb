/*
 * Turns clip names from the settings into animator parameters, triggers and a facing, and walks
 * the friend by tween. A name matching none of the three, or a missing blueprint, is ignored.
 */
#include "economy/wheels/ferris_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/views/character_blueprint.h"
#include "engine/core/tween.h"

namespace economy {

characters::CharacterBlueprint* FerrisPlayer::character() const { return Get<characters::CharacterBlueprint>(); }

// The friends' moves are named by the game's own clips: a walk, a cheer, and the press on the
// handle, which is their answer to a touch.
void FerrisPlayer::Play(const std::string& clip, bool loop) {
  characters::CharacterBlueprint* view = character();
  if (!view) return;
  if (clip == settings.walkingAnimation) {
    view->Turn(characters::CharacterBlueprint::Orientation::Right);
    view->SetAnimatorParameter("walking", loop);
  } else if (clip == settings.happyAnimation) {
    view->Turn(characters::CharacterBlueprint::Orientation::Front);
    view->SetAnimatorTrigger("cheer", false);
  } else if (clip == settings.spinAnimation) {
    view->SetAnimatorTrigger("touched", false);
  }
}

void FerrisPlayer::StopClip(const std::string& clip) {
  characters::CharacterBlueprint* view = character();
  if (view && clip == settings.walkingAnimation) view->SetAnimatorParameter("walking", false);
}

void FerrisPlayer::Move(float endPoint, float time, std::function<void()> callback) {
  float x = transform().localPosition().x;
  // The tolerance grows with the coordinates: between 2 and 2.000001 it is about 0.000002, so that
  // counts as arrived. The tiny floor lets 0 match 0 under the strict comparison.
  float tolerance = std::max(1e-6f * std::max(std::abs(x), std::abs(endPoint)), 8.0f * std::numeric_limits<float>::min());
  if (std::abs(x - endPoint) < tolerance) {
    // Already there, the callback runs before Move returns and the walk clip is left alone, so a
    // caller that started it must stop it.
    if (callback) callback();
    return;
  }
  Play(settings.walkingAnimation, true);
  engine::tween::MoveX(transform(), endPoint, time).OnComplete([this, callback] {
    StopClip(settings.walkingAnimation);
    if (callback) callback();
  });
}

}  // namespace economy
