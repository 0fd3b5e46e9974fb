/*
 * Measures what a camera sees and refreshes the fitted object when something asks for it. Requests
 * pass through SetDirty, which checks for a camera and an active object before it calls the
 * subclass's UpdateRect. PlaceBeforeCamera relies on that check, since it uses the camera without
 * testing it.
 */
#include "foundation/screen/scale_relative_to_camera_base.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace foundation {
namespace {

float HalfFovTangent(const engine::Camera& camera) { return std::tan(camera.settings.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f); }

}  // namespace

void ScaleRelativeToCameraBase::OnCreated() {
  // A camera named in the settings wins; the object's own only fills an empty place.
  if (!base.cam) base.cam = Get<engine::Camera>();
}

void ScaleRelativeToCameraBase::Tick() {
  if (!m_DelayedSetDirty) return;
  m_DelayedSetDirty = false;
  SetDirty();
}

void ScaleRelativeToCameraBase::SetDirty() {
  if (base.cam && object().activeInHierarchy()) UpdateRect();
}

void ScaleRelativeToCameraBase::SetAspectMode(AspectMode mode) {
  // Setting the mode already held costs no refresh.
  if (SetStruct(m_AspectMode, mode)) SetDirty();
}

glm::vec2 ScaleRelativeToCameraBase::GetParentSize() const {
  const engine::Camera* cam = camera();
  if (!cam) return {0.0f, 0.0f};
  if (cam->orthographic()) return OrthographicSize(*cam);
  return {FrustumWidthAtDistance(*cam, base.offset.z), FrustumHeightAtDistance(*cam, base.offset.z)};
}

engine::Rect ScaleRelativeToCameraBase::GetParentRect() const {
  glm::vec2 size = GetParentSize();
  glm::vec3 at = camera() ? camera()->transform().position() : glm::vec3(0.0f);
  return {glm::vec2(at) - size * 0.5f, size};
}

glm::vec2 ScaleRelativeToCameraBase::OrthographicSize(const engine::Camera& camera) {
  float height = 2.0f * camera.settings.orthographicSize;
  return {height * camera.aspect(), height};
}

// The height at this distance times the aspect: 60 degrees at distance 10 sees about 11.55 high,
// so 20.53 wide at 16:9.
float ScaleRelativeToCameraBase::FrustumWidthAtDistance(const engine::Camera& camera, float distance) {
  return 2.0f * distance * HalfFovTangent(camera) * camera.aspect();
}

float ScaleRelativeToCameraBase::FrustumHeightAtDistance(const engine::Camera& camera, float distance) {
  return 2.0f * distance * HalfFovTangent(camera);
}

// The inverse of FrustumHeightAtDistance: a height of 20 at distance 10 gives 90 degrees.
float ScaleRelativeToCameraBase::FOVForHeightAndDistance(float height, float distance) {
  return 2.0f * std::atan(height * 0.5f / distance) * 180.0f / std::numbers::pi_v<float>;
}

glm::vec3 ScaleRelativeToCameraBase::PlaceBeforeCamera() {
  engine::Transform& eye = camera()->transform();
  // The offset is turned with the camera, so its z runs along the view whichever way the camera
  // points.
  glm::vec3 at = eye.position() + eye.rotation() * base.offset;
  glm::vec3 look = at - eye.position();
  transform().SetPosition(at);
  // Standing on the camera itself there is no direction to face: it faces as the camera does.
  if (glm::length(look) > 1e-6f) transform().SetRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
  else transform().SetRotation(eye.rotation());
  return at;
}

}  // namespace foundation
