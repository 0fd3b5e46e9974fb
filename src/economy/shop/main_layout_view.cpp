/*
 * Shows the slot whether or not there is a prize; a null one keeps the earlier sprite.
 */
#include "economy/shop/main_layout_view.h"

namespace economy {

void MainLayoutView::InitLayout(const foundation::PrizeModel* prize) {
  BaseLayoutView::InitLayout(prize);
  mainImage.IfAlive([prize](engine::Image& img) {
    if (prize) img.SetSprite(prize->sprite);
  });
  object().SetActive(true);
  _mainImage = mainImage;
}

}  // namespace economy
