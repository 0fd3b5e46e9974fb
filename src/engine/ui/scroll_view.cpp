/*
 * Moves a content rectangle behind a window by drag, glide, spring or tween. Positions are
 * measured in the window's space: ContentBox and ViewBox give the two boxes, Overshoot the
 * correction back to the ends, and Shift turns a movement into a new anchored position. While a
 * drag is held, LateTick measures the content's speed; after release it spends that speed as a
 * glide or spring, unless a slide tween is running. GoToPage and ScrollToItem work out a shift and
 * leave the movement to SlideBy.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/layout_pass.h"

namespace engine {
namespace {

// How hard a pulled end resists: the share of the window a pull can never quite reach.
constexpr float kRubber = 0.55f;
// Below this speed (canvas pixels a second) a glide has stopped.
constexpr float kRestSpeed = 1.0f;
// How quickly the drag's speed follows the finger (per second).
constexpr float kSpeedFollow = 10.0f;

float Rubber(float over, float view) {
  if (view <= 0.0f) return 0.0f;
  // Tends towards the whole window and keeps the sign: in a window of 100, a pull of 100 shows as
  // about 35 and a pull of 1000 as about 85.
  return (1.0f - 1.0f / (std::abs(over) * kRubber / view + 1.0f)) * view * (over < 0.0f ? -1.0f : 1.0f);
}

// Critically damped approach, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(smoothTime, 1e-4f);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A cheap approximation of exp(-x) that stays between 0 and 1 however long the tick, so a slow
  // frame cannot make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The two sides agree when the step went past the target: going from 0 to 10, a result of 11 is
  // cut to 10 and the velocity dropped.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

ScrollView* EnclosingScrollView(const Object& o) {
  // Starts at the parent, so a view never finds itself.
  for (const Object* p = o.parent(); p; p = p->parent()) {
    if (auto* s = EnabledOn<ScrollView>(*p)) return s;
  }
  return nullptr;
}

}  // namespace

RectTransform& ScrollView::viewport() const {
  if (RectTransform* v = config.viewport.get()) return *v;
  return rect();
}

RectTransform& ScrollView::rect() const {
  if (auto* rt = object().Get<RectTransform>()) return *rt;
  return object().Add<RectTransform>();
}

const Canvas* ScrollView::canvas() const { return viewport().canvas(); }

void ScrollView::SetContent(RectTransform& c) {
  StopMovement();
  config.content = c;
  // Forgotten so the jump between two contents is not measured as speed, and so the next tick
  // reports the new position. The page index is then taken over without raising OnPageChanged.
  lastPosition.reset();
  pageIndex = static_cast<int>(std::lround(PageAt()));
}

Rect ScrollView::ViewBox() const { return viewport().rect(); }

Rect ScrollView::ContentBox() const {
  RectTransform* c = config.content.get();
  if (!c) return {};
  viewport().rect();  // lays out first: the window itself may move
  glm::mat4 toView = viewport().transform().worldToLocal();
  // Inverted infinities, so the first corner sets both. The result is the upright box round the
  // corners, even if the content is turned or scaled.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& w : c->WorldCorners()) {
    glm::vec2 p = glm::vec2(toView * glm::vec4(w, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

// Returns what must be added to `shift` to bring the content back to its ends. With a window from
// 0 to 100 and content 300 wide, a left edge at 20 gives -20, and one at -250 (right edge at 50)
// gives 50.
glm::vec2 ScrollView::Overshoot(glm::vec2 shift) const {
  if (config.ends == Ends::Unrestricted || !config.content) return {0.0f, 0.0f};
  Rect c = ContentBox(), v = ViewBox();
  c.min += shift;
  glm::vec2 out{0.0f};
  for (int a = 0; a < 2; ++a) {
    if (Axes()[a] == 0.0f) continue;
    if (c.size[a] <= v.size[a]) {
      // Smaller than the window: held at the start (the left, the top).
      out[a] = a == 0 ? v.min.x - c.min.x : v.max().y - c.max().y;
    } else if (a == 0 ? c.min.x > v.min.x : c.max().y < v.max().y) {
      out[a] = a == 0 ? v.min.x - c.min.x : v.max().y - c.max().y;
    } else if (a == 0 ? c.max().x < v.max().x : c.min.y > v.min.y) {
      out[a] = a == 0 ? v.max().x - c.max().x : v.min.y - c.min.y;
    }
  }
  return out;
}

void ScrollView::Shift(glm::vec2 by) {
  RectTransform* c = config.content.get();
  // A zero shift is dropped, since writing the position would mark the layout as changed.
  if (!c || (by.x == 0.0f && by.y == 0.0f)) return;
  // From the window's space to the space the content's anchored position lives in.
  glm::vec3 world = viewport().transform().TransformVector({by, 0.0f});
  glm::vec2 local = by;
  if (Object* parent = c->object().parent()) local = glm::vec2(parent->transform().InverseTransformVector(world));
  c->SetAnchoredPosition(c->anchoredPosition() + local);
}

bool ScrollView::PointerInView(glm::vec2 screen, glm::vec2& local) const {
  const Canvas* cv = canvas();
  return cv && cv->ScreenToLocal(viewport().transform(), screen, local);
}

float ScrollView::PageLength() const {
  if (config.pageSize > 0.0f) return config.pageSize;
  return ViewBox().size[PagedAxis()];
}

float ScrollView::PageAt() const {
  float length = PageLength();
  if (!config.content || length <= 0.0f) return 0.0f;
  Rect c = ContentBox(), v = ViewBox();
  // Fractional while between pages: content moved 150 to the left with pages of 100 is at 1.5.
  // Vertical pages count from the top downwards.
  return PagedAxis() == 0 ? (v.min.x - c.min.x) / length : (c.max().y - v.max().y) / length;
}

int ScrollView::pageCount() const {
  float length = PageLength();
  if (!config.content || length <= 0.0f) return 1;
  int a = PagedAxis();
  float beyond = ContentBox().size[a] - ViewBox().size[a];
  // Content 300 in a window of 100 with pages of 100 has 200 beyond it, so three pages. The small
  // subtraction keeps a rounding error such as 2.0001 from adding a page.
  return std::max(1, static_cast<int>(std::ceil(beyond / length - 1e-3f)) + 1);
}

glm::vec2 ScrollView::normalizedPosition() const {
  if (!config.content) return {0.0f, 0.0f};
  Rect c = ContentBox(), v = ViewBox();
  glm::vec2 room = c.size - v.size;
  glm::vec2 out{0.0f};
  // An axis with no room to scroll stays 0, which also avoids dividing by zero. 0 is the left or
  // top end, 1 the right or bottom.
  if (room.x > 0.0f) out.x = (v.min.x - c.min.x) / room.x;
  if (room.y > 0.0f) out.y = (c.max().y - v.max().y) / room.y;
  return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  if (!config.content) return;
  Rect c = ContentBox(), v = ViewBox();
  glm::vec2 room = glm::max(c.size - v.size, glm::vec2(0.0f));
  // The inverse of normalizedPosition(): content 300 in a window from 0 to 100 has room 200, so x
  // = 0.5 puts its left edge at -100.
  glm::vec2 want{v.min.x - position.x * room.x, v.max().y + position.y * room.y};
  glm::vec2 by{want.x - c.min.x, want.y - c.max().y};
  StopMovement();
  Shift(by * Axes());
}

void ScrollView::StopMovement() {
  tween::Cancel(slide);
  slide = 0;
  speed = {0.0f, 0.0f};
}

void ScrollView::SlideBy(glm::vec2 shift, float seconds) {
  StopMovement();
  RectTransform* c = config.content.get();
  if (!c) return;
  if (seconds <= 0.0f) {
    Shift(shift);
    return;
  }
  glm::vec2 from = c->anchoredPosition();
  // Moved and put back, so that Shift does the conversion into the content's own units and the
  // tween gets its target in them.
  Shift(shift);
  glm::vec2 to = c->anchoredPosition();
  c->SetAnchoredPosition(from);
  slide = tween::To(
              *c, [c] { return c->anchoredPosition(); }, [c](glm::vec2 p) { c->SetAnchoredPosition(p); }, to, seconds)
              .Ease(Ease::OutCubic)
              .Unscaled()
              .Owner(object())
              .id();
}

void ScrollView::GoToPage(int index, bool animate) {
  if (!config.content) return;
  // pageCount() is at least 1, so the range is valid even for content smaller than the window.
  index = std::clamp(index, 0, pageCount() - 1);
  float length = PageLength();
  glm::vec2 shift{0.0f};
  // Later pages need the content to go left, or up: from page 0 to page 2 with pages of 100 the
  // shift is -200 in x, or +200 in y.
  shift[PagedAxis()] = (PageAt() - static_cast<float>(index)) * length * (PagedAxis() == 0 ? 1.0f : -1.0f);
  SlideBy(shift, animate ? config.snapSeconds : 0.0f);
  if (index != pageIndex) {
    // Set before the event, so listeners read the new page. An animated turn raises it as the
    // slide starts, not when it arrives.
    pageIndex = index;
    OnPageChanged(index);
  }
}

void ScrollView::ScrollToItem(const RectTransform& item, float seconds) {
  if (!config.content) return;
  viewport().rect();
  glm::mat4 toView = viewport().transform().worldToLocal();
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& w : item.WorldCorners()) {
    glm::vec2 p = glm::vec2(toView * glm::vec4(w, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 shift = (ViewBox().centre() - (lo + hi) * 0.5f) * Axes();
  // An item near an end cannot be centred without opening a gap, so the shift stops at the end
  // instead.
  shift += Overshoot(shift);
  if (config.paged) {
    // A paged view shows whole pages: the page that holds the item.
    float length = PageLength();
    if (length > 0.0f) {
      int a = PagedAxis();
      // Turns the shift back into a page: at page 0, a shift of -200 with pages of 100 leads to
      // page 2.
      float page = PageAt() - shift[a] / length * (a == 0 ? 1.0f : -1.0f);
      GoToPage(static_cast<int>(std::lround(page)), seconds > 0.0f);
      return;
    }
  }
  SlideBy(shift, seconds);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  if (config.passCrossDrags && config.horizontal != config.vertical) {
    // A first movement of (3, 8) on a horizontal view counts as across and goes to the view around
    // it; equal parts stay here.
    bool across = config.horizontal ? std::abs(e.delta.y) > std::abs(e.delta.x) : std::abs(e.delta.x) > std::abs(e.delta.y);
    if (across) {
      if (ScrollView* outer = EnclosingScrollView(object())) {
        // Remembered so the rest of this drag goes to the same view.
        handedTo = outer->object();
        SendTo<BeginDragHandler>(outer->object(), "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        return;
      }
    }
  }
  StopMovement();
  held = true;
  // Later moves are worked out from this start rather than added up, so a pull past an end is
  // undone exactly when the finger comes back.
  dragStart = Position();
  dragStartPage = static_cast<int>(std::lround(PageAt()));
  // From the press point, so the content moves the whole way the finger went, threshold included.
  if (!PointerInView(e.pressPosition, pressLocal)) PointerInView(e.position, pressLocal);
  OnDrag(e);
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (Object* outer = handedTo.get()) {
    SendTo<DragHandler>(*outer, "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
    return;
  }
  glm::vec2 local;
  if (!held || !config.content || !PointerInView(e.position, local)) return;
  // Where the finger would put the content without ends, then held or rubbered at them.
  glm::vec2 shift = dragStart + (local - pressLocal) * Axes() - Position();
  glm::vec2 over = Overshoot(shift);
  if (config.ends == Ends::Elastic) {
    Rect v = ViewBox();
    for (int a = 0; a < 2; ++a) {
      // Adding the whole of `over` would pin the content to its end; leaving out the rubber part
      // lets some of the pull show. A shift of 100 past the end in a window of 100 becomes about
      // 35.
      if (over[a] != 0.0f) shift[a] += over[a] - Rubber(over[a], v.size[a]);
    }
  } else if (config.ends == Ends::Clamped) {
    shift += over;
  }
  Shift(shift);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
  if (Object* outer = handedTo.get()) {
    SendTo<EndDragHandler>(*outer, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(e); });
    handedTo = nullptr;
    return;
  }
  handedTo = nullptr;
  // The view may have been deactivated during the drag, which clears `held`.
  if (!held) return;
  held = false;
  if (!config.paged || !config.content) return;
  int a = PagedAxis();
  float at = PageAt();
  // The content moving left (or up) goes on to later pages.
  float towardsLater = a == 0 ? -speed.x : speed.y;
  int target = static_cast<int>(std::lround(at));
  if (std::abs(towardsLater) >= config.flickSpeed) {
    // A flick goes to the next page boundary in its direction: from 1.3 forwards to 2, backwards
    // to 1. From exactly 1 it still turns a page, to 2 or 0.
    target = towardsLater > 0.0f ? static_cast<int>(std::floor(at)) + 1 : static_cast<int>(std::ceil(at)) - 1;
  }
  // One drag turns at most one page, however fast or far it went; GoToPage then keeps the result
  // within the pages there are.
  target = std::clamp(target, dragStartPage - 1, dragStartPage + 1);
  GoToPage(target, true);
}

void ScrollView::LateTick() {
  if (!config.content) return;
  float dt = Time::unscaledDelta();
  if (!held && !tween::IsRunning(slide) && dt > 0.0f) {
    glm::vec2 over = Overshoot({0.0f, 0.0f});
    glm::vec2 step{0.0f};
    for (int a = 0; a < 2; ++a) {
      if (Axes()[a] == 0.0f) {
        speed[a] = 0.0f;
        continue;
      }
      if (config.ends == Ends::Elastic && over[a] != 0.0f) {
        // Damped from zero towards the overshoot, so the result is itself this tick's step. The
        // speed of the glide carries over into the spring.
        step[a] = SmoothDamp(0.0f, over[a], speed[a], config.elasticity, dt);
      } else if (config.inertia) {
        // `deceleration` is the share of speed left after one second, so the glide does not depend
        // on the frame rate: 0.25 leaves half after half a second.
        speed[a] *= std::pow(config.deceleration, dt);
        if (std::abs(speed[a]) < kRestSpeed) speed[a] = 0.0f;
        step[a] = speed[a] * dt;
      } else {
        speed[a] = 0.0f;
      }
    }
    if (config.ends == Ends::Clamped) {
      // Tested with the step included, so clamped content stops at its end within this tick and
      // loses its speed there.
      glm::vec2 back = Overshoot(step);
      for (int a = 0; a < 2; ++a) {
        if (back[a] != 0.0f) speed[a] = 0.0f;
      }
      step += back;
    }
    Shift(step);
  }
  glm::vec2 now = Position();
  if (held && dt > 0.0f && lastPosition) {
    glm::vec2 follow = (now - *lastPosition) / dt;
    // Follows the finger gradually to even out jitter: a tick of 0.02 s takes a fifth of the
    // difference. The cap keeps ticks longer than 0.1 s from going past the measured speed.
    speed += (follow - speed) * std::min(dt * kSpeedFollow, 1.0f);
  }
  // Compared by position, so drags, glides, tweens and direct sets are all reported here, at most
  // once a tick.
  if (!lastPosition || *lastPosition != now) {
    lastPosition = now;
    OnScrolled(normalizedPosition());
  }
}

void ScrollView::OnDeactivated() {
  StopMovement();
  // Cleared so that drag events still arriving after this are ignored rather than moving the
  // content.
  held = false;
  handedTo = nullptr;
}

glm::vec2 ScrollView::Position() const {
  Rect box = ContentBox();
  // The left and top edges, where scrolling starts, so content that grows to the right or
  // downwards does not count as having moved.
  return {box.min.x, box.max().y};
}

}  // namespace engine
