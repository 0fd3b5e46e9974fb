#pragma once
// What one scene of this run leaves for another to read after a scene change: the friend the
// child sent somewhere, the interaction it was sent to, the friend picked in the navigator, and
// friends bought that the apartment has yet to present. Never saved.
#include <string>
#include <vector>

#include "foundation/names.h"

namespace foundation {

class SessionData {
 public:
  /// The one record of the run, made on first use.
  static SessionData& Instance();

  /// The friend the child acts with when sending one into another scene.
  CharactersName ActiveCharacter = CharactersName::Torvik;
  /// The interaction whose bubble was tapped; empty for none. The next scene's creator clears it.
  std::string GlobalInteractionClicked;
  /// The friend picked in the navigator, followed once and set back to None.
  CharactersName ClickedCharacterFromNavigator = CharactersName::None;
  /// Friends bought or won that the apartment still has to present.
  std::vector<CharactersName> BoughtCharacters;
  /// Kept for the record's shape; nothing in the game changes or reads it.
  int ApartmentEntranceCount = 0;
};

}  // namespace foundation
