/*
 * Stores the name first, then shows that stored copy on the label if one is alive.
 */
#include "town/hud/decor_card.h"

#include "engine/ui/label.h"

namespace town {

void DecorCard::Initialized(const std::string& name) {
  decorationName = name;
  settings.decoName.IfAlive([&](engine::Label& l) { l.SetText(decorationName); });
}

}  // namespace town
