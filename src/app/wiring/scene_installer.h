#pragma once
// The services every scene shares for the whole run, on surviving objects of the application
// context: coins changed in a game and not yet saved, a drop armed for the town or the current
// scene's sound table carry across scene changes because each service is one for the run.
#include "app/wiring/town_economy_link.h"
#include "engine/core/container.h"
#include "engine/core/handle.h"
#include "economy/drops/drops_controller.h"
#include "economy/prizes/prize_service.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/save/score_manager.h"
#include "foundation/services/ads_service.h"
#include "foundation/session/timer.h"
#include "minigames/framework/helper_settings_data.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/skins_manager.h"

namespace app {

class SceneInstaller {
 public:
  /// Makes each service on its own surviving object; the save system first, since it loads the
  /// child's records as it is made, before any scene asks for them.
  explicit SceneInstaller(engine::Scene& persistent);

  /// Binds each service as a single instance of its own type.
  void InstallBindings(engine::Container& container);

  engine::Ref<foundation::SaveSystem> system;
  engine::Ref<foundation::Timer> timer;
  engine::Ref<foundation::AudioService> soundController;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<foundation::ScoreManager> scoreManager;
  engine::Ref<economy::PrizeService> prizeService;
  engine::Ref<economy::DropsController> dropsController;
  engine::Ref<economy::RewardManager> rewardManager;
  /// The drops and the prize service as the town asks for them.
  engine::Ref<TownEconomyLink> townEconomy;
  /// How often any one hint may show, read from the data once for the run.
  engine::Ref<minigames::HelperSettingsData> HelperSettingsData;
  /// The friends' looks: the garments' skins and the view of each friend in each place.
  engine::Ref<characters::SkinsManager> skinsManager;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner;
  /// The friends' needs, running down by the second whichever scene is open.
  engine::Ref<characters::CharactersNeedsController> charactersStateController;
};

}  // namespace app
