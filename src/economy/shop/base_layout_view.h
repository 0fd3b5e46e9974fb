#pragma once
// One slot of a shop card: a place on the card that shows one prize's picture. Each slot knows
// which slot of the card's layout it is; the card fills the first slot of the kind an item asks for.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/catalogues/package_info.h"
#include "foundation/catalogues/prizes_info.h"

namespace economy {

class ILayoutView {
 public:
  virtual ~ILayoutView() = default;
  /// Shows the prize in the slot; null is a slot with nothing to give.
  virtual void InitLayout(const foundation::PrizeModel* prize) = 0;
};

class BaseLayoutView : public engine::Component, public ILayoutView {
 public:
  BaseLayoutView() = default;
  explicit BaseLayoutView(foundation::LayoutType type) : type(type) {}

  /// Keeps the prize; the slots that draw it say how.
  void InitLayout(const foundation::PrizeModel* prize) override { _prize = prize; }

  foundation::LayoutType type = foundation::LayoutType::Main;

  /// The picture a bought prize flies from; null when the slot shows none.
  engine::Image* MainImage() const { return _mainImage.get(); }
  const foundation::PrizeModel* Prize() const { return _prize; }

 protected:
  engine::Ref<engine::Image> _mainImage{};
  const foundation::PrizeModel* _prize = nullptr;
};

}  // namespace economy
