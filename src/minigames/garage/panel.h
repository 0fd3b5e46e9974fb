#pragma once
// The strip of parts at the right edge of the screen that a station fills with its cards; a card
// becomes the real part while it is dragged over the car.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace garage {

/// The world picture a card turns into while it is carried.
class SpriteItem : public engine::Component {
 public:
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
};

class DraggableUIItem : public minigames::InteractableElement {
 public:
  struct Parts {
    engine::Ref<SpriteItem> spriteItem{};
    engine::Ref<engine::Image> picture{};
  };

  DraggableUIItem(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void Destroy();
  SpriteItem* spriteItem() const { return parts.spriteItem.get(); }

 protected:
  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandPointerUp() override;

  Parts parts;
};

class Panel : public engine::Component {
 public:
  /// Builds one card into the strip.
  using CardTemplate = std::function<DraggableUIItem&(engine::Object& content)>;

  struct Settings {
    engine::Ref<engine::ScrollView> scrollRect{};
    engine::Ref<engine::Object> content{};
    engine::Ref<engine::RectTransform> pivot{};
  };

  Panel() = default;
  explicit Panel(Settings s) : settings(std::move(s)) {}

  void Show(const std::vector<CardTemplate>& draggableUIItems, bool active);
  void Hide();
  const std::vector<engine::Ref<DraggableUIItem>>& Items() const { return items; }

  engine::Event<const std::vector<engine::Ref<DraggableUIItem>>&> OnShowPanel;

 private:
  void OnActivated() override;

  Settings settings;
  std::vector<engine::Ref<DraggableUIItem>> items;
};

}  // namespace garage
