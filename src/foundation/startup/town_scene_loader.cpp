/*
 * Chooses the first scene, loads it held back and lets it in once the bar is full and the
 * configuration fetch has ended or run out of time. The scene is chosen when the load starts, so a
 * fetch that ends during the bar does not change which one opens. The bar's tweens run beside
 * UpdateProgress, which waits as long as each move takes.
 */
#include "foundation/startup/town_scene_loader.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/asset_store.h"
#include "engine/storage/prefs.h"
#include "foundation/config/app_config.h"
#include "foundation/config/remote_config_wrapper.h"
#include "foundation/scene/scene_names.h"

namespace foundation {
namespace {

// A held load stops here until it is let in.
constexpr float kHeldProgress = 0.9f;

}  // namespace

std::string TownSceneLoader::FirstPlayableScene() {
  // An absent count reads as 0, so a new child gets the apartment before the configuration is
  // looked at.
  if (engine::Prefs::GetInt(kCharactersCountKey, 0) == 0) return kApartmentScene;
  std::string configured = AppConfig::Instance().GameConfig().FirstScene;
  if (!engine::Engine::Current().HasScene(configured)) {
    engine::log::Warning("the configured first scene \"{}\" is not a scene of the game; opening {}", configured,
                         kApartmentScene);
    return kApartmentScene;
  }
  return configured;
}

void TownSceneLoader::ReadAheadPictures(const std::string& scene) {
  std::vector<const char*> sheets;
  if (scene == kTownScene) sheets = {"town", "buildings", "cast", "ui"};
  if (scene == kApartmentScene) sheets = {"apartment", "cast", "ui"};
  for (const char* sheet : sheets) engine::Assets().PrefetchSheet(sheet);
}

void TownSceneLoader::OnSceneStart() {
  std::shared_ptr<engine::LoadOperation> load = engine::LoadScene(FirstPlayableScene(), {.holdActivation = true});
  StartRoutine(UpdateProgress(std::move(load)));
}

engine::Routine TownSceneLoader::UpdateProgress(std::shared_ptr<engine::LoadOperation> load) {
  if (settings.progressImage) settings.progressImage->SetFillAmount(0.0f);
  // A held load gets no further than kHeldProgress, so waiting for done() alone would never end:
  // the load is let in only at the bottom of this routine.
  while (!load->done() && load->progress() < kHeldProgress) {
    MoveBar(load->progress());
    co_await engine::Seconds{kBarStepSeconds};
  }
  MoveBar(1.0f);
  co_await engine::Seconds{kBarStepSeconds};

  // Unscaled time keeps the limit at five seconds even when game time is slowed or stopped.
  double giveUpAt = engine::Time::unscaledTime() + kFetchWaitSeconds;
  co_await engine::WaitUntil{[giveUpAt] {
    return !RemoteConfigWrapper::FetchInProgress() || engine::Time::unscaledTime() >= giveUpAt;
  }};
  if (RemoteConfigWrapper::FetchInProgress()) {
    engine::log::Warning("the configuration fetch has not ended after {} s; going on without it", kFetchWaitSeconds);
  }
  load->AllowActivation();
}

void TownSceneLoader::MoveBar(float to) {
  // Without an image the waits in UpdateProgress still run, so the timing stays the same.
  if (!settings.progressImage) return;
  engine::Image& bar = *settings.progressImage;
  engine::tween::To(
      bar, [&bar] { return bar.fillAmount(); }, [&bar](float f) { bar.SetFillAmount(f); }, to, kBarStepSeconds);
}

}  // namespace foundation
