#pragma once
// The grow-in of the town's simple popups: the content grows from nothing to its size in half a
// second. A main-scene popup is one of them that the scene opens and closes by its buttons.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/rect_transform.h"

namespace town {

class PopUpAnim : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::RectTransform> content{};
  };

  static constexpr float kShowSeconds = 0.5f;

  PopUpAnim() = default;
  explicit PopUpAnim(Settings s) : settings(std::move(s)) {}

  void Show();
  engine::RectTransform* content() const { return settings.content.get(); }

 private:
  Settings settings;
  engine::TweenId growth = 0;
};

class MainScenePopUp : public PopUpAnim {
 public:
  using PopUpAnim::PopUpAnim;

  void Initialize() { Show(); }
  void CloseWindow();
};

}  // namespace town
