/*
 * Keeps the list of active cameras and converts between world, viewport, screen and window points.
 * The conversions are chained: window to screen, screen to viewport share, share to view space
 * through HalfExtent, then to world through the inverse view matrix, and back the same way. Sees
 * and DrawView use the same matrices, so culling and drawing agree. Sizes are read from the target
 * or the screen on each call, so nothing here goes stale after a resize.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& registry() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

void Camera::OnActivated() {
  auto& r = registry();
  // Drops dead entries and any earlier entry for this camera, so it is listed once and
  // reactivating it moves it to the end. main() takes the first match, so that order decides
  // between tagged cameras.
  std::erase_if(r, [&](const Ref<Camera>& c) { return !c || c.get() == this; });
  r.emplace_back(*this);
}

void Camera::OnDeactivated() {
  std::erase_if(registry(), [&](const Ref<Camera>& c) { return !c || c.get() == this; });
}

// The pointers are plain ones, good only while the cameras live; fetch them afresh rather than
// storing them.
std::vector<Camera*> Camera::all() {
  std::vector<Camera*> out;
  for (auto& c : registry()) {
    if (Camera* cam = c.get(); cam && cam->isActiveAndEnabled()) out.push_back(cam);
  }
  return out;
}

Camera* Camera::main() {
  for (auto& c : registry()) {
    if (Camera* cam = c.get(); cam && cam->isActiveAndEnabled() && cam->object().CompareTag("MainCamera")) return cam;
  }
  return nullptr;
}

glm::vec2 Camera::targetSize() const {
  if (settings.target) return {settings.target->width(), settings.target->height()};
  return Screen::size();
}

glm::vec2 Camera::viewSize() const { return targetSize() * glm::vec2(settings.viewport.w, settings.viewport.h); }

glm::vec2 Camera::ViewOrigin() const { return targetSize() * glm::vec2(settings.viewport.x, settings.viewport.y); }

float Camera::aspect() const {
  glm::vec2 v = viewSize();
  // An empty view counts as square, which keeps the projection free of a division by zero.
  return v.y > 0 ? v.x / v.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
  // The camera's pose without its scale: a scaled camera object does not zoom.
  glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic()) {
    glm::vec2 h = HalfExtent();
    // Depth runs from -1 to 1 in both projections, which is why Sees tests z against -w as well as
    // w.
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, -settings.farClip, settings.farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(settings.fieldOfView), aspect(), settings.nearClip, settings.farClip);
}

glm::vec2 Camera::HalfExtent(float depth) const {
  // A 60 degree view at depth 10 is tan(30) * 10 = 5.77 high by half; at 16:9 that is 10.26 wide
  // by half. Orthographic size 5.4 gives 9.6 by 5.4 at any depth.
  float halfHeight = orthographic() ? settings.orthographicSize : std::tan(glm::radians(settings.fieldOfView) * 0.5f) * depth;
  return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec3 view = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
  glm::vec2 half = HalfExtent(view.z);
  // A view x of 4.8 with a half width of 9.6 gives 4.8 / 9.6 * 0.5 + 0.5 = 0.75. A point level
  // with a perspective eye has no extent to divide by and gets the middle. Behind that eye the
  // extent is negative and the share comes out mirrored, so callers must look at z too.
  glm::vec2 share = half.x != 0 && half.y != 0 ? glm::vec2(view) / half * 0.5f + 0.5f : glm::vec2(0.5f);
  return {share, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 p) const {
  glm::vec2 half = HalfExtent(p.z);
  // Undoes the share: 0.75 * 2 - 1 = 0.5, times a half width of 9.6, is 4.8.
  glm::vec3 view((glm::vec2(p) * 2.0f - 1.0f) * half, p.z);
  return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  // For a viewport on the right half of a 1920 wide screen, a share of 0.75 lands at 960 + 0.75 *
  // 960 = 1680.
  return {ViewOrigin() + glm::vec2(v) * viewSize(), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec2 size = viewSize();
  glm::vec2 share = size.x > 0 && size.y > 0 ? (glm::vec2(screen) - ViewOrigin()) / size : glm::vec2(0.5f);
  return ViewportToWorldPoint({share, screen.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  Ray r;
  if (orthographic()) {
    // Starts farClip behind the camera, where the orthographic projection begins to see, so
    // distances along this ray are not distances from the camera.
    r.origin = ScreenToWorldPoint({screen, -settings.farClip});
    r.direction = transform().forward();
  } else {
    r.origin = transform().position();
    // Any positive depth gives the same direction; 1 is simply convenient.
    r.direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - r.origin);
  }
  return r;
}

glm::vec3 Camera::WindowToWorldPoint(glm::vec2 window, float depth) const {
  return ScreenToWorldPoint({Screen::WindowToScreen(window), depth});
}

bool Camera::Sees(const Bounds& b) const {
  if (!b.valid) return false;
  glm::mat4 vp = viewProjection();
  // Outside when every corner is beyond the same clip plane.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick min or max per axis: 5 is binary 101, so max x, min y, max z.
    glm::vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
    glm::vec4 c = vp * glm::vec4(p, 1.0f);
    // Comparing with w instead of dividing by it also works for corners at or behind the eye,
    // where w is zero or negative.
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  // Errs towards drawing: a box near a corner of the view can miss it and still pass, as no single
  // plane has all eight corners outside.
  return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

DrawList::View Camera::DrawView(glm::vec2 viewportPixels) const {
  DrawList::View v;
  v.viewProjection = viewProjection();
  v.eye = transform().position();
  v.forward = transform().forward();
  v.up = transform().up();
  v.nearClip = settings.nearClip;
  v.farClip = settings.farClip;
  v.orthographic = orthographic();
  float pixelsHigh = std::max(viewportPixels.y, 1.0f);
  // World units per pixel: 2 * 5.4 / 1080 = 0.01 when orthographic. In perspective it is the
  // figure at depth 1, to be multiplied by the depth.
  v.pixelSize = orthographic() ? 2.0f * settings.orthographicSize / pixelsHigh
                               : 2.0f * std::tan(glm::radians(settings.fieldOfView) * 0.5f) / pixelsHigh;
  return v;
}

}  // namespace engine
