#pragma once
// A popup that opens and closes by squeezing sideways: its content grows from a thin line to its
// size and back.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/rect_transform.h"

namespace characters {

class PopUpXAnim : public engine::Component {
 public:
  static constexpr float kSqueezeSeconds = 0.2f;

  PopUpXAnim() = default;
  explicit PopUpXAnim(engine::Ref<engine::RectTransform> content) : _content(content) {}

  /// From a line to full size.
  void Show();
  /// From full size to a line.
  void Close();

  engine::RectTransform* content() const { return _content.get(); }

 protected:
  /// Squeezes the content to a line.
  engine::TweenId Squeeze();

  engine::Ref<engine::RectTransform> _content;
  engine::TweenId squeezing = 0;
};

}  // namespace characters
