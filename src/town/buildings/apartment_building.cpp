/*
 * Fills the windows of a block of flats from the saved characters and keeps them in step with that
 * list. While the building is active, an add, a removal or a reset leads through UpdateCharacter
 * to Initialized, which goes over the windows again. The state a window is given also decides its
 * tap: a curtained one opens the friend's card, a closed one the card for a friend not bought.
 */
#include "town/buildings/apartment_building.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/save/save_system.h"
#include "town/hud/hud.h"

namespace town {

void ApartmentBuilding::OnActivated() {
  Initialized();
  if (!saveSystem) return;
  auto& owned = saveSystem->userData.characters;
  // The ids are kept because OnDeactivated needs them to take these listeners off; without that,
  // the next activation would add a second set.
  addListener = owned.OnAdd.Add(*this, [this](size_t, const foundation::CharacterData&) { UpdateCharacter(); });
  removeListener = owned.OnRemove.Add(*this, [this](size_t, const foundation::CharacterData&) { UpdateCharacter(); });
  resetListener = owned.OnReset.Add(*this, [this] { UpdateCharacter(); });
}

void ApartmentBuilding::OnDeactivated() {
  if (!saveSystem) return;
  auto& owned = saveSystem->userData.characters;
  owned.OnAdd.Remove(addListener);
  owned.OnRemove.Remove(removeListener);
  owned.OnReset.Remove(resetListener);
}

void ApartmentBuilding::Initialized() {
  if (!saveSystem || !charactersRepository) return;
  const auto& owned = saveSystem->userData.characters;
  engine::log::Debug("charBoughtList = {}", owned.size());
  for (const foundation::CharacterData& c : owned) ShowCharacterInWindow(c.name, WindowState::Curtained);
  // Friends not yet opened get a closed window; opened ones are skipped so that this pass does not
  // overwrite the curtained state.
  for (const foundation::CharactersData& data : charactersRepository->characterList) {
    if (saveSystem->IsCharacterOpened(data.name)) continue;
    if (Window* w = FindWindow(data.name))
      w->Init(WindowState::Close, data, [this](foundation::CharactersName n) { ShowCard(n); });
  }
}

void ApartmentBuilding::ShowCharacterInWindow(foundation::CharactersName name, WindowState state) {
  Window* w = FindWindow(name);
  if (!w || !charactersRepository) return;
  if (const foundation::CharactersData* info = charactersRepository->GetInfo(name)) {
    w->Init(state, *info, [this](foundation::CharactersName n) { ShowActiveCard(n); });
  } else {
    // The window exists but the catalogue has no entry for the friend, so it is left as it was.
    engine::log::Debug("WINDOW INFO {}  NOT FOUND", foundation::Name(name));
  }
}

void ApartmentBuilding::ShowActiveCard(foundation::CharactersName name) {
  PlayClick();
  if (hud) hud->OpenCharCard(name);
}

void ApartmentBuilding::ShowCard(foundation::CharactersName name) {
  PlayClick();
  if (hud) hud->CardNotBought(name);
}

void ApartmentBuilding::UpdateCharacter() { Initialized(); }

void ApartmentBuilding::CharacterRewardeHandler(foundation::BuildingName) { Initialized(); }

// The first window with the name wins; empty references are passed over, and callers must expect
// null.
Window* ApartmentBuilding::FindWindow(foundation::CharactersName name) const {
  for (const engine::Ref<Window>& w : settings.windows) {
    if (w && w->windowName() == name) return w.get();
  }
  return nullptr;
}

}  // namespace town
