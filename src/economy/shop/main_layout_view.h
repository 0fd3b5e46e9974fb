#pragma once
// The big picture in the middle of a card.
#include "economy/shop/base_layout_view.h"

namespace economy {

class MainLayoutView : public BaseLayoutView {
 public:
  MainLayoutView() = default;
  MainLayoutView(foundation::LayoutType type, engine::Ref<engine::Image> image) : BaseLayoutView(type), mainImage(image) {}

  void InitLayout(const foundation::PrizeModel* prize) override;

  engine::Ref<engine::Image> mainImage{};
};

}  // namespace economy
