#pragma once
// The shop as the game draws it: a window with a row of tabs (spins, rest, friends), a strip of
// cards to scroll and a cross to close it. Every card view carries every kind of prize slot, so
// any card of the catalogue fits any view.
#include "engine/core/object.h"

namespace foundation {
class NoMoneyPopUp;
}

namespace economy {

class ShopPopUp;

/// Card views in the strip: the spin and rest cards, one per friend and the all-friends card.
inline constexpr int kShopCardViews = 13;

/// The shop, closed, on `canvas`; `noMoney` opens when a card costs more than the purse holds.
ShopPopUp& MakeShopPopUp(engine::Object& canvas, foundation::NoMoneyPopUp* noMoney);

}  // namespace economy
