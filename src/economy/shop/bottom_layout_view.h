#pragma once
// The row along the bottom of a card: each prize put there takes the next free picture.
#include <vector>

#include "economy/shop/base_layout_view.h"

namespace economy {

class BottomLayoutView : public BaseLayoutView {
 public:
  BottomLayoutView() = default;
  BottomLayoutView(foundation::LayoutType type, std::vector<engine::Ref<engine::Image>> images)
      : BaseLayoutView(type), mainImage(std::move(images)) {}

  void InitLayout(const foundation::PrizeModel* prize) override;

  std::vector<engine::Ref<engine::Image>> mainImage{};
};

}  // namespace economy
