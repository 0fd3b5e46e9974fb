#include "app/wiring/application_installer.h"

#include "foundation/audio/audio_service.h"

namespace app {

void InstallApplication(engine::Container& container, engine::Scene& persistent) {
  foundation::AudioService& audio = foundation::MakeAudioService(persistent);
  container.BindInstance(audio);
}

}  // namespace app
