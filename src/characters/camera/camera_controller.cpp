/*
 * Turns one pointer into sideways movement of the camera, tick by tick. The press decides whether
 * the finger is on a friend or on the street, and until release that choice picks between edge
 * scrolling and dragging. A drag leaves its speed in Speed and its last step in offSet, and both
 * feed the glide once the pointer is idle. SetMinMaxScroll has to come before any movement,
 * because the range starts as 0 to 0.
 */
#include "characters/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "characters/drag/drag_drop_tracker.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/save/save_system.h"
#include "characters/camera/camera_assistant.h"
#include "foundation/ui/i_clicable.h"

namespace town {
namespace {

// How far the press looks for a friend under the finger, among flat and solid things.
constexpr float kFlatRayLength = 1000.0f;
constexpr float kSolidRayLength = 100.0f;

bool CarriesTracker(const engine::Object& o) {
  if (o.Get<characters::DragDropTracker>()) return true;
  return o.parent() && o.parent()->Get<characters::DragDropTracker>();
}

}  // namespace

void CameraController::Construct(foundation::SaveSystem& save, CameraAssistant& assistant) {
  saveSystem = save;
  cameraAssistant = assistant;
}

void CameraController::OnSceneStart() {
  engine::Input::SetMultiTouch(false);
  if (!settings.m_camera) settings.m_camera = Get<engine::Camera>();
}

void CameraController::Tick() {
  if (state == InputState::Disable) return;
  HandleMouseInput();
  if (auto* ui = settings.UICamera.get()) ui->transform().SetPosition(transform().position());
}

void CameraController::HandleMouseInput() {
  glm::vec2 pointer = engine::Input::PointerPosition();
  bool down = engine::Input::MouseButtonDown(), held = engine::Input::MouseButton(), up = engine::Input::MouseButtonUp();
  if (down) Press(pointer);
  // In the tick of the press this runs straight after Press, which has just set prevMousePos to
  // the same point. A street drag therefore starts with a zero step and a zero Speed, and touching
  // the street stops a glide.
  if (down || held) Held(pointer);
  // A quick tap can go down and up within one tick.
  if (up) Release(pointer);
  if (!down && !held && !up) Coast();
}

void CameraController::Press(glm::vec2 pointer) {
  mouseDownTime_ = engine::Time::time();
  characterMovementMode_ = PressedOnCarriedFriend(pointer);
  prevMousePos = PointerAt(pointer);
  startMousePosition = pointer;
}

bool CameraController::PressedOnCarriedFriend(glm::vec2 pointer) const {
  for (const engine::PointerHit& hit : engine::Input::RaycastAll(pointer)) {
    engine::Object* o = hit.object.get();
    // Interface hits are passed over rather than ending the search, so a friend listed after one
    // is still found.
    if (!o || hit.interface() || !CarriesTracker(*o)) continue;
    float reach = hit.kind == engine::HitKind::Collider2D ? kFlatRayLength : kSolidRayLength;
    if (hit.distance <= reach) return true;
  }
  return false;
}

void CameraController::Held(glm::vec2 pointer) {
  glm::vec3 cur = PointerAt(pointer);
  engine::Camera* cam = settings.m_camera.get();
  if (!cam) return;
  if (!characterMovementMode_) {
    // Both points are converted with the camera where it stands now, so its own last move does not
    // count as finger movement. The camera goes the opposite way: a step of 0.5 units takes it
    // from 10 to 9.5, and over 0.02 seconds gives a Speed of 25.
    float dx = cam->ScreenToWorldPoint(cur).x - cam->ScreenToWorldPoint(prevMousePos).x;
    offSet = {dx, 0, 0};
    SetCameraX(std::clamp(CameraX() - offSet.x, xMin, xMax));
    prevMousePos = cur;
    float dt = engine::Time::delta();
    Speed = dt > 0.0f ? offSet / dt : glm::vec3(0.0f);
    return;
  }
  // A friend is being carried: near an edge of the screen the street comes to meet it.
  if (engine::Time::time() - mouseDownTime_ <= kEdgeScrollDelay) return;
  float width = cam->targetSize().x;
  float dx = 0.0f;
  // On a target 1000 pixels wide each strip is 100 pixels: a pointer at 20 gives -80, which moves
  // the camera by -0.4 units this tick, while between the strips dx stays 0.
  if (pointer.x < kEdgeShare * width) dx = pointer.x - kEdgeShare * width;
  if (pointer.x > (1.0f - kEdgeShare) * width) dx = pointer.x - (1.0f - kEdgeShare) * width;
  SetCameraX(std::clamp(CameraX() + dx / kEdgePixelsPerUnit, xMin, xMax));
}

void CameraController::Release(glm::vec2 pointer) {
  // Whether the press was a tap is the input system's to say, as for every other tap.
  if (!characterMovementMode_ && engine::Input::Tapped()) TapAt(pointer);
  characterMovementMode_ = false;
}

void CameraController::TapAt(glm::vec2 pointer) {
  std::vector<engine::PointerHit> hits = engine::Input::RaycastAll(pointer);
  if (!hits.empty() && hits.front().interface()) {
    engine::log::Debug("Over UI Game Object");
    return;
  }
  // A hit without IClicable does not block the tap, and the first one that has it takes the tap
  // alone.
  for (const engine::PointerHit& hit : hits) {
    engine::Object* o = hit.object.get();
    if (!o) continue;
    if (auto* clicable = o->Get<foundation::IClicable>()) {
      engine::log::Debug("{}", o->name());
      clicable->Click();
      return;
    }
  }
}

void CameraController::Coast() {
  if (glm::length(Speed) == 0.0f) return;
  float dt = engine::Time::delta();
  // Raising the rate to the power dt keeps the decay the same at any tick length: at a rate of 0.1
  // a speed of 20 falls to 2 in one second and is cut to zero after about 1.3.
  Speed *= std::pow(settings.decelerationRate, dt);
  if (glm::length(Speed) < kStopSpeed) Speed = glm::vec3(0.0f);
  Speed.y = Speed.z = 0.0f;
  // The test looks one drag step ahead, so the glide stops just short of an end.
  float ahead = CameraX() - offSet.x;
  if (xMin < ahead && ahead < xMax) SetCameraX(CameraX() - Speed.x * dt);
}

void CameraController::SetMinMaxScroll(float min, float max) {
  xMin = min;
  xMax = max;
  // The upper bound is raised to min when max is smaller, because std::clamp needs ordered bounds;
  // the camera then stands at min.
  SetCameraX(std::clamp(CameraX(), min, std::max(min, max)));
  OnScrollRangeChange(min, max);
}

void CameraController::ScrollTo(float x, float delay, std::function<void()> onComplete, bool useScrollingEffect) {
  float duration = delay;
  // The longer time wins: 70 units with a delay of 1 take 70 / 35 = 2 seconds, while 7 units still
  // take 1.
  if (useScrollingEffect) duration = std::max(delay, std::abs(CameraX() - x) / kScrollUnitsPerSecond);
  engine::log::Debug("Moving camera with time = {}", duration);
  float to = std::clamp(x, xMin, std::max(xMin, xMax));
  auto t = engine::tween::LocalMoveX(transform(), to, duration);
  if (useScrollingEffect) t.Ease(engine::Ease::InOutCubic);
  if (onComplete) t.OnComplete(std::move(onComplete));
  scrollTween = t.id();
}

void CameraController::UIStateHandler(bool uiOpened) { state = uiOpened ? InputState::Disable : InputState::Enable; }

glm::vec3 CameraController::PointerAt(glm::vec2 pointer) const {
  return {pointer.x, pointer.y, -transform().position().z};
}

float CameraController::CameraX() const { return transform().localPosition().x; }

void CameraController::SetCameraX(float x) {
  glm::vec3 p = transform().localPosition();
  transform().SetLocalPosition({x, p.y, p.z});
}

}  // namespace town
