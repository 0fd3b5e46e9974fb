#include "crosspromo/in_house_controls.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/services/analytics_logger.h"

namespace crosspromo {

InHouseControls* InHouseControls::Instance() {
  if (auto* kept = _instance.get()) return kept;
  if (!engine::Engine::Exists()) return nullptr;
  auto* found = engine::FindObjectOfType<InHouseControls>(true);
  if (found) _instance = engine::Ref<InHouseControls>(*found);
  return found;
}

void InHouseControls::OnCreated() {
  // The owner of the layouts outlives every scene: it keeps the button where the child finds it.
  object().SetParent(nullptr);
  object().MarkPersistent();
  if (!_instance) _instance = engine::Ref<InHouseControls>(*this);
}

void InHouseControls::OnActivated() {
  engine::Engine::Current().OnSceneLoaded.Add(*this, &InHouseControls::OnSceneLoaded);
}

void InHouseControls::OnSceneStart() { StartRoutine(MoreAppsSpritesLoader()); }

void InHouseControls::OnDestroyed() {
  if (_instance.get() == this) _instance = engine::Ref<InHouseControls>();
}

void InHouseControls::OnSceneLoaded(engine::Scene& scene) {
  engine::log::Info("OnSceneLoaded: {}", scene.name());
  if (scene.name() != settings.showOnScene) {
    for (size_t i = 0; i < object().childCount(); ++i) object().child(i).SetActive(false);
    RaiseButton();
  } else {
    // A button of an earlier visit may be gone; then there is nothing to show.
    settings.moreAppsButton.IfAlive([](engine::Image& b) { b.object().SetActive(true); });
  }
}

engine::Routine InHouseControls::MoreAppsSpritesLoader() {
  // Without pictures nothing cycles, and the routine ends rather than spin.
  if (settings.MoreAppsSprites.empty()) co_return;
  for (;;) {
    for (const std::string& picture : settings.MoreAppsSprites) {
      co_await engine::Seconds{static_cast<double>(settings.spriteSwitchDuration)};
      if (!picture.empty()) settings.moreAppsButton.IfAlive([&](engine::Image& b) { b.SetSprite(picture); });
    }
  }
}

void InHouseControls::Loader() {
  auto toggle = [](engine::Ref<engine::Object>& open, engine::Ref<engine::Object>& close) {
    open.IfAlive([](engine::Object& o) { o.SetActive(!o.activeSelf()); });
    close.IfAlive([](engine::Object& o) { o.SetActive(false); });
  };
  switch (settings.inHouseLayout) {
    case InHouseLayout::grid: toggle(settings.gridLayout, settings.fullPageLayout); break;
    case InHouseLayout::fullpage: toggle(settings.fullPageLayout, settings.gridLayout); break;
  }
  RaiseButton();
}

void InHouseControls::RaiseButton() {
  auto open = [](const engine::Ref<engine::Object>& layout) { return layout && layout->activeSelf(); };
  bool up = open(settings.gridLayout) || open(settings.fullPageLayout);
  // An open layout covers the town's interface; its button stays above it to close it again.
  settings.moreAppsButton.IfAlive([up](engine::Image& b) {
    if (auto* canvas = b.object().Get<engine::Canvas>()) canvas->SetOverrideSorting(up);
  });
}

void InHouseControls::InHouseControlOnClick() {
  Loader();
  foundation::AnalyticsLogger::LogEvent("in_house_ads_grid_clicked");
}

void InHouseControls::SetMoreAppsButton(engine::Image& image) { settings.moreAppsButton = engine::Ref<engine::Image>(image); }

}  // namespace crosspromo
