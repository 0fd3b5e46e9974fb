#pragma once
// The stamp strip: a row of sticker pictures of which one is the stamp a stroke prints. The chosen
// one shows in full, the others faded; the strip's first picture is the stamp until one is tapped.
// And the list of sticker pictures a strip is filled from.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class Image;
}

namespace coloring {

class StickerScroll : public engine::Component {
 public:
  struct Settings {
    engine::Ref<LineConfig> lineConfig{};
    Brush stickersTool = Brush::stickers;
    /// The strip's content: each child carries the Image of one sticker.
    engine::Ref<engine::Object> content{};
  };

  explicit StickerScroll(Settings s) : settings(std::move(s)) {}

  /// Makes `image`'s sticker the stamp: it shows in full, the rest faded.
  void StickerClicked(engine::Image& image);
  const std::vector<engine::Ref<engine::Image>>& stickers() const { return stickers_; }
  engine::Color disabledColor() const { return disabledColor_; }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void Collect();

  Settings settings;
  std::vector<engine::Ref<engine::Image>> stickers_;
  engine::Color disabledColor_{1.0f, 1.0f, 1.0f, 63.0f / 255.0f};
};

/// The sticker pictures ("sheet/id") a strip under `stickersRoot` is made from.
class StickersGenerator : public engine::Component {
 public:
  struct Settings {
    std::vector<std::string> sprites{};
    engine::Ref<engine::Object> stickersRoot{};
  };

  explicit StickersGenerator(Settings s) : settings(std::move(s)) {}
  const std::vector<std::string>& sprites() const { return settings.sprites; }

 private:
  Settings settings;
};

}  // namespace coloring
