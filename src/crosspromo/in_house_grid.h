#pragma once
// The grid of our other apps: one icon per app of the catalogue, in a new order at every fill; a
// tap opens that app's store page.
#include <optional>
#include <string>
#include <string_view>

#include "crosspromo/in_house_data.h"
#include "crosspromo/texture_packer_utility.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class RectTransform;
}

namespace crosspromo {

class InHouseDataManager;

class InHouseGrid : public engine::Component {
 public:
  struct Settings {
    /// The size of one icon before the grid sizes its cells.
    float iconImageTemplate = 100.0f;
    /// Parent of the icons, with the grid layout and its GridLayoutController.
    engine::Ref<engine::RectTransform> iconsContainer{};
  };

  explicit InHouseGrid(Settings settings) : settings(std::move(settings)) {}

  void AssignIconsToGrid();
  engine::Routine AssignSpritesToImages();
  void DictRandomSort();

  const SpriteSheet& spriteSheet() const { return sprites; }
  /// The store address of an app, its id percent-encoded.
  static std::string StoreLink(std::string_view androidAppId);

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void Clicked(engine::Ref<engine::Object> icon, const std::optional<App>& app);

  Settings settings;
  engine::Ref<TexturePackerUtility> texturePackerUtility;
  engine::Ref<InHouseDataManager> inHouseDataManager;
  SpriteSheet sprites;
};

}  // namespace crosspromo
