#pragma once
// Owns the more-apps button and its layouts for the whole run: shows them only in one scene,
// cycles the button's pictures and opens or closes the chosen layout.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace crosspromo {

class InHouseControls : public engine::Component {
 public:
  enum class InHouseLayout { grid = 0, fullpage = 1 };

  struct Settings {
    InHouseLayout inHouseLayout = InHouseLayout::grid;
    engine::Ref<engine::Object> gridLayout{};
    engine::Ref<engine::Object> fullPageLayout{};
    std::vector<std::string> MoreAppsSprites{};
    int spriteSwitchDuration = 3;
    engine::Ref<engine::Image> moreAppsButton{};
    std::string showOnScene{};
  };

  explicit InHouseControls(Settings settings) : settings(std::move(settings)) {}

  /// The remembered one, else the first found in the loaded scenes.
  static InHouseControls* Instance();

  void OnSceneLoaded(engine::Scene& scene);
  engine::Routine MoreAppsSpritesLoader();
  void Loader();
  void InHouseControlOnClick();
  void SetMoreAppsButton(engine::Image& image);

  InHouseLayout inHouseLayout() const { return settings.inHouseLayout; }

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;
  void RaiseButton();

  static inline engine::Ref<InHouseControls> _instance;
  Settings settings;
};

}  // namespace crosspromo
