#pragma once
// The picture a friend carries to the wall: held in its hand on the way (following the hand's
// bone), then lifted in the hanging pose and flown into the frame.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class BoneFollower;
class SpriteRenderer;
}  // namespace engine

namespace artschool {

class CharacterHangingPicture : public engine::Component {
 public:
  struct Settings {
    /// Keeps the carried picture on the hand while the friend walks.
    engine::Ref<engine::BoneFollower> boneFollower{};
    /// The frame's place on the wall; set when the friend is seated, since the frame is the scene's.
    engine::Ref<engine::Object> positioner{};
    /// The carried picture.
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    /// The picture in each facing's hanging pose; the one of the shown facing flies.
    std::vector<engine::Ref<engine::Object>> handTransforms{};
    float flightSeconds = 1.0f;
    float liftDelay = 0.2f;
    /// How wide the picture arrives on the wall, in world units (the frame's opening); without a
    /// picture of known size it grows to this many times its size in the hand.
    float wallWidth = 3.26f;
    float wallScale = 2.5f;
    float handScale = 0.5f;
  };

  CharacterHangingPicture() = default;
  explicit CharacterHangingPicture(Settings s) : settings(std::move(s)) {}

  engine::Event<engine::SpriteRef> OnPutPictureOnWall;

  void SetPictureSprite(const engine::SpriteRef& sprite);
  void DisableHands();
  /// The first hand that is shown, under a shown facing; null when none is.
  engine::Object* GetActiveHand() const;
  void PutPicutreOnWall();
  void SetPositioner(engine::Object& frame) { settings.positioner = frame; }
  engine::Object* positioner() const { return settings.positioner.get(); }
  const std::vector<engine::Ref<engine::Object>>& handTransforms() const { return settings.handTransforms; }

 private:
  Settings settings;
  engine::SpriteRef picture;
};

}  // namespace artschool
