/*
 * Shows one picture and switches off the listed objects; a null prize keeps the earlier sprite,
 * yet the slot still appears.
 */
#include "economy/shop/full_layout_view.h"

namespace economy {

void FullLayoutView::InitLayout(const foundation::PrizeModel* prize) {
  BaseLayoutView::InitLayout(prize);
  object().SetActive(true);
  mainImage.IfAlive([prize](engine::Image& img) {
    if (prize) img.SetSprite(prize->sprite);
  });
  _mainImage = mainImage;
  for (engine::Ref<engine::Object>& o : viewsToTurnOff) o.IfAlive([](engine::Object& x) { x.SetActive(false); });
}

}  // namespace economy
