#pragma once
// A little slide of a scroll view's content when the scene opens, showing the child there is more
// to see. The first drag stops it where it is; a drag before it starts means it never starts.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class ScrollView;
}

namespace foundation {

class StartingScrollAnimation : public engine::Component, public engine::BeginDragHandler {
 public:
  static constexpr float kWait = 0.5f;
  static constexpr float kSlideTo = -500.0f;
  static constexpr float kSlideSeconds = 1.0f;

  /// Stops every motion of the scroll content.
  void CancelScrolling();
  bool ended() const { return stopped; }

 private:
  void OnSceneStart() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void Slide();

  engine::Ref<engine::ScrollView> scrollRect{};
  bool stopped = false;
};

}  // namespace foundation
