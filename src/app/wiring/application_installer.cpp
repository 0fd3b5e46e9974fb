#include "app/wiring/application_installer.h"

#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/repositories_installer.h"
#include "foundation/save/save_system.h"
#include "foundation/save/score_manager.h"
#include "foundation/services/ads_service.h"
#include "foundation/session/timer.h"

namespace app {

// The services every scene shares for the whole run. They sit on surviving objects, so coins changed
// in a game and not yet saved, or the current scene's sound table, carry across scene changes. The
// save system comes first: it loads the child's records as it is made, before any scene asks for them.
void InstallApplication(engine::Container& container, engine::Scene& persistent) {
  foundation::RepositoriesInstaller::InstallBindings(container);

  auto& save = persistent.Create("SaveSystem").Add<foundation::SaveSystem>();
  container.BindInstance(save);

  auto& timer = persistent.Create("Timer").Add<foundation::Timer>();
  container.BindInstance(timer);

  foundation::AudioService& audio = foundation::MakeAudioService(persistent);
  container.BindInstance(audio);

  container.BindInstance(foundation::MakeAdsService(persistent));

  auto& score = persistent.Create("ScoreManager").Add<foundation::ScoreManager>(foundation::BuildingsScore::Load());
  container.BindInstance(score);
}

}  // namespace app
