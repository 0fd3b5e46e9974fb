/*
 * At scene start, clones a template button once for each catalogue entry that is also in the
 * supported list, then gives the clone that friend's name, face and click handler. Construct has
 * to supply the repository first, or no buttons are made.
 */
#include "characters/navigator/character_selection_popup.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/image.h"

namespace characters {

void CharacterSelectionPopup::Construct(foundation::CharactersRepository& _charactersRepository) {
  charactersRepository = _charactersRepository;
}

void CharacterSelectionPopup::OnSceneStart() {
  if (!settings.characterButton || !charactersRepository) return;
  engine::Object& original = settings.characterButton->object();
  const auto& supported = settings.supportedCharacters;
  for (const foundation::CharactersData& data : charactersRepository->characterList) {
    // The buttons follow the catalogue's order; the supported list only filters.
    if (std::find(supported.begin(), supported.end(), data.name) == supported.end()) continue;
    engine::Object& copy = scene().Clone(original, original.parent());
    copy.SetName(original.name() + " " + std::string(foundation::Name(data.name)));
    if (auto* image = copy.Get<engine::Image>()) image->SetSprite(data.avatarInfo.defaultIcon);
    if (auto* button = copy.Get<engine::Button>()) {
      // The name is copied into the handler, so it does not depend on the loop variable.
      button->OnClick.Add(*this, [this, name = data.name] { OnClick(name); });
    }
  }
}

void CharacterSelectionPopup::OnClick(foundation::CharactersName /*characterName*/) {}

}  // namespace characters
