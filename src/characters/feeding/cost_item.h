#pragma once
// One item of the food stall with its price tag; a tap puts another piece of food on the table.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace characters {

class CostItem : public engine::Component {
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
};

}  // namespace characters
