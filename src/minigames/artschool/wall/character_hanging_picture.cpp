/*
 * Shows a friend's picture while it is carried and flies it into the frame on the wall.
 * SetPictureSprite stores the sprite and gives it to the carried picture and the hands.
 * PutPicutreOnWall hides the carried one and, after liftDelay, moves, turns and scales a hand to
 * the frame; OnPutPictureOnWall fires when that flight completes. The positioner must be set
 * before the delay ends, or nothing flies and the event does not fire.
 */
#include "minigames/artschool/wall/character_hanging_picture.h"

#include <cmath>

#include "engine/animation/bone_follower.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"

namespace artschool {

void CharacterHangingPicture::SetPictureSprite(const engine::SpriteRef& sprite) {
  picture = sprite;
  if (auto* carried = settings.spriteRenderer.get()) carried->SetSprite(sprite);
  for (auto& ref : settings.handTransforms) {
    engine::Object* hand = ref.get();
    if (!hand) continue;
    hand->SetActive(true);
    // Sets the scale afresh, since a flight leaves the hand at its size on the wall.
    hand->transform().SetLocalScale(settings.handScale);
    if (auto* shown = hand->Get<engine::SpriteRenderer>()) {
      shown->SetEnabled(true);
      shown->SetSprite(sprite);
    }
  }
}

void CharacterHangingPicture::DisableHands() {
  for (auto& ref : settings.handTransforms) {
    if (engine::Object* hand = ref.get()) hand->SetActive(false);
  }
}

engine::Object* CharacterHangingPicture::GetActiveHand() const {
  for (auto& ref : settings.handTransforms) {
    engine::Object* hand = ref.get();
    if (!hand || !hand->activeSelf()) continue;
    engine::Object* parent = hand->parent();
    engine::Object* grand = parent ? parent->parent() : nullptr;
    if (grand && grand->activeInHierarchy()) return hand;
  }
  return nullptr;
}

void CharacterHangingPicture::PutPicutreOnWall() {
  // Comes before the search for a hand, so the carried picture is hidden even when no hand is
  // found to fly.
  if (auto* follower = settings.boneFollower.get()) follower->object().SetActive(false);
  engine::Object* hand = GetActiveHand();
  if (!hand) return;
  engine::Ref<engine::Object> flying(*hand);
  engine::tween::DelayedCall(settings.liftDelay, [this, flying] {
    engine::Object* h = flying.get();
    engine::Object* frame = settings.positioner.get();
    if (!h || !frame) return;
    if (auto* follower = settings.boneFollower.get()) follower->SetEnabled(false);
    engine::Transform& t = h->transform();
    engine::tween::RotateTo(t, frame->transform().euler(), settings.flightSeconds);
    // Whatever size the child's thumbnail was saved at, it arrives filling the frame's opening.
    float scale = settings.wallScale;
    // The absolute value matters for a mirrored parent: its negative x scale would fail the check
    // below.
    float parentScale = h->parent() ? std::abs(h->parent()->transform().lossyScale().x) : 1.0f;
    // Cancels the sprite's width and the parent's scale. A picture 4 units wide under a parent at
    // 0.5 gets 3.26 / (4 * 0.5) = 1.63, and 4 * 1.63 * 0.5 is 3.26 again. No picture, a zero width
    // or a zero parent scale keeps wallScale.
    if (picture && picture->size().x > 0.0f && parentScale > 0.0f) scale = settings.wallWidth / (picture->size().x * parentScale);
    engine::tween::ScaleTo(t, glm::vec3(scale, scale, 0.0f), settings.flightSeconds);
    engine::Ref<engine::Object> target(*frame);
    glm::vec3 from = t.position();
    engine::tween::Value<float>(0.0f, 1.0f, settings.flightSeconds, [flying, target, from](float f) {
      engine::Object* o = flying.get();
      engine::Object* to = target.get();
      // The start is fixed but the frame's position is read on each step, so the picture still
      // lands on a frame that moves during the flight.
      if (o && to) o->transform().SetPosition(from + (to->transform().position() - from) * f);
    }).OnComplete([this, flying] {
      engine::Object* o = flying.get();
      if (!o) return;
      engine::SpriteRef shown = picture;
      // Hidden before the event, so a listener can fill the frame without the flown picture still
      // showing.
      o->SetActive(false);
      OnPutPictureOnWall(shown);
    });
  });
}

}  // namespace artschool
