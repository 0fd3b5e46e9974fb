#pragma once
// One picture over the whole card (a friend's portrait), hiding the card's usual pieces.
#include <vector>

#include "economy/shop/base_layout_view.h"

namespace economy {

class FullLayoutView : public BaseLayoutView {
 public:
  FullLayoutView() = default;
  FullLayoutView(foundation::LayoutType type, engine::Ref<engine::Image> image, std::vector<engine::Ref<engine::Object>> off)
      : BaseLayoutView(type), mainImage(image), viewsToTurnOff(std::move(off)) {}

  void InitLayout(const foundation::PrizeModel* prize) override;

  engine::Ref<engine::Image> mainImage{};
  std::vector<engine::Ref<engine::Object>> viewsToTurnOff{};
};

}  // namespace economy
