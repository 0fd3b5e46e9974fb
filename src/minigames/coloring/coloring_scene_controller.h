#pragma once
// The colouring screen's conductor: it leaves through the back button (or the back key) with the
// page's thumbnail written and shown in the album, plays the bucket's splashes, and resets the
// page when the child says yes to wiping it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class RectTransform;
}

namespace foundation {
class SceneController;
}

namespace coloring {

class AdvancedPageConfig;
class CanvasController;
class CanvasInputController;
class ColoringProgressbar;
class StickersController;

class ColoringSceneController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<CanvasController> canvasController{};
    engine::Ref<CanvasInputController> screenCameraController{};
    engine::Ref<engine::Object> fitScreenButton{};
    engine::Ref<engine::RectTransform> mainPanel{};
    engine::Ref<BrushCollection> brushCollection{};
    std::vector<engine::ClipRef> fillAudioClips{};
    engine::Ref<StickersController> stickersController{};
    engine::Ref<ColoringProgressbar> progressbar{};
    engine::Ref<foundation::SceneController> sceneController{};
  };

  explicit ColoringSceneController(Settings s) : settings(std::move(s)) {}

  /// Raised first when the child leaves the page.
  engine::Event<> OnBackClicked;

  void BackButtonClicked();
  /// A bucket stroke's end: one of the splashes.
  void LineEndHandler();
  /// Wipes the page (one undo step) and its stickers, and measures it afresh.
  void ResetColoringPage();
  void SetProgressbar(ColoringProgressbar& bar) { settings.progressbar = bar; }
  /// The page the canvas opens as the scene starts.
  void SetPage(std::shared_ptr<AdvancedPageConfig> page) { pageToOpen = std::move(page); }

 private:
  void OnSceneStart() override;
  void Tick() override;
  void LateTick() override;

  Settings settings;
  std::shared_ptr<AdvancedPageConfig> pageToOpen;
  bool leaving = false;
};

/// The empty mark of the colouring scene.
class ColoringScene : public engine::Component {};

}  // namespace coloring
