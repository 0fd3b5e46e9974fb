#pragma once
// A building of the street. A tap opens the choose-a-character popup for it, with its click sound.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "foundation/names.h"
#include "town/camera/i_clicable.h"

namespace foundation {
class SaveSystem;
class BuildingsRepository;
class AudioService;
class Timer;
class CharactersRepository;
}  // namespace foundation

namespace characters {
class StreetCharacterCreator;
}

namespace town {

class HUD;
class GameCurrencyPanel;
class MainSceneController;
class BuildingsController;

class BaseBuilding : public engine::Component, public IClicable {
 public:
  struct Settings {
    foundation::BuildingName buildName = foundation::BuildingName::UNDEFINED;
    /// The street's controller.
    engine::Ref<BuildingsController> buildingController;
    /// The sound of a tap, by clip name.
    std::string buildingClick = "building_click";
  };

  explicit BaseBuilding(Settings settings) : baseSettings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::BuildingsRepository& buildingsRepository, HUD& hud,
                 foundation::AudioService& soundController, foundation::Timer& timer,
                 characters::StreetCharacterCreator& characterCreator, GameCurrencyPanel& gameCurrencyPanel,
                 MainSceneController& controller, foundation::CharactersRepository& charactersRepository);

  foundation::BuildingName buildName() const { return baseSettings.buildName; }
  BuildingsController* buildingController() const { return baseSettings.buildingController.get(); }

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
  engine::ClipRef buildingClickClip;
  std::vector<engine::Ref<engine::BoxCollider2D>> currentColliders;
};

}  // namespace town
