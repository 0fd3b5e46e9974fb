/*
 * Each call takes the first picture whose object is inactive, even for a null prize; with none
 * left, MainImage() is null.
 */
#include "economy/shop/bottom_layout_view.h"

namespace economy {

void BottomLayoutView::InitLayout(const foundation::PrizeModel* prize) {
  BaseLayoutView::InitLayout(prize);
  _mainImage = nullptr;
  for (engine::Ref<engine::Image>& ref : mainImage) {
    engine::Image* img = ref.get();
    if (!img || img->object().activeSelf()) continue;
    if (prize) img->SetSprite(prize->sprite);
    img->object().SetActive(true);
    _mainImage = ref;
    return;
  }
}

}  // namespace economy
