/*
 * Waits a moment after scene start, then tweens the scroll content sideways. The first drag sets a
 * flag that is not cleared again and cancels the content's tweens, which covers both a slide still
 * waiting and one under way.
 */
#include "foundation/ui/helpers/starting_scroll_animation.h"

#include "engine/core/tween.h"
#include "engine/ui/scroll_view.h"

namespace foundation {

void StartingScrollAnimation::OnSceneStart() {
  if (auto* view = Get<engine::ScrollView>()) scrollRect = *view;
  // Held as a ref because the component may be gone when the wait ends.
  engine::tween::DelayedCall(kWait, [self = engine::Ref<StartingScrollAnimation>(*this)] {
    self.IfAlive([](StartingScrollAnimation& s) { s.Slide(); });
  });
}

void StartingScrollAnimation::Slide() {
  if (stopped) return;
  engine::ScrollView* view = scrollRect.get();
  engine::RectTransform* content = view ? view->content() : nullptr;
  if (!content) return;
  // The content's local x goes to the mark; the scroll view keeps its place as an anchored position.
  float anchoredFromLocal = content->anchoredPosition().x - content->transform().localPosition().x;
  // With anchored x 0 and local x -300 the difference is 300, so the slide ends at anchored -200,
  // where local x is -500.
  engine::Ref<engine::RectTransform> rect(*content);
  engine::tween::To(
      *content, [rect] { return rect->anchoredPosition().x; },
      [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, kSlideTo + anchoredFromLocal,
      kSlideSeconds)
      .Ease(engine::Ease::OutQuad);
}

void StartingScrollAnimation::OnBeginDrag(engine::PointerEventData&) {
  if (stopped) return;
  stopped = true;
  CancelScrolling();
}

void StartingScrollAnimation::CancelScrolling() {
  engine::ScrollView* view = scrollRect.get();
  if (engine::RectTransform* content = view ? view->content() : nullptr) engine::tween::CancelAll(content->object());
}

}  // namespace foundation
