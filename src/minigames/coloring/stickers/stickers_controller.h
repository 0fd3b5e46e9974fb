#pragma once
// The stickers of the page: a strip of them under the tools; a tap drops one in the middle of the
// page, a drag up out of the strip pulls one on. Placed stickers move about inside the page and go
// in the bin that shows while one is held. Each page keeps its stickers between visits.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class ScrollView;
class Toggle;
}  // namespace engine

namespace coloring {

namespace Coloring {
class DragDropTracker;
}

class StickersController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::ScrollView> scroll{};
    /// Where stickers may lie: the page on the screen.
    engine::Ref<engine::RectTransform> dropAreaRect{};
    std::string stickersViewId{};
    engine::Ref<engine::RectTransform> stickersPanel{};
    engine::Ref<engine::Toggle> trashBin{};
    /// The canvas a sticker rides on while it is pulled out of the strip.
    engine::Ref<engine::Object> parentCanvas{};
    /// The pictures the strip's stickers show ("sheet/id").
    std::vector<std::string> stickerSprites{};
  };

  static constexpr float kLoadDelay = 1.0f;
  /// Stickers are drawn for the 1280-wide screen the pages were planned on.
  static constexpr float kGameScale = 1080.0f / 1280.0f;

  explicit StickersController(Settings s) : settings(std::move(s)) {}

  Coloring::DragDropTracker& AddDragDropTracker(engine::Object& obj);
  void LoadStickers();
  void SaveStickersInfo();
  /// Removes every placed sticker at once and keeps the page with none.
  void ClearStickers();
  void ResetStickerSize(engine::Object& sticker);
  bool IsOnScroll(const engine::Object& sticker) const;
  void StickerStartDrag(Coloring::DragDropTracker& tracker);
  void StickerMoved(Coloring::DragDropTracker& tracker);
  void StickerDrop(Coloring::DragDropTracker& tracker);
  void StickerClicked(Coloring::DragDropTracker& tracker);
  engine::Object& CreateSticker();
  void FreezeParentScroll();
  void ReleaseParentScroll();

  std::string stickersViewId() const { return settings.stickersViewId; }
  void SetPage(std::string pageId) { settings.stickersViewId = std::move(pageId); }
  size_t placedCount() const;

 private:
  void OnSceneStart() override;
  std::string PositionsKey() const { return settings.stickersViewId + "_stickers_pos"; }
  std::string NamesKey() const { return settings.stickersViewId + "_names"; }
  engine::Object* Template(const std::string& name) const;
  bool InRect(const engine::RectTransform& rect, glm::vec2 point) const;

  Settings settings;
  engine::Ref<engine::RectTransform> trashRect_;
  engine::Ref<engine::RectTransform> scrollRectTransform_;
  /// Stickers are drawn for the 1280-wide screen seen 1080 high, the same on every screen.
  glm::vec2 gameScale_{kGameScale, kGameScale};
  std::vector<engine::Ref<engine::Object>> collectedStickers_;
  engine::Ref<Coloring::DragDropTracker> draggedSticker_;
  bool loaded = false;
};

}  // namespace coloring
