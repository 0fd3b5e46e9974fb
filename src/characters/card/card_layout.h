#pragma once
// The card as the dressing room draws it, on a canvas that stands before the room's camera so rigs
// can stand on it: the closet beside it, the wardrobe side with a rig for each friend, the front
// side with the map beside it, and the buttons.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace foundation {
class BasicPopup;
class NoMoneyPopUp;
}

namespace characters {

class Card;

/// The popups the wardrobe asks through.
struct CardLinks {
  engine::Ref<foundation::BasicPopup> confirmation{};
  engine::Ref<foundation::NoMoneyPopUp> noMoney{};
};

/// The card under `canvas`, inactive until the scene opens it.
Card& MakeCard(engine::Object& canvas, const CardLinks& links);

}  // namespace characters
