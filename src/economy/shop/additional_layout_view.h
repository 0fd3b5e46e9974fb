#pragma once
// A small extra picture in a corner of a card; with no prize its picture stays hidden.
#include "economy/shop/base_layout_view.h"

namespace economy {

class AdditionalLayoutView : public BaseLayoutView {
 public:
  AdditionalLayoutView() = default;
  AdditionalLayoutView(foundation::LayoutType type, engine::Ref<engine::Image> image) : BaseLayoutView(type), mainImage(image) {}

  void InitLayout(const foundation::PrizeModel* prize) override;

  engine::Ref<engine::Image> mainImage{};
};

}  // namespace economy
