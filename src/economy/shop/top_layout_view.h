#pragma once
// The band at the top of a card: how many of the prize the card gives, next to its small icon.
#include "economy/shop/base_layout_view.h"
#include "engine/ui/label.h"

namespace economy {

class TopLayoutView : public BaseLayoutView {
 public:
  struct Settings {
    foundation::LayoutType type = foundation::LayoutType::Top;
    engine::Ref<engine::Image> panel{};
    engine::Ref<engine::Label> labelText{};
    engine::Ref<engine::Image> icon{};
    engine::Ref<engine::Image> mainImage{};
    /// The backing of the count, hidden for a prize that shows no amount.
    engine::Ref<engine::Object> itemsCountPanel{};
  };

  TopLayoutView() = default;
  explicit TopLayoutView(Settings s) : BaseLayoutView(s.type), settings(std::move(s)) {}

  void InitLayout(const foundation::PrizeModel* prize) override;

 private:
  Settings settings;
};

}  // namespace economy
