#pragma once
// The two special buttons over the page. The wand colours every region at once with random
// palette colours, as one undo step; reset asks first and then wipes the page and its stickers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace foundation {
class AreYouSurePopup;
}

namespace coloring {

class CanvasController;
class CanvasInputController;
class ColorPickerController;

class TopControl : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CanvasInputController> inputController{};
    engine::Ref<CanvasController> canvas{};
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<foundation::AreYouSurePopup> areYouSurePopup{};
    engine::Ref<ColorPickerController> colorPicker{};
    engine::Ref<BrushCollection> brushCollection{};
    engine::Ref<engine::Object> magicWand{};
    std::vector<engine::ClipRef> wandAudioClips{};
  };

  /// The region map is sampled every this many pixels each way.
  static constexpr int kSampleStep = 15;

  explicit TopControl(Settings s) : settings(std::move(s)) {}

  /// Raised when a magic fill has ended.
  engine::Event<> OnMagicToolClick;

  void MagicWandClicked();
  void ResetClicked();
  engine::Routine PrepareMagicFillPoint(std::function<void()> onInitDone);
  engine::Routine StartMagicFill();
  void InitiateFill(glm::vec2 position);
  bool magicWandInProgress() const { return magicWandInProgress_; }
  bool controlEnabled_ = false;
  /// One page pixel per region colour, keyed by the colour in six hexadecimal digits.
  const std::optional<std::map<std::string, glm::vec2>>& magicFillPoints() const { return magicFillPoints_; }

 private:
  void OnSceneStart() override;

  Settings settings;
  std::optional<std::map<std::string, glm::vec2>> magicFillPoints_;
  bool preparing = false;
  bool magicWandInProgress_ = false;
};

}  // namespace coloring
