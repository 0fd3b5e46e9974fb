#pragma once
// A station's side list of repair items, sliding in by its own size while the items are needed
// and pushing the coin counter aside meanwhile.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace minigames {
class CoinFrame;
}

namespace garage {

class FixButtonUI;

class FixUIBase : public engine::Component {
 public:
  /// Hands the station the picture of the item being pulled out of the list; true when the
  /// station took it, so its place in the list shows empty.
  using ItemAction = std::function<bool(engine::Image& picture)>;

  struct Settings {
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    engine::Ref<engine::CanvasGroup> scrollRectCanvasGroup{};
    engine::Ref<engine::ScrollView> scrollRect{};
    /// The list's own rectangle, which slides.
    engine::Ref<engine::RectTransform> panelRect{};
    std::vector<engine::Ref<FixButtonUI>> fixButtons{};
    float showTime = 1.0f;
    engine::Ref<minigames::CoinFrame> coinFrame{};
  };

  FixUIBase() = default;
  explicit FixUIBase(Settings s) : settings(std::move(s)) {}

  virtual void Init(ItemAction onStickerClickAction);
  virtual void InitButtons(ItemAction onClickAction);
  virtual void ButtonClickHandler(FixButtonUI& button, ItemAction onClickAction);

  void ShowPanel();
  void HidePanel();
  void EnableInteractable(bool state);
  void MoveCoinFrame(bool reverse);

  const std::vector<engine::Ref<FixButtonUI>>& fixButtons() const { return settings.fixButtons; }

 protected:
  Settings settings;
};

}  // namespace garage
