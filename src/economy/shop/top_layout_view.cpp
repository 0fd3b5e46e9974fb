/*
 * Shows a prize's amount and sprite in the band; a null prize reads as amount 0 and leaves both
 * images as they were.
 */
#include "economy/shop/top_layout_view.h"

#include <string>

namespace economy {

void TopLayoutView::InitLayout(const foundation::PrizeModel* prize) {
  BaseLayoutView::InitLayout(prize);
  int amount = prize ? prize->amount : 0;
  settings.labelText.IfAlive([amount](engine::Label& l) { l.SetText(std::to_string(amount)); });
  // Only switches the band on; an amount of 0 leaves its visibility as the base set-up left it.
  if (amount > 0) object().SetActive(true);
  if (prize && prize->hideAmountLabel) settings.itemsCountPanel.IfAlive([](engine::Object& o) { o.SetActive(false); });
  if (prize) {
    settings.icon.IfAlive([prize](engine::Image& img) { img.SetSprite(prize->sprite); });
    settings.mainImage.IfAlive([prize](engine::Image& img) { img.SetSprite(prize->sprite); });
  }
  _mainImage = settings.mainImage;
}

}  // namespace economy
