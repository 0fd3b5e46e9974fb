#pragma once
// A scroll view: a window onto content larger than it (a shelf of characters, a list of rewards),
// moved by dragging. Let go fast and it glides on and slows down; pulled past an end it gives like
// rubber and springs back (or stops dead, if clamped). Paged, it settles on a whole page after
// every drag: a flick goes on to the next page, a slow release to the nearest one.
//
// The buttons inside keep working: a tap on one clicks it, while a drag that starts on it belongs
// to the scroll view, which takes the press from the button (no click). A scroll view inside
// another one hands drags across its own direction to the outer one. The content can be swapped
// for another (tabs over one window), and ScrollToItem brings an item into view in real time, so
// it runs while the game is paused.
//
// Positions go from 0 at the start (the left, or the top) to 1 at the end.
#include <optional>

#include "engine/core/event.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

class ScrollView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  enum class Ends { Elastic, Clamped, Unrestricted };

  struct Settings {
    Ref<RectTransform> content{};
    /// The window it is seen through; empty: the scroll view's own rectangle.
    Ref<RectTransform> viewport{};
    bool horizontal = false;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    /// Elastic: roughly how long a pulled end takes to spring back, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a glide keeps after one second.
    float deceleration = 0.135f;
    /// Settles on whole pages after a drag; a page is the window's size unless pageSize says.
    bool paged = false;
    float pageSize = 0.0f;
    float snapSeconds = 0.3f;
    /// From this speed (canvas pixels a second) a release is a flick to the next page.
    float flickSpeed = 500.0f;
    /// Hands drags mostly across its own direction to a scroll view around it.
    bool passCrossDrags = true;
  };

  ScrollView() = default;
  explicit ScrollView(Settings s) : config(std::move(s)) {}

  /// The normalised position, whenever the content moved.
  Event<glm::vec2> OnScrolled;
  /// A paged view's page, as soon as a drag or a call decides it.
  Event<int> OnPageChanged;

  RectTransform* content() const { return config.content.get(); }
  /// Scrolls another content from now on (where it stands); any glide stops.
  void SetContent(RectTransform& content);
  RectTransform& viewport() const;
  /// The scroll view's own rectangle, to place it.
  RectTransform& rect() const;
  const Settings& settings() const { return config; }

  /// Canvas pixels a second, in the window's space.
  glm::vec2 velocity() const { return speed; }
  bool dragging() const { return held; }
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);

  int page() const { return pageIndex; }
  int pageCount() const;
  /// Settles on a page (0 is the first), sliding there unless told not to.
  void GoToPage(int index, bool animate = true);
  /// Brings an item of the content to the middle of the window, as far as the ends allow.
  /// 0 seconds: at once.
  void ScrollToItem(const RectTransform& item, float seconds = 0.3f);
  /// Stops any glide, spring or slide where it is.
  void StopMovement();

 protected:
  // A scroll view of the game may filter the drags it is handed (one that can be locked, say).
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  void LateTick() override;
  void OnDeactivated() override;

  const Canvas* canvas() const;
  /// The content's box in the window's space, and the window's own.
  Rect ContentBox() const;
  Rect ViewBox() const;
  /// How far the content must move (window space) to stand inside its ends after moving `shift`.
  glm::vec2 Overshoot(glm::vec2 shift) const;
  /// Moves the content by a shift in the window's space.
  void Shift(glm::vec2 by);
  bool PointerInView(glm::vec2 screen, glm::vec2& local) const;
  glm::vec2 Axes() const { return {config.horizontal ? 1.0f : 0.0f, config.vertical ? 1.0f : 0.0f}; }
  int PagedAxis() const { return config.horizontal ? 0 : 1; }
  float PageLength() const;
  float PageAt() const;
  void SlideBy(glm::vec2 shift, float seconds);
  /// The content's left and top edges in the window's space.
  glm::vec2 Position() const;

  Settings config;
  bool held = false;
  Ref<Object> handedTo;
  glm::vec2 pressLocal{0.0f};
  glm::vec2 dragStart{0.0f};
  glm::vec2 speed{0.0f};
  std::optional<glm::vec2> lastPosition;
  int pageIndex = 0;
  int dragStartPage = 0;
  TweenId slide = 0;
};

}  // namespace engine
