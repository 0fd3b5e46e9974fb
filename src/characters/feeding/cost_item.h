#pragma once
// One item of the food stall with its price tag; a tap puts another piece of food on the table.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace characters {

class CostItem : public engine::Component, public engine::PointerDownHandler, public engine::PointerClickHandler {
 public:
  enum class CostType { Coin = 0, Ad = 1 };

  engine::Event<CostItem&> OnClick;
  engine::Ref<engine::TextRenderer> priceText;
  engine::Ref<engine::SpriteRenderer> priceTagBackground;
  /// Sheet sprites for the two kinds of tag.
  std::string adSprite;
  std::string coinSprite;
  CostType costType = CostType::Coin;
  int costAmount = 0;

  /// The item's tap.
  void OnItemClick();

 private:
  void OnSceneStart() override;
  /// Every touch is answered at once with a squash and a sound.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData&) override { OnItemClick(); }

  glm::vec3 restScale{1.0f};
  engine::TweenId squashTween = 0;
};

}  // namespace characters
