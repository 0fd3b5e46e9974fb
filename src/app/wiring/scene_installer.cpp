#include "app/wiring/scene_installer.h"

#include "economy/generators/prizes_generator_service.h"

namespace app {

SceneInstaller::SceneInstaller(engine::Scene& persistent)
    : system(persistent.Create("SaveSystem").Add<foundation::SaveSystem>()),
      timer(persistent.Create("Timer").Add<foundation::Timer>()),
      soundController(foundation::MakeAudioService(persistent)),
      adsService(foundation::MakeAdsService(persistent)),
      scoreManager(persistent.Create("ScoreManager").Add<foundation::ScoreManager>(foundation::BuildingsScore::Load())),
      prizeService(persistent.Create("PrizeService").Add<economy::PrizeService>()),
      dropsController(persistent.Create("DropsController").Add<economy::DropsController>(economy::DropsController::LoadSettings())),
      rewardManager(persistent.Create("RewardManager").Add<economy::RewardManager>()),
      HelperSettingsData(persistent.Create("HelperSettingsData").Add<minigames::HelperSettingsData>(minigames::HelperSettingsData::Load())) {}

void SceneInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(*system);
  container.BindInstance(*timer);
  container.BindInstance(*soundController);
  container.BindInstance(*adsService);
  container.BindInstance(*scoreManager);
  container.BindInstance(*prizeService);
  container.BindInstance(*dropsController);
  container.BindInstance(*rewardManager);
  container.BindSingle<economy::PrizesGeneratorService>();
  container.BindInstance(*HelperSettingsData);
}

}  // namespace app
