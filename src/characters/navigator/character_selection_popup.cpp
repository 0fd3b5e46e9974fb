#include "characters/navigator/character_selection_popup.h"
#include <type_traits>

namespace characters {

void CharacterSelectionPopup::Construct(foundation::CharactersRepository&) {}
void CharacterSelectionPopup::OnClick(foundation::CharactersName) {}
void CharacterSelectionPopup::OnSceneStart() {}

}  // namespace characters
