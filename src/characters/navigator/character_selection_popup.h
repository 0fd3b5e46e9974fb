#pragma once
// A small list of friends as buttons with their faces, built once from the cast catalogue.
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"

namespace characters {

class CharacterSelectionPopup : public engine::Component {
 public:
  struct Settings {
    /// Copied once for each friend shown; the copies stand beside it under its parent.
    engine::Ref<engine::Button> characterButton;
    std::vector<foundation::CharactersName> supportedCharacters;
  };

  CharacterSelectionPopup() = default;
  explicit CharacterSelectionPopup(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::CharactersRepository& _charactersRepository);

  /// A friend's button was tapped; picking does nothing yet.
  void OnClick(foundation::CharactersName characterName);

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<foundation::CharactersRepository> charactersRepository;
};

}  // namespace characters
