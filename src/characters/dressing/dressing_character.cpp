/*
 * Shows or hides the friend's picture by switching its whole object.
 */
#include "characters/dressing/dressing_character.h"

namespace characters {

void DressingCharacter::Show(bool state) { object().SetActive(state); }

}  // namespace characters
