#pragma once
// A building of the street. A tap opens the choose-a-character popup for it, with its click sound.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "foundation/session/timer.h"
#include "town/buildings/buildings_controller.h"
#include "foundation/ui/i_clicable.h"
#include "town/hud/game_currency_panel.h"
#include "town/hud/hud.h"
#include "town/street/main_scene_controller.h"

// The creator's header includes this one; whoever makes a building includes the creator's.
namespace characters {
class StreetCharacterCreator;
}

namespace town {

class BaseBuilding : public engine::Component, public foundation::IClicable {
 public:
  struct Settings {
    foundation::BuildingName buildName = foundation::BuildingName::UNDEFINED;
    /// The street's controller; the scene's own when not set.
    engine::Ref<BuildingsController> buildingController{};
    /// The sound of a tap, by clip name.
    std::string buildingClick = "building_click";
  };

  static constexpr float kSquashTime = 0.08f;

  explicit BaseBuilding(Settings settings) : baseSettings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::BuildingsRepository& buildingsRepository, HUD& hud,
                 foundation::AudioService& soundController, foundation::Timer& timer,
                 characters::StreetCharacterCreator& characterCreator, GameCurrencyPanel& gameCurrencyPanel,
                 MainSceneController& controller, foundation::CharactersRepository& charactersRepository);

  foundation::BuildingName buildName() const { return baseSettings.buildName; }
  BuildingsController* buildingController() const;

  void Click() override;
  /// A friend won for this building appears in front of it.
  void AnimateCharacterReward(foundation::BuildingName building, foundation::CharactersName character);

 protected:
  void OnCreated() override;
  void PlayClick();

  Settings baseSettings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::BuildingsRepository> buildingsRepository;
  engine::Ref<HUD> hud;
  engine::Ref<foundation::AudioService> soundController;
  engine::Ref<foundation::Timer> timer;
  engine::Ref<characters::StreetCharacterCreator> characterCreator;
  engine::Ref<GameCurrencyPanel> gameCurrencyPanel;
  engine::Ref<MainSceneController> controller;
  engine::Ref<foundation::CharactersRepository> charactersRepository;
  engine::TweenId squash = 0;
  std::vector<engine::Ref<engine::BoxCollider2D>> currentColliders;
};

}  // namespace town
