#pragma once
// The door of a game building on the street: a friend who lives there and is dropped on it goes
// in to play, after the score-target alert when it has one. A closed building answers with a tap.
#include <vector>

#include "town/interactions/scene_loader_interaction.h"

#include "foundation/catalogues/buildings_repository.h"
#include "foundation/save/score_manager.h"
#include "town/buildings/base_building.h"
#include "town/buildings/buildings_controller.h"
#include "characters/camera/camera_controller.h"
#include "town/hud/alert_pop_up.h"

namespace town {

class BuildingInteraction : public SceneLoaderInteraction {
 public:
  struct Settings {
    Interaction::Settings interaction{};
    /// The scene's alert; none goes straight in.
    engine::Ref<AlertPopUp> alertPopUp{};
  };

  explicit BuildingInteraction(Settings settings)
      : SceneLoaderInteraction({std::move(settings.interaction), foundation::BuildingName::UNDEFINED}),
        alertPopUp(settings.alertPopUp) {}
  using ConstructBase = Interaction;
  void Construct(foundation::BuildingsRepository& buildings, foundation::ScoreManager& scores);

  bool Initiate(engine::Object& initiator) override;
  void StartInteraction(bool resume) override;

  const std::vector<foundation::CharactersName>& ResidentList();

 private:
  BaseBuilding* Building();

  engine::Ref<foundation::BuildingsRepository> buildingsRepository{};
  engine::Ref<foundation::ScoreManager> scoreManager{};
  engine::Ref<AlertPopUp> alertPopUp{};
  engine::Ref<BaseBuilding> building{};
  bool buildingLooked = false;
  std::vector<foundation::CharactersName> residentList{};
  bool residentsBuilt = false;
  foundation::CharactersName initiatorCharacterName = foundation::CharactersName::None;
};

}  // namespace town
