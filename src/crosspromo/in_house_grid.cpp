/*
 * Fills the grid with app icons once the icon sheet is loaded and opens an app's store page on a
 * tap. The loader's finish event starts AssignSpritesToImages, which copies the sheet, shuffles it
 * and creates icons over several frames, looking up each sprite's app by name through the data
 * manager. The loader and the manager are found on the same object as this component.
 */
#include "crosspromo/in_house_grid.h"

#include <algorithm>
#include <random>

#include "crosspromo/grid_layout_controller.h"
#include "crosspromo/in_house_data_manager.h"
#include "engine/core/engine.h"
#include "engine/services/platform.h"
#include "engine/services/services_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/services/analytics_logger.h"

namespace crosspromo {

std::string InHouseGrid::StoreLink(std::string_view androidAppId) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string link = "market://details?id=";
  // The unsigned type matters: bytes above 127 would be negative as a signed char, which isalnum
  // does not allow and which would spoil the hex index. A space, 0x20, becomes "%20".
  for (unsigned char c : androidAppId) {
    bool plain = std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      link += static_cast<char>(c);
    } else {
      link += '%';
      link += kHex[c >> 4];
      link += kHex[c & 15];
    }
  }
  return link;
}

void InHouseGrid::OnSceneStart() {
  if (auto* loader = Get<TexturePackerUtility>()) {
    texturePackerUtility = engine::Ref<TexturePackerUtility>(*loader);
    loader->onTextureLoadFinished.Add(*this, &InHouseGrid::AssignIconsToGrid);
  }
  if (auto* manager = Get<InHouseDataManager>()) inHouseDataManager = engine::Ref<InHouseDataManager>(*manager);
}

void InHouseGrid::OnDestroyed() {
  // The loader may be destroyed before this grid, so the handler is removed only while it lives.
  texturePackerUtility.IfAlive([this](TexturePackerUtility& t) { t.onTextureLoadFinished.Remove(*this, &InHouseGrid::AssignIconsToGrid); });
}

void InHouseGrid::AssignIconsToGrid() { StartRoutine(AssignSpritesToImages()); }

void InHouseGrid::DictRandomSort() {
  std::mt19937 draw(static_cast<uint32_t>(engine::Engine::Current().random().Next()));
  std::vector<std::pair<uint32_t, size_t>> keys;
  // Each sprite index gets a random key and the indices are sorted by key; equal keys keep sheet
  // order. Sorting indices leaves the sprites in place until the final copy.
  for (size_t i = 0; i < sprites.size(); ++i) keys.emplace_back(draw() >> 1, i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  SpriteSheet shuffled;
  for (const auto& [key, i] : keys) shuffled.push_back(sprites[i]);
  sprites = std::move(shuffled);
}

engine::Routine InHouseGrid::AssignSpritesToImages() {
  if (!texturePackerUtility) co_return;
  sprites = texturePackerUtility->spriteSheet();
  DictRandomSort();
  // A separate copy, because the routine pauses between icons and a new fill may replace the
  // member meanwhile.
  SpriteSheet order = sprites;
  for (size_t i = 0; i < order.size(); ++i) {
    // Waiting before each even index creates at most two icons per frame, which spreads the cost
    // of a large sheet.
    if (i % 2 == 0) co_await engine::EndOfFrame{};
    // Checked again for each icon, since the container can vanish during a wait.
    if (!settings.iconsContainer) co_return;
    const auto& [name, sprite] = order[i];
    engine::Object& icon = settings.iconsContainer->object().CreateChild(name);
    icon.Add<engine::RectTransform>().SetSizeDelta(glm::vec2(settings.iconImageTemplate));
    auto& image = icon.Add<engine::Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    auto& button = icon.Add<engine::Button>(engine::Button::Settings{.look = engine::Button::Look::Tint});
    if (inHouseDataManager) {
      std::optional<App> app = inHouseDataManager->GetAppInfoByIconId(name);
      engine::Ref<engine::Object> self(icon);
      button.OnClick.Add(icon, [this, self, app] { Clicked(self, app); });
      // An icon without a catalogue entry or a store page is removed at once. Without a data
      // manager this check is skipped, and icons stay but have no click handler.
      if (!app || !app->hasStorePage()) icon.Destroy();
    }
    if (auto* fitter = settings.iconsContainer->object().Get<GridLayoutController>()) fitter->StartRoutine(fitter->ContentExpandDelay());
  }
}

void InHouseGrid::Clicked(engine::Ref<engine::Object> icon, const std::optional<App>& app) {
  if (!app || !app->hasStorePage()) {
    icon.IfAlive([](engine::Object& o) { o.Destroy(); });
    return;
  }
  if (auto* services = engine::Engine::Current().system<engine::ServicesSystem>()) {
    services->platform().OpenUrl(StoreLink(app->androidAppId));
  }
  foundation::AnalyticsLogger::LogEvent("ostrel_icon_popup_clicked", "name", app->appName);
}

}  // namespace crosspromo
