/*
 * Flies copies of an icon along a curve to a counter, pumps and wobbles an object, and maps world
 * points onto a canvas. Animate only schedules: it clones the icons, lays each one's flight,
 * shrinking, counter bounce and removal on its own sequence, and returns. The callbacks run later,
 * so they hold handles and check that the object still lives. PumpAndRotate is a routine that
 * starts tweens and waits between rounds.
 */
#include "foundation/ui/rewards/animation_collection.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace foundation {
namespace {

using engine::Object;
using engine::Ref;

// An icon's own little pop. It is laid after the rest of its motion, when the icon is already
// hidden, so it is never seen.
constexpr float kOwnPopScale = 1.1f;
constexpr float kOwnPopSeconds = 0.1f;

/// Puts an interface copy at a point of its parent's space, hanging from the middle of the parent
/// so the layout keeps it there.
void PlaceInParent(engine::RectTransform& rect, const Object& parent, glm::vec3 at) {
  engine::Rect area;
  if (auto* p = parent.Get<engine::RectTransform>()) area = p->rect();
  glm::vec2 hook{0.5f};
  rect.SetAnchors(hook, hook);
  // The anchored position counts from the parent's middle, while the point is in the parent's own
  // space. For a parent with min (0, 0) and size (400, 200) the middle is (200, 100), so point
  // (50, 30) becomes (-150, -70).
  rect.SetAnchoredPosition(glm::vec2(at) - (area.min + hook * area.size));
  glm::vec3 local = rect.transform().localPosition();
  // Written to the transform too, so the copy stands there at once; its own depth is kept.
  rect.transform().SetLocalPosition({at.x, at.y, local.z});
}

}  // namespace

glm::vec3 AnimationCollection::FlightControlPoint(glm::vec3 start, glm::vec3 end) {
  glm::vec3 d = end - start;
  // The path is turned a quarter turn, to the side that points down. Both (100, 0) and (-100, 0)
  // give (0, -100), so flights dip whether they go right or left. A vertical path takes the second
  // branch: (0, 100) gives (-100, 0) and bows left.
  glm::vec2 side = d.x > 0.0f ? glm::vec2(d.y, -d.x) : glm::vec2(-d.y, d.x);
  return {start.x + kDip * side.x, start.y + kDip * side.y, start.z};
}

glm::vec3 AnimationCollection::FlightPoint(glm::vec3 start, glm::vec3 end, float t) {
  glm::vec3 c = FlightControlPoint(start, end);
  float u = 1.0f - t;
  // A cubic Bezier curve whose last two control points are both the end, so it slows to a stop
  // there before any easing is applied. Halfway, the weights are 0.125 for the start, 0.375 for
  // the control point and 0.5 for the end.
  return u * u * u * start + 3.0f * u * u * t * c + 3.0f * u * t * t * end + t * t * t * end;
}

void AnimationCollection::Animate(const Object& item, Object& parent, int32_t amount, glm::vec3 from, glm::vec3 to,
                                  Object* itemsContainer, float delay) {
  int count = std::min(kMaxFlyingItems, amount);
  // A zero or negative amount makes no icons and no counter bounce.
  if (count <= 0) return;
  // The interface is laid out first, so the parent stands where it is seen.
  if (auto* area = parent.Get<engine::RectTransform>()) area->rect();
  // The copies become children of this parent and are moved by local position, so both world
  // points are converted once here.
  glm::vec3 start = parent.transform().InverseTransformPoint(from);
  glm::vec3 end = parent.transform().InverseTransformPoint(to);
  Ref<Object> counter(itemsContainer);

  for (int i = 0; i < count; ++i) {
    Object& copy = parent.scene().Clone(item, &parent);
    copy.SetActive(false);
    if (auto* rect = copy.Get<engine::RectTransform>()) {
      if (engine::Canvas* canvas = rect->canvas()) canvas->RebuildLayout();
      // An icon with no width would be invisible; it gets its picture's size halved, so 120 by 80
      // becomes 60 by 40.
      if (rect->rect().size.x == 0.0f) {
        if (auto* image = copy.Get<engine::Image>()) {
          image->SetNativeSize();
          rect->SetSizeDelta(rect->sizeDelta() * 0.5f);
        }
      }
      PlaceInParent(*rect, parent, start);
    }
    Ref<Object> icon(copy);
    glm::vec3 restScale = copy.transform().localScale();
    // Icons leave one gap apart: the third (i is 2) waits the delay plus two gaps.
    float leaves = delay + kItemGap * static_cast<float>(i);

    engine::Tween flight = engine::tween::Value<float>(0.0f, 1.0f, kFlightSeconds, [icon, start, end](float t) {
                             icon.IfAlive([&](Object& o) { o.transform().SetLocalPosition(FlightPoint(start, end, t)); });
                           }).Ease(engine::Ease::InQuint);
    engine::Tween shrink =
        engine::tween::ScaleTo(copy.transform(), restScale * kLandingScale, kFlightSeconds).Ease(engine::Ease::InQuint);
    engine::TweenSequence sequence = engine::tween::Sequence().Owner(copy);
    // Shown when the sequence starts, not when the icon leaves, so later icons wait visibly at the
    // start point.
    sequence.InsertCallback(0.0f, [icon] { icon.IfAlive([](Object& o) { o.SetActive(true); }); });
    sequence.Insert(leaves, flight).Insert(leaves, shrink);
    if (Object* c = counter.get()) {
      // Two ping-pong legs take the counter to the bounce scale and back, once for each landing
      // icon.
      sequence.Insert(leaves + kFlightSeconds,
                      engine::tween::ScaleTo(c->transform(), kCounterBounce, kCounterBounceSeconds).Loops(2, engine::Loop::PingPong));
    }
    sequence.InsertCallback(leaves + kFlightSeconds + kHideAfterLanding, [icon] {
      icon.IfAlive([](Object& o) {
        o.SetActive(false);
        engine::tween::DelayedCall(kDestroyAfterHiding, [gone = Ref<Object>(o)] { gone.IfAlive([](Object& x) { x.Destroy(); }); })
            .Owner(o);
      });
    });
    sequence.Append(engine::tween::ScaleTo(copy.transform(), restScale * kOwnPopScale, kOwnPopSeconds).Loops(4, engine::Loop::PingPong));
  }
}

engine::Routine AnimationCollection::PumpAndRotate(Ref<Object> obj, int32_t pumpsCount) {
  if (!obj) co_return;
  engine::tween::CancelAll(*obj);
  // Starts from full size, since a cancelled pump may have left the object partly scaled.
  obj->transform().SetLocalScale(1.0f);
  for (int32_t n = 0; n < pumpsCount; ++n) {
    Object* o = obj.get();
    if (!o) co_return;
    engine::Transform& t = o->transform();
    engine::tween::ScaleTo(t, kPumpScale, kPumpLegSeconds).Loops(4, engine::Loop::PingPong).Owner(*o);
    engine::tween::Sequence()
        .Append(engine::tween::LocalRotateZ(t, -kWobbleDegrees, kWobbleInSeconds))
        .Append(engine::tween::LocalRotateZ(t, kWobbleDegrees, kWobbleLegSeconds).Loops(6, engine::Loop::PingPong))
        .Append(engine::tween::LocalRotateZ(t, 0.0f, kWobbleInSeconds))
        .Owner(*o);
    // The object may be destroyed during this wait, so the handle is looked up again in each
    // round.
    co_await engine::Seconds{kPumpPause};
  }
}

glm::vec3 AnimationCollection::WorldToCanvasPoint(const engine::Canvas& canvas, glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::log::Warning("no main camera to see {} through", canvas.object().path());
    return glm::vec3(0.0f);
  }
  glm::vec3 v = camera->WorldToViewportPoint(world);
  glm::vec2 size = canvas.rootRect().size;
  // Viewport shares become units from the canvas's middle: (0.75, 0.5) on a 1000 by 600 canvas
  // gives (250, 0). The zero returned without a camera is therefore the middle as well.
  return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f, 0.0f};
}

}  // namespace foundation
