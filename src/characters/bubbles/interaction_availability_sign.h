#pragma once
// The little sign over a thing while a friend is carried: a tick where the friend may use it, a
// lock where it may not. It grows in with a bounce and shrinks away on the drop.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"


namespace characters {

class InteractionAvailabilitySign : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.2f;

  struct Settings {
    engine::Ref<engine::SpriteRenderer> signContentImage;
    std::string availableSprite = "ui/icon_check";
    std::string notAvailableSprite = "ui/icon_lock";
  };

  InteractionAvailabilitySign() = default;
  explicit InteractionAvailabilitySign(Settings settings) : settings(std::move(settings)) {}

  void Show(bool available);
  void Hide();

 private:
  void OnCreated() override;

  Settings settings;
  glm::vec3 initialScale_{1.0f};
  engine::TweenId scaling = 0;
};

/// A sign, hidden, over a thing; `localPosition` from the thing's origin in world units.
InteractionAvailabilitySign& AddInteractionAvailabilitySign(engine::Object& thing, glm::vec3 localPosition,
                                                            std::string sortingLayer = "Effects", int sortingOrder = 0);

}  // namespace characters
