/*
 * Draws one prize in its own picture; a null prize hides only that picture and leaves the slot's
 * object and _mainImage as they were.
 */
#include "economy/shop/additional_layout_view.h"

namespace economy {

void AdditionalLayoutView::InitLayout(const foundation::PrizeModel* prize) {
  BaseLayoutView::InitLayout(prize);
  if (!prize) {
    mainImage.IfAlive([](engine::Image& img) { img.object().SetActive(false); });
    return;
  }
  mainImage.IfAlive([prize](engine::Image& img) {
    img.SetSprite(prize->sprite);
    img.object().SetActive(true);
  });
  object().SetActive(true);
  _mainImage = mainImage;
}

}  // namespace economy
