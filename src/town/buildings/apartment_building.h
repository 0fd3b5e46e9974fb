#pragma once
// A block of flats on the street with a window for each friend, rebuilt whenever the child gains
// a friend.
#include <vector>

#include "town/buildings/base_building.h"
#include "town/buildings/window.h"

namespace town {

class ApartmentBuilding : public BaseBuilding {
 public:
  using ConstructBase = BaseBuilding;

  struct Settings {
    BaseBuilding::Settings base{};
    std::vector<engine::Ref<Window>> windows{};
  };

  explicit ApartmentBuilding(Settings settings) : BaseBuilding(settings.base), settings(std::move(settings)) {}

  void Initialized();
  void ShowCharacterInWindow(foundation::CharactersName name, WindowState state);
  void ShowActiveCard(foundation::CharactersName name);
  void ShowCard(foundation::CharactersName name);
  void UpdateCharacter();
  void CharacterRewardeHandler(foundation::BuildingName building);

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  Window* FindWindow(foundation::CharactersName name) const;

  Settings settings;
  engine::ListenerId addListener = 0;
  engine::ListenerId removeListener = 0;
  engine::ListenerId resetListener = 0;
};

}  // namespace town
